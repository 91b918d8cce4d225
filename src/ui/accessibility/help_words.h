#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "game/hint.h"
#include "solver/cell_set.h"
#include "solver/game_review.h"

namespace zandvonk {

// The hint, the odds and the look back in the player's words: the game
// gives them as values, the window says them.
class HelpWords {
    Q_DECLARE_TR_FUNCTIONS(HelpWords)

public:
    // "Vakje 5 is zeker veilig: dat tonen de getallen van vakjes 2 en 4";
    // "Geen vakje is zeker; vakje 17 heeft de kleinste kans op een mijn:
    // 12 %"; or why there is none.
    static QString HintLine(const Hint& hint);
    // A cell's chance as a screen reader hears it with the cell's state:
    // "16 % kans op een mijn".
    static QString Chance(int32_t percent);
    // One line per uncertain move ("zet 4: vakje 17, 33 % kans op een mijn;
    // vakje 5 had 12 %"), then whether the game needed a guess.
    static QStringList LookBackLines(const GameReview& review);
    // The line under the field after a loss, offering the look back.
    static QString LookBackOffer();
    // "2, 4 en 9".
    static QString CellList(CellSet cells);
};

}  // namespace zandvonk
