#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QString>
#include <functional>

#include "game/play_mode.h"
#include "model/range_array.h"
#include "model/statistics_record.h"

class QLabel;
class QPushButton;

namespace zandvonk {

// The rows of the statistics table, top to bottom.
enum class StatisticsRow {
    Played,
    Won,
    WonPercentage,
    CurrentStreak,
    LongestStreak,
    AverageWinTime,
};
inline constexpr int StatisticsRowCount = 6;
// A column per play mode: "Gewoon", "Zonder gokken".
inline constexpr int StatisticsColumnCount = 2;

// "Statistieken": a table with a column per mode and a row per count, the
// counts of the record it is given (the window's), and a button that puts
// both modes back to zero once the player confirms it.
class StatisticsDialog : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(StatisticsDialog)

public:
    explicit StatisticsDialog(const StatisticsRecord& record, QWidget* parent = nullptr);

    // The table from the record as it is now.
    void ShowCounts();
    void ResetClicked();
    void OkClicked();

    // The text in a row's cell of mode's column.
    QString CellText(StatisticsRow row, PlayMode mode) const;
    // What the cell shows for those counts: whole numbers; the percentage
    // and the average cut to whole units, "-" while there is nothing to
    // take them over.
    static QString CountText(StatisticsRow row, const ModeStatistics& counts);

    QPushButton* ResetButton;
    QPushButton* OkButton;

    // Asks the player whether to zero both modes; a question box unless a
    // test answers instead.
    std::function<bool()> ConfirmReset;
    // Zeros the counts (the window does it, in the file too); the table
    // then shows the record again.
    std::function<void()> OnReset;

private:
    const StatisticsRecord& record_;
    IndexArray<IndexArray<QLabel*, StatisticsColumnCount>, StatisticsRowCount> cells_{};
    IndexArray<QString, StatisticsRowCount> rowNames_;
    IndexArray<QString, StatisticsColumnCount> columnNames_;
};

}  // namespace zandvonk
