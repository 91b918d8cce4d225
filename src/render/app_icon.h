#pragma once

#include <array>

#include "render/bitmap.h"

namespace zandvonk {

// The sizes the icon is drawn in, each for its own size: the hicolor sizes
// a desktop asks for.
inline constexpr std::array<int, 7> AppIconSizes = {16, 24, 32, 48, 64, 128, 256};

// A colour the mine never uses; it marks the pixels that become transparent.
inline constexpr Color AppIconBackdrop = Rgb(255, 0, 255);

// The program's icon: a black mine with eight spikes and a glint, shaded
// like a ball from the upper left at the larger sizes, inside a light rim so
// it reads on dark panels as well as light ones. Drawn with the same surface
// code as the game, its proportions worked out anew for every size (at least
// 16) rather than scaled from another; the corners around the mine are
// AppIconBackdrop, for the shell to make transparent.
Bitmap DrawAppIcon(int size);

}  // namespace zandvonk
