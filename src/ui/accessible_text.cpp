/*
 * Presents the lines a widget paints as one read-only text, joined with newlines. The text is
 * built afresh from the lines_ callback at each question, and read_ keeps what was last given out.
 * When the lines may have changed, AccessibleLinesChanged finds the widget's object and has
 * Refresh compare the two and report a difference.
 */
#include "ui/accessible_text.h"

#include <QWidget>

#include <algorithm>
#include <utility>

namespace zandvonk {

LinesAccessible::LinesAccessible(QWidget* widget, QAccessible::Role role, Name name, Lines lines)
    : QAccessibleWidget(widget, role), name_(std::move(name)), lines_(std::move(lines)) {}

// Both the text by offsets and characterCount come through here, so even a question about the
// length renews what Refresh compares with.
QString LinesAccessible::Whole() const {
    read_ = lines_().join(QLatin1Char('\n'));
    return read_;
}

QString LinesAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) {
        return name_();
    }
    return QAccessibleWidget::text(t);
}

void* LinesAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        // The cast is needed because the text interface is the second base class: its address
        // differs from that of this, and a void pointer can no longer be adjusted.
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State LinesAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.multiLine = true;
    return s;
}

void LinesAccessible::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

void LinesAccessible::setCursorPosition(int position) {
    // A position equal to the length is allowed and means after the last character.
    cursor_ = std::clamp(position, 0, characterCount());
}

QString LinesAccessible::text(int startOffset, int endOffset) const {
    const QString whole = Whole();
    const int start = std::clamp(startOffset, 0, static_cast<int>(whole.size()));
    // A negative end means the end of the text, and an end before start gives an empty piece. With
    // ten characters, (4, -1) gives the last six and (4, 2) gives nothing.
    const int end = endOffset < 0 ? static_cast<int>(whole.size())
                                  : std::clamp(endOffset, start, static_cast<int>(whole.size()));
    return whole.mid(start, end - start);
}

int LinesAccessible::characterCount() const {
    return static_cast<int>(Whole().size());
}

QString LinesAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = std::max(offset, characterCount());
    return QString();
}

void LinesAccessible::Refresh() {
    const QString before = read_;
    const QString now = lines_().join(QLatin1Char('\n'));
    if (now == before) {
        return;
    }
    read_ = now;
    // The event reports the whole text as replaced from offset 0. If nothing was read before, the
    // old text in it is empty.
    QAccessibleTextUpdateEvent event(object(), 0, before, now);
    QAccessible::updateAccessibility(&event);
}

void AccessibleLinesChanged(QWidget& widget) {
    // Without this test the query below could create an accessible object that nobody asked for.
    if (!QAccessible::isActive()) {
        return;
    }
    if (auto* lines =
            dynamic_cast<LinesAccessible*>(QAccessible::queryAccessibleInterface(&widget))) {
        lines->Refresh();
    }
}

}  // namespace zandvonk
