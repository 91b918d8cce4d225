/*
 * True exactly while Qt reports no active modal widget.
 */
#include "ui/widgets/input_gate.h"

#include <QApplication>

namespace zandvonk {

bool WindowTakesInput() {
    return QApplication::activeModalWidget() == nullptr;
}

}  // namespace zandvonk
