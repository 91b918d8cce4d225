#pragma once

#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QWidget>

class QLabel;
class QScrollArea;
class QTabBar;

namespace zandvonk {

// "Zandvonk Hulp": four tabs of help text, each page drawn line by line into
// a picture inside a scroll area, at the screen's device pixel ratio so the
// letters stay sharp. An ordinary window of its own, which the player may put
// behind the game; it frees itself when closed. Escape closes it, Ctrl+Tab
// and Ctrl+Shift+Tab go to the next and the previous tab.
// Thelpform follows the original design's form name; new code uses ordinary
// names. withKeys closes the last page with the help on screen readers.
class Thelpform : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(Thelpform)

public:
    explicit Thelpform(QWidget* parent = nullptr, bool withKeys = false);
    ~Thelpform() override;

    void DrawPage(int Page);
    void TabControl1Change();
    // The next (step 1) or previous (step -1) tab, round the ends.
    void StepTab(int step);
    bool WithKeys() const { return withKeys_; }

    // The font the pages are drawn in.
    const QFont& PageFont() const { return pageFont_; }
    // The top-left corner of a page's line in Image1.
    static QPoint LineOrigin(int line);

    QTabBar* TabControl1;
    QScrollArea* ScrollBox1;
    QLabel* Image1;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool withKeys_;
    QImage picture_;
    QFont pageFont_;  // the dialog font, narrowed so the longest line fits
};

// The open help dialog, nullptr when there is none; at most one exists.
extern Thelpform* helpform;

}  // namespace zandvonk
