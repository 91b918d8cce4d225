/*
 * Filters a widget's key presses and offers them to its accessible text, which says whether it
 * used them.
 */
#include "ui/widgets/reading_keys.h"

#include <QAccessible>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include "ui/widgets/accessible_text.h"

namespace zandvonk {

namespace {

class ReadingKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !QAccessible::isActive()) {
            return false;
        }
        auto* lines =
            dynamic_cast<LinesAccessible*>(QAccessible::queryAccessibleInterface(watched));
        // True swallows the key; a null cast or an unused key gives false, and the widget handles
        // it as usual.
        return lines != nullptr && lines->CaretKey(*static_cast<QKeyEvent*>(event));
    }
};

}  // namespace

void TakeReadingKeys(QWidget& widget, Qt::FocusPolicy policy) {
    widget.setFocusPolicy(policy);
    // The widget owns the filter as its child, so both go together.
    widget.installEventFilter(new ReadingKeys(&widget));
}

}  // namespace zandvonk
