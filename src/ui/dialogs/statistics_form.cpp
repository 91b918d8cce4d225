/*
 * Shows a statistics record as a grid of labels, one column per play mode and one row per figure,
 * with buttons to reset and to close. The constructor builds the grid once and keeps the value
 * labels in cells_; ShowCounts then fills them from record_, which is held by reference, so a
 * later call shows whatever the record holds by then and the record must outlive the dialog. A
 * reset asks ConfirmReset, lets OnReset change the record, and ends in ShowCounts. The cell texts
 * come from the static CountText.
 */
#include "ui/dialogs/statistics_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdint>

#include "game/counted_game.h"
#include "ui/widgets/dialog_font.h"

namespace zandvonk {

namespace {

// The order is shared: columnNames_ and the 0 or 1 that CellText picks must follow it, or counts
// appear under the wrong heading.
constexpr IndexArray<PlayMode, StatisticsColumnCount> Columns = {
    {PlayMode::Normal, PlayMode::WithoutGuessing}};

int IndexOf(StatisticsRow row) {
    return static_cast<int>(row);
}

// n / d to the nearest whole number, a half away from zero; d is not 0.
// The counts come from a file, so either may be negative.
int64_t RoundedQuotient(int64_t n, int64_t d) {
    // Adding half the divisor before the truncating division rounds to the nearest; doubling both
    // sides keeps that half whole when d is odd. With n = 200 and d = 3 this is (400 + 3) / 6 =
    // 67, and 100 over 8 gives (200 + 8) / 16 = 13.
    const int64_t magnitude = (2 * (n < 0 ? -n : n) + (d < 0 ? -d : d)) / (2 * (d < 0 ? -d : d));
    return (n < 0) != (d < 0) ? -magnitude : magnitude;
}

}  // namespace

StatisticsDialog::StatisticsDialog(const StatisticsRecord& record, QWidget* parent)
    : QDialog(parent), record_(record) {
    setWindowTitle(tr("Statistieken"));
    setFont(DialogFont());
    // In the order of StatisticsRow, since ShowCounts casts the row index to that enum.
    rowNames_ = {tr("Gespeeld"),      tr("Gewonnen"),      tr("Percentage gewonnen"),
                 tr("Huidige reeks"), tr("Langste reeks"), tr("Gemiddelde winsttijd")};
    columnNames_ = {tr("Gewoon"), tr("Zonder gokken")};

    auto* table = new QGridLayout;
    table->setHorizontalSpacing(16);
    for (int column = 0; column < StatisticsColumnCount; ++column) {
        auto* heading = new QLabel(columnNames_[column]);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        heading->setAlignment(Qt::AlignRight);
        table->addWidget(heading, 0, column + 1);
    }
    for (int row = 0; row < StatisticsRowCount; ++row) {
        table->addWidget(new QLabel(rowNames_[row]), row + 1, 0);
        for (int column = 0; column < StatisticsColumnCount; ++column) {
            auto* cell = new QLabel;
            cell->setAlignment(Qt::AlignRight);
            cells_[row][column] = cell;
            table->addWidget(cell, row + 1, column + 1);
        }
    }

    ResetButton = new QPushButton(tr("Opnieuw beginnen"));
    OkButton = new QPushButton(tr("OK"));
    OkButton->setDefault(true);
    connect(ResetButton, &QPushButton::clicked, this, [this] { ResetClicked(); });
    connect(OkButton, &QPushButton::clicked, this, [this] { OkClicked(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ResetButton);
    buttons->addStretch();
    buttons->addWidget(OkButton);

    auto* layout = new QVBoxLayout(this);
    // The labels and buttons were made without a parent; adding their layouts to the dialog's own
    // makes the dialog own them.
    layout->addLayout(table);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(OkButton, ResetButton);

    ConfirmReset = [this] {
        QMessageBox question(QMessageBox::Question, tr("Statistieken"),
                             tr("De statistieken van Gewoon en van Zonder gokken op nul zetten?"),
                             QMessageBox::Yes | QMessageBox::No, this);
        // Enter alone thus leaves the counts as they are.
        question.setDefaultButton(QMessageBox::No);
        // Words of our own: Qt's speak the language of Qt's catalogue, which
        // is English wherever none is loaded, also under a Dutch window.
        question.button(QMessageBox::Yes)->setText(tr("&Ja"));
        question.button(QMessageBox::No)->setText(tr("&Nee"));
        return question.exec() == QMessageBox::Yes;
    };
    ShowCounts();
}

QString StatisticsDialog::CountText(StatisticsRow row, const ModeStatistics& counts) {
    // In 64 bits: a file may carry counts near the top of int32.
    const int64_t played = counts.Played;
    const int64_t won = counts.Won;
    switch (row) {
        case StatisticsRow::Played:
            return QString::number(played);
        case StatisticsRow::Won:
            return QString::number(won);
        case StatisticsRow::WonPercentage:
            // The zero test keeps RoundedQuotient's divisor from being 0. With 2 won of 3 played
            // it gets 200 and 3, shown as 67%.
            return played == 0 ? QStringLiteral("-")
                               : tr("%1%").arg(RoundedQuotient(won * 100, played));
        case StatisticsRow::CurrentStreak:
            return QString::number(counts.CurrentStreak);
        case StatisticsRow::LongestStreak:
            return QString::number(counts.LongestStreak);
        case StatisticsRow::AverageWinTime:
            return won == 0 ? QStringLiteral("-")
                            : tr("%1 sec.").arg(RoundedQuotient(counts.WonSeconds, won));
    }
    return {};
}

void StatisticsDialog::ShowCounts() {
    for (int row = 0; row < StatisticsRowCount; ++row) {
        for (int column = 0; column < StatisticsColumnCount; ++column) {
            const QString text =
                CountText(static_cast<StatisticsRow>(row), StatisticsOf(record_, Columns[column]));
            QLabel* cell = cells_[row][column];
            cell->setText(text);
            // A screen reader reads the cell with what it counts.
            cell->setAccessibleName(
                tr("%1, %2: %3").arg(rowNames_[row], columnNames_[column], text));
        }
    }
}

QString StatisticsDialog::CellText(StatisticsRow row, PlayMode mode) const {
    return cells_[IndexOf(row)][mode == PlayMode::WithoutGuessing ? 1 : 0]->text();
}

void StatisticsDialog::ResetClicked() {
    // An unset ConfirmReset counts as a refusal, so OnReset runs only after a yes.
    if (!ConfirmReset || !ConfirmReset()) {
        return;
    }
    if (OnReset) {
        OnReset();
    }
    // Must follow OnReset: record_ is const here, so the new counts can only come from outside the
    // dialog.
    ShowCounts();
}

void StatisticsDialog::OkClicked() {
    accept();
}

}  // namespace zandvonk
