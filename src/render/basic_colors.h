#pragma once

#include "render/bitmap.h"

namespace zandvonk {

// The plain colours of the frame, the counters and the faces.
inline constexpr Color White = Rgb(255, 255, 255);
inline constexpr Color Gray = Rgb(128, 128, 128);
inline constexpr Color Black = Rgb(0, 0, 0);
inline constexpr Color Red = Rgb(255, 0, 0);
inline constexpr Color Silver = Rgb(192, 192, 192);
inline constexpr Color Yellow = Rgb(255, 255, 0);

}  // namespace zandvonk
