#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <cstdint>
#include <functional>

#include "model/store_record.h"

class QPainter;
class QPushButton;

namespace zandvonk {

class PaintBox;

// "Beste tijden": the ten best times as a ranked list, the highlighted rank
// in red, and a button that puts the list back to its starting entries. The
// list and the highlight are the caller's; the dialog keeps nothing of its own.
class TScoresForm : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(TScoresForm)

public:
    TScoresForm(ScoreList& scores, int32_t& highlightRank, QWidget* parent = nullptr);

    void PaintList(QPainter& painter);
    // Where rank 1..10's number starts in pb, given the width of a space.
    static int RankLeft(int rank, int spaceWidth);
    void btnOKClick();
    void btnBeginwaardenClick();

    PaintBox* pb;
    QPushButton* btnOK;
    QPushButton* btnBeginwaarden;

    // Runs after a reset, before the list is drawn again: the window saves
    // the reset list there, which may merge other games' new times in.
    std::function<void()> OnReset;

    // The list as the dialog shows it, and its highlighted rank (0 for none).
    const ScoreList& Scores() const { return scores_; }
    int32_t HighlightRank() const { return highlightRank_; }

private:
    ScoreList& scores_;
    int32_t& highlightRank_;
};

}  // namespace zandvonk
