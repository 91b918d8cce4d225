#pragma once

#include <QImage>

#include "render/bitmap.h"

namespace zandvonk {

// The program's icon, a small mine with its spikes and a glint, drawn with
// the same surface code as the game. size is 16 or 32 (any multiple of 16
// works); the corners around the mine are transparent.
Bitmap DrawAppIcon(int size);
QImage AppIconImage(int size);

}  // namespace zandvonk
