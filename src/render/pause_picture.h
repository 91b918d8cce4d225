#pragma once

#include <string_view>

#include "render/bitmap.h"
#include "render/text_source.h"

namespace zandvonk {

// The field hidden for a pause: the clean field of a new game (silver, its
// top and left border lines) with word in the numbers' bold 15-pixel font,
// black, in the middle; nothing of the game is drawn, so no count and no
// mark can be read. It goes straight into the window image's field
// rectangle: the board bitmap keeps the game's picture, which showing it
// again brings back as it was. Without a text source the word is left out.
void DrawPausePicture(Bitmap& image, const TextSource* text, std::string_view word);

}  // namespace zandvonk
