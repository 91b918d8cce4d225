#pragma once

#include <QFont>

namespace zandvonk {

// The dialogs' font: the system's plain sans-serif with a character height
// of 11 pixels, so the fixed text positions of the lists and pages fit.
QFont DialogFont();

}  // namespace zandvonk
