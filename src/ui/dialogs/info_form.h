#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QPoint>
#include <array>

class QPainter;
class QPushButton;

namespace zandvonk {

class PaintBox;

// Title, version, maker and the terms of distribution, top to bottom, as
// their translation keys: the box draws them translated.
extern const std::array<const char*, 9> InfoLines;

// "Info": a small modal box with the program's nine lines.
class TInfoForm : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(TInfoForm)

public:
    explicit TInfoForm(QWidget* parent = nullptr);

    void PaintText(QPainter& painter);
    // The top-left corner of line i in PaintBox1.
    static QPoint LineOrigin(int line);
    void btnOKClick();

    PaintBox* PaintBox1;
    QPushButton* btnOK;
};

}  // namespace zandvonk
