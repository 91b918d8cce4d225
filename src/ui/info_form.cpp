/*
 * Shows a fixed list of text lines above an OK button in a dialog that cannot be resized.
 * PaintBox1 leaves its drawing to PaintText, and the button closes the dialog as accepted.
 */
#include "ui/info_form.h"

#include <QPainter>
#include <QPushButton>

#include "ui/dialog_font.h"
#include "ui/paint_box.h"

namespace zandvonk {

const std::array<const char*, 9> InfoLines = {
    "Zandvonk",
    "versie 2007.0",
    "Gemaakt door het Zandvonk-team",
    "",
    "Copyright © 2026 het Zandvonk-team. MIT-licentie:",
    "iedereen mag dit programma vrij gebruiken, kopiëren,",
    "wijzigen en verspreiden, als deze copyrightregel en deze",
    "toestemming in elke kopie staan. Zonder enige garantie;",
    "de makers zijn niet aansprakelijk voor schade.",
};

TInfoForm::TInfoForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Info"));
    setFont(DialogFont());
    setFixedSize(366, 231);
    move(259, 163);

    PaintBox1 = new PaintBox(this, [this](QPainter& painter) { PaintText(painter); });
    PaintBox1->setGeometry(8, 8, 358, 193);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    // The top, 201, is the lower edge of the paint box: 8 + 193.
    btnOK->setGeometry(226, 201, 131, 25);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
}

void TInfoForm::PaintText(QPainter& painter) {
    painter.setPen(palette().color(QPalette::WindowText));
    // Rows are 20 pixels apart, so the ninth starts at 8 * 20 = 160 in a box 193 high; an eleventh
    // would start at 200, outside it.
    int y = 0;
    for (const char* line : InfoLines) {
        TextOut(painter, 0, y, QString::fromUtf8(line));
        y += 20;
    }
}

void TInfoForm::btnOKClick() {
    accept();
}

}  // namespace zandvonk
