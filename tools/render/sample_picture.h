#pragma once

#include "model/board.h"
#include "render/bitmap.h"
#include "render/focus_sample.h"
#include "render/render_options.h"
#include "render/text_source.h"

namespace zandvonk::render_tool {

// The window image of one board in the state the options ask for, drawn as
// the game draws it; the text from text, the frame in formColour. With
// focus rings, sample tells which cells carry them. No toolkit, so the
// browser build draws the same picture to compare.
Bitmap DrawSamplePicture(const TBoard& board, const RenderOptions& options, const TextSource& text,
                         Color formColour, FocusSample& sample);

}  // namespace zandvonk::render_tool
