// Placing the odds' plates.
//
// A plate is the digits with one pixel of plate around them. It must lie
// inside its cell with room to spare: every corner of the plate's pixels, as
// squares in field units, at least a margin inside every edge, which keeps
// it off the outline and both bevel rings (the inner ring lies some 1.4
// units in), and every pixel it covers must show the plain face colour of
// the cell (that at its label point) with all cells covered. Candidates are
// tried nearest first, from the spot centred on the label point or, for a
// marked cell, under its mark, and the first that fits is taken; a small
// cell that has no such spot tries again with a smaller margin, and the
// smallest may put the plate over its own bevel, never beyond its outline.
#include "render/odds_labels.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/window_layout.h"
#include "render/canvas.h"
#include "render/cell_icons.h"
#include "render/small_digits.h"

namespace zandvonk {
namespace {

// Tried in turn: off the bevel, then, for the smallest cells, over the
// cell's own bevel but still inside its outline.
struct Fit {
    double margin;
    bool faceOnly;
};
constexpr Fit Fits[] = {{3.0, true}, {2.0, true}, {1.0, true}, {0.5, false}};
constexpr int SearchReach = 24;  // pixels the plate may move from its first spot

int PlateWidth(int digits) {
    return digits * (SmallDigitWidth + SmallDigitGap) - SmallDigitGap + 2;
}
constexpr int PlateHeight = SmallDigitHeight + 2;

struct Edge {
    TFieldPoint from;
    double dx, dy, length;
};

// The cell's edges, counter-clockwise, without those of zero length (two
// vertices on one point); empty for a polygon of fewer than three vertices
// or a point that is not a number.
std::vector<Edge> EdgesOf(const TBoard& board, int32_t cell) {
    const int count = std::clamp(board.VertexCounts[cell], 0, MaxVertices);
    std::vector<Edge> edges;
    if (count < 3) {
        return edges;
    }
    const TPolygon& polygon = board.Polygons[cell];
    for (int i = 0; i < count; ++i) {
        const TFieldPoint a = polygon[i];
        const TFieldPoint b = polygon[(i + 1) % count];
        const double dx = b.X - a.X;
        const double dy = b.Y - a.Y;
        const double length = std::sqrt(dx * dx + dy * dy);
        if (std::isnan(length)) {
            return {};
        }
        if (length > 0) {
            edges.push_back({a, dx, dy, length});
        }
    }
    return edges;
}

// Whether field point p lies at least margin inside every edge (left of
// each, the polygon being counter-clockwise).
bool DeepInside(const std::vector<Edge>& edges, TFieldPoint p, double margin) {
    for (const Edge& e : edges) {
        const double cross = e.dx * (p.Y - e.from.Y) - e.dy * (p.X - e.from.X);
        if (!(cross >= margin * e.length)) {
            return false;
        }
    }
    return true;
}

// The field points at the outer corners of a box of bitmap pixels.
bool BoxDeepInside(const std::vector<Edge>& edges, const PixelBox& box, double margin) {
    const double left = box.Left - 0.5;
    const double right = box.Right - 0.5;
    const double top = FieldHeight - (box.Top - 0.5);
    const double bottom = FieldHeight - (box.Bottom - 0.5);
    return DeepInside(edges, {left, top}, margin) && DeepInside(edges, {right, top}, margin) &&
           DeepInside(edges, {left, bottom}, margin) && DeepInside(edges, {right, bottom}, margin);
}

bool Overlaps(const PixelBox& a, const PixelBox& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// The moves from the first spot, nearest first; ties go down before up and
// left before right, so plates sit low and centred where they can.
const std::vector<std::pair<int, int>>& Moves() {
    static const std::vector<std::pair<int, int>> moves = [] {
        std::vector<std::pair<int, int>> all;
        for (int dy = -SearchReach; dy <= SearchReach; ++dy) {
            for (int dx = -SearchReach; dx <= SearchReach; ++dx) {
                all.emplace_back(dx, dy);
            }
        }
        std::stable_sort(all.begin(), all.end(), [](auto a, auto b) {
            const int da = a.first * a.first + a.second * a.second;
            const int db = b.first * b.first + b.second * b.second;
            if (da != db) {
                return da < db;
            }
            if (a.second != b.second) {
                return a.second > b.second;
            }
            return a.first < b.first;
        });
        return all;
    }();
    return moves;
}

// Whether every pixel of box shows colour face.
bool AllFace(const Bitmap& picture, const PixelBox& box, Color face) {
    for (int y = box.Top; y < box.Bottom; ++y) {
        for (int x = box.Left; x < box.Right; ++x) {
            if (picture.Pixel(x, y) != face) {
                return false;
            }
        }
    }
    return true;
}

std::optional<PixelBox> PlacePlate(const std::vector<Edge>& edges, TFieldPoint labelPoint,
                                   const Bitmap& allCovered, int digits, bool marked) {
    if (edges.empty()) {
        return std::nullopt;
    }
    const Pixel label = BitmapPixelOf(labelPoint);
    const Color face = allCovered.Pixel(label.X, label.Y);
    const PixelBox mark = marked ? MarkBox(labelPoint) : PixelBox{};
    const int width = PlateWidth(digits);
    const int left = label.X - width / 2;
    const int top = marked ? mark.Bottom : label.Y - PlateHeight / 2;
    for (const Fit& fit : Fits) {
        for (const auto& [dx, dy] : Moves()) {
            const PixelBox box{left + dx, top + dy, left + dx + width, top + dy + PlateHeight};
            if (!Overlaps(box, mark) && BoxDeepInside(edges, box, fit.margin) &&
                (!fit.faceOnly || AllFace(allCovered, box, face))) {
                return box;
            }
        }
    }
    return std::nullopt;
}

// The marks' pixels relative to the label point's, found once by drawing
// both on a scratch bitmap.
PixelBox MarkExtent() {
    static const PixelBox extent = [] {
        constexpr int Size = 40;
        constexpr int Centre = Size / 2;
        Bitmap scratch(Size, Size, White);
        Canvas canvas(scratch);
        const TFieldPoint at{Centre, FieldHeight - Centre};
        DrawFlag(canvas, at);
        DrawQuestionMark(canvas, at);
        PixelBox box{Size, Size, 0, 0};
        for (int y = 0; y < Size; ++y) {
            for (int x = 0; x < Size; ++x) {
                if (scratch.Pixel(x, y) != White) {
                    box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1),
                           std::max(box.Bottom, y + 1)};
                }
            }
        }
        return PixelBox{box.Left - Centre, box.Top - Centre, box.Right - Centre,
                        box.Bottom - Centre};
    }();
    return extent;
}

int DigitsOf(int32_t percent) {
    return percent >= 100 ? 3 : percent >= 10 ? 2 : 1;
}

}  // namespace

PixelBox MarkBox(TFieldPoint labelPoint) {
    const Pixel label = BitmapPixelOf(labelPoint);
    const PixelBox extent = MarkExtent();
    return {label.X + extent.Left, label.Y + extent.Top, label.X + extent.Right,
            label.Y + extent.Bottom};
}

OddsLayout MakeOddsLayout(const TBoard& board, const CellArray<TFieldPoint>& labelPoints,
                          const Bitmap& allCovered) {
    OddsLayout layout;
    for (int32_t c = 1; c <= CellCount; ++c) {
        const std::vector<Edge> edges = EdgesOf(board, c);
        for (int digits = 1; digits <= OddsPlateSizes; ++digits) {
            const auto size = static_cast<std::size_t>(digits - 1);
            layout.Plain[c][size] = PlacePlate(edges, labelPoints[c], allCovered, digits, false);
            layout.Marked[c][size] = PlacePlate(edges, labelPoints[c], allCovered, digits, true);
        }
    }
    return layout;
}

void DrawOddsLabels(Bitmap& field, const OddsLayout& layout, const GameState& game,
                    const CellArray<int32_t>& percent) {
    Canvas canvas(field);
    canvas.BrushColor = OddsPlate;
    for (int32_t c = 1; c <= CellCount; ++c) {
        const TCellState state = game.CellState[c];
        if (state != TCellState::csCovered && state != TCellState::csFlagged &&
            state != TCellState::csQuestion) {
            continue;
        }
        const int32_t value = std::clamp(percent[c], 0, 100);
        const OddsLayout::Sizes& sizes =
            state == TCellState::csCovered ? layout.Plain[c] : layout.Marked[c];
        const std::optional<PixelBox>& plate = sizes[static_cast<std::size_t>(DigitsOf(value) - 1)];
        if (!plate) {
            continue;
        }
        canvas.FillRect(plate->Left, plate->Top, plate->Right, plate->Bottom);
        DrawSmallDigits(field, plate->Left + 1, plate->Top + 1, std::to_string(value), OddsInk);
    }
}

}  // namespace zandvonk
