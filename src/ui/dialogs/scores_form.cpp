#include "ui/dialogs/scores_form.h"

#include <QAccessible>
#include <QPainter>
#include <QPushButton>

#include "ui/widgets/accessible_text.h"
#include "ui/widgets/dialog_font.h"
#include "ui/widgets/paint_box.h"
#include "ui/widgets/reading_keys.h"

namespace zandvonk {

TScoresForm::TScoresForm(ScoreList& scores, int32_t& highlightRank, QWidget* parent)
    : QDialog(parent), scores_(scores), highlightRank_(highlightRank) {
    setWindowTitle(tr("Beste tijden"));
    setFont(DialogFont());
    setFixedSize(334, 289);
    move(169, 164);

    pb = new PaintBox(this, [this](QPainter& painter) { PaintList(painter); });
    pb->setGeometry(14, 6, 282, 249);

    btnOK = new QPushButton(tr("OK"), this);
    btnOK->setGeometry(197, 258, 129, 25);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });

    btnBeginwaarden = new QPushButton(tr("Beginwaarden scores"), this);
    btnBeginwaarden->setGeometry(8, 258, 129, 25);
    connect(btnBeginwaarden, &QPushButton::clicked, this, [this] { btnBeginwaardenClick(); });
    setTabOrder(btnOK, btnBeginwaarden);
    // The list is a stop after the buttons, round the end of the order.
    // The first button keeps the first focus, but for a screen reader's
    // player with a new time: the list, which starts reading at the new rank.
    TakeReadingKeys(*pb, Qt::TabFocus);
    if (QAccessible::isActive() && highlightRank_ > 0) {
        pb->setFocus();
    } else {
        btnOK->setFocus();
    }
}

// Rank 10 starts one space further left, so the digits line up on the right.
int TScoresForm::RankLeft(int rank, int spaceWidth) {
    return 20 - spaceWidth * (rank / 10);
}

void TScoresForm::PaintList(QPainter& painter) {
    const int spaceWidth = painter.fontMetrics().horizontalAdvance(QLatin1Char(' '));
    for (int r = 1; r <= ScoreCount; ++r) {
        const int y = 20 * r;
        painter.setPen(r == highlightRank_ ? QColor(255, 0, 0) : QColor(0, 0, 0));
        TextOut(painter, RankLeft(r, spaceWidth), y, QString::number(r));
        TextOut(painter, 40, y, QString::fromStdString(scores_[r].NameUtf8()));
        const QString time = tr("%1 sec.").arg(scores_[r].Seconds);
        TextOut(painter, 280 - painter.fontMetrics().horizontalAdvance(time), y, time);
    }
}

void TScoresForm::btnOKClick() {
    accept();
}

void TScoresForm::btnBeginwaardenClick() {
    ResetScores(scores_);
    highlightRank_ = 0;
    if (OnReset) {
        OnReset();
    }
    // The repaint clears the whole box in the window colour before PaintList.
    pb->update();
    AccessibleLinesChanged(*pb);
}

}  // namespace zandvonk
