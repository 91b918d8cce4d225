#include "ui/dialogs/info_form.h"

#include <QPainter>
#include <QPushButton>

#include "ui/widgets/dialog_font.h"
#include "ui/widgets/paint_box.h"
#include "ui/widgets/reading_keys.h"

namespace zandvonk {

// The box has nine fixed places, so each line is a text of its own, and a
// translation words each to fit its place.
const std::array<const char*, 9> InfoLines = {
    "Zandvonk",
    QT_TRANSLATE_NOOP("TInfoForm", "versie 2007.0"),
    QT_TRANSLATE_NOOP("TInfoForm", "Gemaakt door het Zandvonk-team"),
    "",
    QT_TRANSLATE_NOOP("TInfoForm", "Copyright © 2026 het Zandvonk-team. MIT-licentie:"),
    QT_TRANSLATE_NOOP("TInfoForm", "iedereen mag dit programma vrij gebruiken, kopiëren,"),
    QT_TRANSLATE_NOOP("TInfoForm", "wijzigen en verspreiden, als deze copyrightregel en deze"),
    QT_TRANSLATE_NOOP("TInfoForm", "toestemming in elke kopie staan. Zonder enige garantie;"),
    QT_TRANSLATE_NOOP("TInfoForm", "de makers zijn niet aansprakelijk voor schade."),
};

TInfoForm::TInfoForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Info"));
    setFont(DialogFont());
    setFixedSize(366, 231);
    move(259, 163);

    PaintBox1 = new PaintBox(this, [this](QPainter& painter) { PaintText(painter); });
    PaintBox1->setGeometry(8, 8, 358, 193);

    btnOK = new QPushButton(tr("OK"), this);
    btnOK->setGeometry(226, 201, 131, 25);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });

    // The text is a stop of its own; the button keeps the first focus.
    TakeReadingKeys(*PaintBox1, Qt::TabFocus);
    btnOK->setFocus();
}

QPoint TInfoForm::LineOrigin(int line) {
    return QPoint(0, 20 * line);
}

void TInfoForm::PaintText(QPainter& painter) {
    painter.setPen(palette().color(QPalette::WindowText));
    int i = 0;
    for (const char* line : InfoLines) {
        const QPoint origin = LineOrigin(i++);
        TextOut(painter, origin.x(), origin.y(), tr(line));
    }
}

void TInfoForm::btnOKClick() {
    accept();
}

}  // namespace zandvonk
