#pragma once

#include "model/field_point.h"
#include "render/basic_colors.h"
#include "render/bitmap.h"
#include "render/canvas.h"

namespace zandvonk {

// The small pictures that mark cells, drawn line by line on the field bitmap
// around the bitmap pixel of the cell's label point (BitmapPixelOf). Each
// routine sets its own pen colours and leaves the last one in the pen; pixels
// beyond the bitmap's edge are dropped.

void DrawFlag(Canvas& board, TFieldPoint LabelPoint);
void DrawQuestionMark(Canvas& board, TFieldPoint LabelPoint);
void DrawMine(Canvas& board, TFieldPoint LabelPoint);
void DrawCross(Canvas& board, TFieldPoint LabelPoint);

}  // namespace zandvonk
