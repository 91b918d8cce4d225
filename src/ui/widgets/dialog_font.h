#pragma once

#include <QFont>
#include <QStringList>
#include <span>

namespace zandvonk {

// The dialogs' font: the system's plain sans-serif with a character height
// of 11 pixels, so the fixed text positions of the lists and pages fit.
QFont DialogFont();

// font, narrowed just enough that every line fits in width pixels. The help
// pages were laid out for a narrower face than today's sans-serif; squeezing
// the letters keeps their 11-pixel height and their line positions.
QFont FittedFont(QFont font, const QStringList& lines, int width);
// The same for UTF-8 lines.
QFont FittedFont(QFont font, std::span<const char* const> lines, int width);

}  // namespace zandvonk
