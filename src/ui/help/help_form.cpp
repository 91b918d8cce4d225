#include "ui/help/help_form.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTabBar>
#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/help/help_pages.h"
#include "ui/help/help_place.h"
#include "ui/help/help_reader.h"
#include "ui/widgets/accessible_text.h"
#include "ui/widgets/dialog_font.h"
#include "ui/widgets/paint_box.h"
#include "ui/widgets/reading_keys.h"

namespace zandvonk {

Thelpform* helpform = nullptr;

namespace {
constexpr int PictureWidth = 415;
constexpr int PictureHeight = 530;
constexpr int LineHeight = 20;
const QColor PageColor(224, 224, 224);
constexpr int TextLeft = 10;

// Room for 26 lines; a page with more gets a taller picture, with the same
// margin below its last line.
int PageHeight(std::size_t lines) {
    return std::max(PictureHeight, 10 + LineHeight * static_cast<int>(lines));
}

// One font for all pages, so switching tabs keeps the letters alike.
QFont FittedPageFont(const QFont& dialogFont) {
    QStringList lines;
    for (std::size_t page = 0; page < HelpPageCount; ++page) {
        lines += HelpPageLines(page);
    }
    return FittedFont(dialogFont, lines, PictureWidth - 2 * TextLeft);
}
}  // namespace

Thelpform::Thelpform(QWidget* parent, bool withKeys)
    : QWidget(parent, Qt::Window), withKeys_(withKeys) {
    // Closing by any means destroys the dialog, and the destructor clears
    // helpform, so the next menu command opens a fresh one.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Zandvonk Hulp"));
    setFont(DialogFont());
    pageFont_ = FittedPageFont(font());
    setFixedSize(468, 409);
    move(HelpDesignedPosition);

    // A bare tab bar over one scroll area: there is one page picture, redrawn
    // for whichever tab is chosen, where a QTabWidget wants a widget per tab.
    // The tab keys a QTabWidget would bring itself are shortcuts below.
    TabControl1 = new QTabBar(this);
    for (const char* tab : HelpTabs) {
        TabControl1->addTab(tr(tab));
    }
    TabControl1->setDrawBase(false);
    TabControl1->setExpanding(false);
    TabControl1->setGeometry(0, 0, 468, TabControl1->sizeHint().height());

    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setGeometry(0, TabControl1->height() - 1, 468, 409 - TabControl1->height() + 1);
    panel->lower();

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setGeometry(16, 40, 435, 353);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->verticalScrollBar()->setTracking(true);
    ScrollBox1->setBackgroundRole(QPalette::Button);

    Image1 = new QLabel;
    Image1->setFixedSize(PictureWidth, PictureHeight);
    ScrollBox1->setWidget(Image1);
    // The page is the focus stop, read as its text; the scroll area around
    // it would be a stop with nothing to say. Keys the page does not take
    // still reach the scroll area.
    ScrollBox1->setFocusPolicy(Qt::NoFocus);
    TakeReadingKeys(*Image1, Qt::StrongFocus);

    connect(TabControl1, &QTabBar::currentChanged, this, [this] { TabControl1Change(); });

    // Wherever the focus is inside the window.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    connect(next, &QShortcut::activated, this, [this] { StepTab(1); });
    // Shift turns Tab into Backtab on most keyboards; the shortcut matches both.
    auto* previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), this);
    connect(previous, &QShortcut::activated, this, [this] { StepTab(-1); });

    DrawPage(TabControl1->currentIndex() + 1);
}

Thelpform::~Thelpform() {
    if (helpform == this) {
        helpform = nullptr;
    }
}

QPoint Thelpform::LineOrigin(int line) {
    return QPoint(TextLeft, 10 + LineHeight * line);
}

void Thelpform::StepTab(int step) {
    const int count = TabControl1->count();
    TabControl1->setCurrentIndex((TabControl1->currentIndex() + step + count) % count);
}

// The window may have moved to a screen of another device pixel ratio.
void Thelpform::paintEvent(QPaintEvent*) {
    if (picture_.devicePixelRatio() != devicePixelRatioF()) {
        DrawPage(TabControl1->currentIndex() + 1);
    }
}

void Thelpform::TabControl1Change() {
    ScrollBox1->verticalScrollBar()->setValue(0);
    DrawPage(TabControl1->currentIndex() + 1);
    AccessibleLinesChanged(*Image1);
}

void Thelpform::DrawPage(int Page) {
    // 1. The page's lines, the last closed by the screen readers' help with keys.
    const QStringList lines = HelpLines(Page, withKeys_);

    // 2. A clean light gray picture, in device pixels; the painter keeps to
    // the picture's logical layout.
    const double ratio = devicePixelRatioF();
    const int height = PageHeight(static_cast<std::size_t>(lines.size()));
    if (picture_.isNull() || picture_.devicePixelRatio() != ratio ||
        picture_.deviceIndependentSize().toSize() != QSize(PictureWidth, height)) {
        picture_ = QImage(static_cast<int>(std::ceil(PictureWidth * ratio)),
                          static_cast<int>(std::ceil(height * ratio)), QImage::Format_RGB32);
        picture_.setDevicePixelRatio(ratio);
    }
    picture_.fill(PageColor);
    QPainter painter(&picture_);

    // 3. Line i at (10, 10 + 20 i), black on the page colour.
    painter.setFont(pageFont_);
    painter.setPen(Qt::black);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(PageColor);
    for (int i = 0; i < lines.size(); ++i) {
        const QPoint origin = LineOrigin(i);
        TextOut(painter, origin.x(), origin.y(), lines[i]);
    }
    painter.end();
    Image1->setFixedSize(PictureWidth, height);
    Image1->setPixmap(QPixmap::fromImage(picture_));
}

}  // namespace zandvonk
