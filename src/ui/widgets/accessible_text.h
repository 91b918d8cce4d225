#pragma once

#include <QAccessibleWidget>
#include <QFont>
#include <QStringList>
#include <functional>

class QKeyEvent;

namespace zandvonk {

// Where a widget paints its lines: the font, and line i's top-left corner
// in the widget, as the painting code puts it.
struct LinesPlace {
    QFont Font;
    std::function<QPoint(int line)> Origin;
};

// A widget that paints lines of text (the help page, the info box, the
// best-times list) read out as that text: one line per line of the picture,
// in order, with each letter's box on screen, a caret the reading keys move
// and a selection, for a screen reader's reading, review and say-all
// commands. Read only: the caret and the selection are the reader's alone
// and never drawn.
class LinesAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    using Lines = std::function<QStringList()>;
    using Name = std::function<QString()>;
    // The line shown as chosen (the best-times list's new rank), -1 for none:
    // it starts selected, with the caret at its start.
    using Marked = std::function<int()>;

    LinesAccessible(QWidget* widget, QAccessible::Role role, Name name, Lines lines,
                    LinesPlace place, Marked marked = {});

    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override { return cursor_; }
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
    // A word runs on to the next word's start, as the word keys step.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;

    // A reading key on the widget: arrows, Home, End, Page Up and Down, with
    // Ctrl by words and to the text's ends, and Shift to select. False for
    // other keys.
    bool CaretKey(const QKeyEvent& key);

    // Tells a screen reader when the lines are no longer those it last read.
    void Refresh();

private:
    QString Whole() const;
    // The caret to another place, told and brought into view.
    void MoveCaret(int position);
    void Select(int start, int end);
    void SelectMarked();
    // Offset at the given column of the given line, kept to the line.
    int OffsetAt(const QStringList& lines, int line, int column) const;

    Name name_;
    Lines lines_;
    LinesPlace place_;
    Marked marked_;
    int cursor_ = 0;
    int selectionStart_ = 0;
    int selectionEnd_ = 0;
    mutable QString read_;  // the text as last given out
};

// After the widget's lines may have changed (another tab, a reset list).
void AccessibleLinesChanged(QWidget& widget);

}  // namespace zandvonk
