#pragma once

#include "render/bitmap.h"

namespace zandvonk {

// The plain colours of the frame, the counters, the faces and the icons.
inline constexpr Color White = Rgb(255, 255, 255);
inline constexpr Color Gray = Rgb(128, 128, 128);
inline constexpr Color Black = Rgb(0, 0, 0);
inline constexpr Color Red = Rgb(255, 0, 0);
inline constexpr Color Silver = Rgb(192, 192, 192);
inline constexpr Color Yellow = Rgb(255, 255, 0);
inline constexpr Color Maroon = Rgb(128, 0, 0);
inline constexpr Color Blue = Rgb(0, 0, 255);
inline constexpr Color Navy = Rgb(0, 0, 128);

}  // namespace zandvonk
