/*
 * Lets a screen reader read a widget's painted lines as one read-only text with a caret and a
 * selection. The lines come afresh from a callback and are joined by line ends, so an offset
 * counts one extra place per line end; helpers turn offsets into line and column and back. Keys
 * and assistive technology both move the caret through MoveCaret and the selection through Select,
 * which clamp, announce a change and stay silent when nothing changed. After the lines change,
 * AccessibleLinesChanged must be called, so that Refresh can compare the new text with the last
 * one read.
 */
#include "ui/widgets/accessible_text.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QScrollArea>
#include <QWidget>

#include <algorithm>
#include <tuple>
#include <utility>

namespace zandvonk {

namespace {

// Page Up and Page Down move the caret this many lines.
constexpr int PageLines = 10;

// Line is -1 for an empty list of lines, so callers rule that out before they index.
struct LineColumn {
    int Line;
    int Column;
};

int Length(const QString& text) {
    return static_cast<int>(text.size());
}

// Where an offset falls in the lines joined by line ends; the end of a line
// is its line end's place, past the last line the end of the last line.
LineColumn Locate(const QStringList& lines, int offset) {
    int start = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const int end = start + Length(lines[i]);
        if (offset <= end) {
            return {i, std::max(0, offset - start)};
        }
        start = end + 1;
    }
    return {static_cast<int>(lines.size()) - 1, lines.isEmpty() ? 0 : Length(lines.back())};
}

int LineStart(const QStringList& lines, int line) {
    int start = 0;
    for (int i = 0; i < line; ++i) {
        start += Length(lines[i]) + 1;
    }
    return start;
}

bool InWord(const QString& text, int offset) {
    return offset >= 0 && offset < Length(text) && text[offset].isLetterOrNumber();
}

// Ctrl+Right: past the rest of this word and what follows it, to the next.
int WordStartAfter(const QString& text, int offset) {
    while (InWord(text, offset)) {
        ++offset;
    }
    while (offset < Length(text) && !InWord(text, offset)) {
        ++offset;
    }
    return offset;
}

// Ctrl+Left: back over what is no word, to the start of the word before.
int WordStartBefore(const QString& text, int offset) {
    while (offset > 0 && !InWord(text, offset - 1)) {
        --offset;
    }
    while (InWord(text, offset - 1)) {
        --offset;
    }
    return offset;
}

// The word an offset falls in, with what follows it up to the next word, as
// a screen reader steps through words: each step reads the piece passed.
std::pair<int, int> WordAround(const QString& text, int offset) {
    // In "ab, cd" offset 2, the comma, goes back to 0 and on to 4, so the piece is "ab, "; offset
    // 4 gives 4 to 6. With no word start before it, the piece begins at 0.
    int start = std::clamp(offset, 0, Length(text));
    while (start > 0 && !(InWord(text, start) && !InWord(text, start - 1))) {
        --start;
    }
    return {start, WordStartAfter(text, offset)};
}

// The scroll area the widget is the contents of, if any.
QScrollArea* ScrollAreaOf(QWidget* widget) {
    // A scroll area's contents sit in its viewport, so the area is further up than the direct
    // parent.
    for (QWidget* up = widget->parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(up)) {
            // ensureVisible takes the contents widget's coordinates, so a widget nested deeper in
            // the area does not count.
            return area->widget() == widget ? area : nullptr;
        }
    }
    return nullptr;
}

}  // namespace

LinesAccessible::LinesAccessible(QWidget* widget, QAccessible::Role role, Name name, Lines lines,
                                 LinesPlace place, Marked marked)
    : QAccessibleWidget(widget, role),
      name_(std::move(name)),
      lines_(std::move(lines)),
      place_(std::move(place)),
      marked_(std::move(marked)) {
    SelectMarked();
}

QString LinesAccessible::Whole() const {
    // Kept for Refresh, which needs the text last read to tell what changed.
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
        // Cast to the interface first: the caller gets a void* and casts it back to exactly this
        // type, which may lie at another address than this.
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State LinesAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.multiLine = true;
    s.selectableText = true;
    return s;
}

void LinesAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    const bool there = selectionIndex == 0 && selectionCount() == 1;
    *startOffset = there ? selectionStart_ : 0;
    *endOffset = there ? selectionEnd_ : 0;
}

int LinesAccessible::selectionCount() const {
    return selectionEnd_ > selectionStart_ ? 1 : 0;
}

// One selection at most: a new one takes the place of the old.
void LinesAccessible::addSelection(int startOffset, int endOffset) {
    Select(startOffset, endOffset);
}

void LinesAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        Select(0, 0);
    }
}

void LinesAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) {
        Select(startOffset, endOffset);
    }
}

void LinesAccessible::setCursorPosition(int position) {
    MoveCaret(position);
}

QString LinesAccessible::text(int startOffset, int endOffset) const {
    const QString whole = Whole();
    const int start = std::clamp(startOffset, 0, Length(whole));
    const int end = endOffset < 0 ? Length(whole) : std::clamp(endOffset, start, Length(whole));
    return whole.mid(start, end - start);
}

int LinesAccessible::characterCount() const {
    return Length(Whole());
}

// The letter's box as the widget paints it; a line end is a space's width
// after its line.
QRect LinesAccessible::characterRect(int offset) const {
    if (offset < 0 || offset >= characterCount()) {
        return QRect();
    }
    const QStringList lines = lines_();
    const auto [line, column] = Locate(lines, offset);
    const QString& text = lines[line];
    const QFontMetrics metrics(place_.Font);
    // Measured from whole prefixes rather than single letters, so that kerning with the letters
    // before counts.
    const int left = metrics.horizontalAdvance(text.left(column));
    const int right = column < Length(text) ? metrics.horizontalAdvance(text.left(column + 1))
                                            : left + metrics.horizontalAdvance(QLatin1Char(' '));
    const QPoint origin = place_.Origin(line);
    const QPoint topLeft = widget()->mapToGlobal(QPoint(origin.x() + left, origin.y()));
    // At least 1 wide: a letter without an advance of its own would give an empty box, which
    // scrollToSubstring takes for no letter at all.
    return QRect(topLeft, QSize(std::max(1, right - left), metrics.height()));
}

int LinesAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = widget()->mapFromGlobal(point);
    const QStringList lines = lines_();
    const QFontMetrics metrics(place_.Font);
    for (int line = 0; line < lines.size(); ++line) {
        const QPoint origin = place_.Origin(line);
        if (local.y() < origin.y() || local.y() >= origin.y() + metrics.height() ||
            local.x() < origin.x()) {
            continue;
        }
        const QString& text = lines[line];
        for (int column = 0; column < Length(text); ++column) {
            // The first letter whose right edge lies past the point is the one: with letters 10
            // wide from x 0, x 25 gives column 2. To the right of the last letter the search goes
            // on with the other lines and ends in -1 if none fits.
            if (origin.x() + metrics.horizontalAdvance(text.left(column + 1)) > local.x()) {
                return LineStart(lines, line) + column;
            }
        }
    }
    return -1;
}

void LinesAccessible::scrollToSubstring(int startIndex, int endIndex) {
    QScrollArea* area = ScrollAreaOf(widget());
    // The caret can stand after the last letter, where there is no box, so the last letter's is
    // used. In an empty text this asks for -1 and gets an empty box.
    const QRect first = characterRect(std::min(startIndex, characterCount() - 1));
    if (area == nullptr || first.isEmpty()) {
        return;
    }
    const QRect last = characterRect(std::clamp(endIndex - 1, startIndex, characterCount() - 1));
    const QRect shown(widget()->mapFromGlobal(first.topLeft()),
                      widget()->mapFromGlobal(last.bottomRight()));
    // With the lines on either side in view as well, as a text box scrolls.
    const int step = place_.Origin(1).y() - place_.Origin(0).y();
    area->ensureVisible(shown.center().x(), shown.center().y(), 0, shown.height() / 2 + step);
}

QString LinesAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                      int* startOffset, int* endOffset) const {
    const QString whole = Whole();
    // Only words inside the text are cut here; Qt's own version, which works on this object's
    // text, handles the other boundaries and offsets.
    if (boundaryType != QAccessible::WordBoundary || offset < 0 || offset >= Length(whole)) {
        return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
    }
    std::tie(*startOffset, *endOffset) = WordAround(whole, offset);
    return whole.mid(*startOffset, *endOffset - *startOffset);
}

QString LinesAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int* startOffset, int* endOffset) const {
    const QString whole = Whole();
    if (boundaryType != QAccessible::WordBoundary || offset <= 0 || offset > Length(whole)) {
        return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset,
                                                          endOffset);
    }
    // The end of the text has no letter, so the last one stands in for it. In "ab, cd" offset 5
    // gives start 4, and offset 3 then reads "ab, ".
    const int start = WordAround(whole, std::min(offset, Length(whole) - 1)).first;
    if (start == 0) {
        *startOffset = 0;
        *endOffset = 0;
        return QString();
    }
    return textAtOffset(start - 1, boundaryType, startOffset, endOffset);
}

QString LinesAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
    const QString whole = Whole();
    if (boundaryType != QAccessible::WordBoundary || offset < 0 || offset >= Length(whole)) {
        return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset,
                                                         endOffset);
    }
    const int end = WordAround(whole, offset).second;
    if (end >= Length(whole)) {
        *startOffset = Length(whole);
        *endOffset = Length(whole);
        return QString();
    }
    return textAtOffset(end, boundaryType, startOffset, endOffset);
}

QString LinesAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = std::max(offset, characterCount());
    return QString();
}

int LinesAccessible::OffsetAt(const QStringList& lines, int line, int column) const {
    // Needs at least one line, which CaretKey makes sure of. The column is cut to a shorter line:
    // column 8 in a line of 5 letters becomes 5.
    const int kept = std::clamp(line, 0, static_cast<int>(lines.size()) - 1);
    return LineStart(lines, kept) + std::clamp(column, 0, Length(lines[kept]));
}

// Returns true for each key it knows, even when the caret is at an edge and stays put, and false
// for other keys or when there are no lines.
bool LinesAccessible::CaretKey(const QKeyEvent& key) {
    const QStringList lines = lines_();
    if (lines.isEmpty()) {
        return false;
    }
    const bool ctrl = key.modifiers().testFlag(Qt::ControlModifier);
    const auto [line, column] = Locate(lines, cursor_);
    int target = cursor_;
    switch (key.key()) {
        case Qt::Key_Left:
            target = ctrl ? WordStartBefore(lines.join(QLatin1Char('\n')), cursor_) : cursor_ - 1;
            break;
        case Qt::Key_Right:
            target = ctrl ? WordStartAfter(lines.join(QLatin1Char('\n')), cursor_) : cursor_ + 1;
            break;
        case Qt::Key_Up:
            target = OffsetAt(lines, line - 1, column);
            break;
        case Qt::Key_Down:
            target = OffsetAt(lines, line + 1, column);
            break;
        case Qt::Key_PageUp:
            target = OffsetAt(lines, line - PageLines, column);
            break;
        case Qt::Key_PageDown:
            target = OffsetAt(lines, line + PageLines, column);
            break;
        case Qt::Key_Home:
            target = ctrl ? 0 : OffsetAt(lines, line, 0);
            break;
        case Qt::Key_End:
            target = ctrl ? characterCount() : OffsetAt(lines, line, Length(lines[line]));
            break;
        default:
            return false;
    }
    target = std::clamp(target, 0, characterCount());
    // Without Shift only the caret moves; the selection stays as it was.
    if (!key.modifiers().testFlag(Qt::ShiftModifier)) {
        MoveCaret(target);
        return true;
    }
    // Shift stretches the selection from its far end, or starts one at the caret.
    int anchor = cursor_;
    // Worked out before MoveCaret changes cursor_. With 3 to 7 selected and the caret at 7,
    // Shift+Left keeps 3 as the anchor and selects 3 to 6.
    if (selectionCount() == 1 && cursor_ == selectionEnd_) {
        anchor = selectionStart_;
    } else if (selectionCount() == 1 && cursor_ == selectionStart_) {
        anchor = selectionEnd_;
    }
    // The caret goes first, since the selection event that Select sends carries the caret's
    // position.
    MoveCaret(target);
    Select(std::min(anchor, target), std::max(anchor, target));
    return true;
}

void LinesAccessible::MoveCaret(int position) {
    const int kept = std::clamp(position, 0, characterCount());
    if (kept == cursor_) {
        return;
    }
    cursor_ = kept;
    QAccessibleTextCursorEvent event(object(), cursor_);
    QAccessible::updateAccessibility(&event);
    scrollToSubstring(cursor_, cursor_ + 1);
}

void LinesAccessible::Select(int start, int end) {
    const int count = characterCount();
    const int from = std::clamp(std::min(start, end), 0, count);
    const int to = std::clamp(std::max(start, end), 0, count);
    if (from == selectionStart_ && to == selectionEnd_) {
        return;
    }
    selectionStart_ = from;
    selectionEnd_ = to;
    QAccessibleTextSelectionEvent event(object(), from, to);
    event.setCursorPosition(cursor_);
    QAccessible::updateAccessibility(&event);
}

// Puts the caret at the start of the marked line and selects that line; with no mark, or one out
// of range, both go back to 0. Sends no events itself: Refresh announces the new text and caret
// afterwards.
void LinesAccessible::SelectMarked() {
    const QStringList lines = lines_();
    const int marked = marked_ ? marked_() : -1;
    if (marked < 0 || marked >= lines.size()) {
        cursor_ = 0;
        selectionStart_ = 0;
        selectionEnd_ = 0;
        return;
    }
    cursor_ = LineStart(lines, marked);
    selectionStart_ = cursor_;
    selectionEnd_ = cursor_ + Length(lines[marked]);
}

void LinesAccessible::Refresh() {
    // Copied first, as Whole overwrites read_.
    const QString before = read_;
    const QString now = Whole();
    if (now == before) {
        return;
    }
    // Before the events, so that the caret event carries the new place; the old offsets belong to
    // the old text.
    SelectMarked();
    QAccessibleTextUpdateEvent event(object(), 0, before, now);
    QAccessible::updateAccessibility(&event);
    QAccessibleTextCursorEvent caret(object(), cursor_);
    QAccessible::updateAccessibility(&caret);
}

void AccessibleLinesChanged(QWidget& widget) {
    // Without assistive technology running, no accessible object is made just for this.
    if (!QAccessible::isActive()) {
        return;
    }
    // The widget may have an accessible object of another kind, which the cast turns into null.
    if (auto* lines =
            dynamic_cast<LinesAccessible*>(QAccessible::queryAccessibleInterface(&widget))) {
        lines->Refresh();
    }
}

}  // namespace zandvonk
