#pragma once

#include <QAccessibleWidget>
#include <QStringList>
#include <functional>

namespace zandvonk {

// A widget that paints lines of text (the help page, the info box, the
// best-times list) read out as that text: one line per line of the picture,
// in order, for a screen reader's reading commands. Read only.
class LinesAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    using Lines = std::function<QStringList()>;
    using Name = std::function<QString()>;

    LinesAccessible(QWidget* widget, QAccessible::Role role, Name name, Lines lines);

    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return cursor_; }
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // Tells a screen reader when the lines are no longer those it last read.
    void Refresh();

private:
    QString Whole() const;

    Name name_;
    Lines lines_;
    int cursor_ = 0;
    mutable QString read_;  // the text as last given out
};

// After the widget's lines may have changed (another tab, a reset list).
void AccessibleLinesChanged(QWidget& widget);

}  // namespace zandvonk
