#pragma once

#include <QFont>
#include <QImage>
#include <QWidget>

class QLabel;
class QScrollArea;
class QTabBar;

namespace zandvonk {

// "Zandvonk Hulp": four tabs of help text, each page drawn line by line into
// a picture inside a scroll area. Modeless; it frees itself when closed.
class Thelpform : public QWidget {
public:
    explicit Thelpform(QWidget* parent = nullptr);
    ~Thelpform() override;

    void DrawPage(int Page);
    void TabControl1Change();

    QTabBar* TabControl1;
    QScrollArea* ScrollBox1;
    QLabel* Image1;

private:
    QImage picture_;
    QFont pageFont_;  // the dialog font, narrowed so the longest line fits
};

// The open help dialog, nullptr when there is none; at most one exists.
extern Thelpform* helpform;

}  // namespace zandvonk
