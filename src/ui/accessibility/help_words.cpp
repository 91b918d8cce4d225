/*
 * Puts the solver's and the hint's results into Dutch sentences. Each text depends only on the
 * value passed in. Hints pick their sentence by kind, then by how many numbered cells prove the
 * cell safe and whether the mine total is needed too. The look back gives a line for each risky
 * move and closes with a verdict on the whole field.
 */
#include "ui/accessibility/help_words.h"

namespace zandvonk {

QString HelpWords::CellList(CellSet cells) {
    QStringList numbers;
    // Each round clears the lowest set bit: binary 10110 becomes 10100, then 10000, then 0. That
    // makes three rounds, and an empty set makes none.
    for (CellSet rest = cells; rest != 0; rest &= rest - 1) {
        numbers << QString::number(LowestCell(rest));
    }
    // Nothing to join with "en": an empty set gives an empty string and a single cell just its
    // number. This also keeps takeLast off an empty list.
    if (numbers.size() < 2) {
        return numbers.join(QString());
    }
    const QString last = numbers.takeLast();
    return tr("%1 en %2").arg(numbers.join(QStringLiteral(", ")), last);
}

QString HelpWords::HintLine(const Hint& hint) {
    switch (hint.What) {
        case Hint::Kind::None:
            return tr("Er is geen spel bezig; er is geen hint.");
        case Hint::Kind::Paused:
            return tr("Het spel is gepauzeerd; er is geen hint.");
        // The percent sign after %2 is followed by no digit, so arg leaves it as plain text.
        case Hint::Kind::Guess:
            return tr("Geen vakje is zeker; vakje %1 heeft de kleinste kans op een mijn: %2 %")
                .arg(hint.Cell)
                .arg(hint.Percent);
        case Hint::Kind::Safe:
            break;
    }
    const int numbers = CellsIn(hint.Proof);
    // No numbered cell in the proof, so CellList would be empty; the reason is the mine total or
    // else the mine-free start.
    if (numbers == 0) {
        return hint.UsesMineTotal
                   ? tr("Vakje %1 is zeker veilig: dat volgt uit het aantal mijnen.").arg(hint.Cell)
                   : tr("Vakje %1 is zeker veilig: het spel begint op een vakje zonder mijn.")
                         .arg(hint.Cell);
    }
    const QString cells = CellList(hint.Proof);
    // One proving cell takes the singular "toont het getal"; two or more take the plural sentences
    // below.
    if (numbers == 1) {
        return hint.UsesMineTotal
                   ? tr("Vakje %1 is zeker veilig: dat toont het getal van vakje "
                        "%2, samen met het aantal mijnen.")
                         .arg(hint.Cell)
                         .arg(cells)
                   : tr("Vakje %1 is zeker veilig: dat toont het getal van vakje %2.")
                         .arg(hint.Cell)
                         .arg(cells);
    }
    return hint.UsesMineTotal ? tr("Vakje %1 is zeker veilig: dat tonen de getallen van vakjes "
                                   "%2, samen met het aantal mijnen.")
                                    .arg(hint.Cell)
                                    .arg(cells)
                              : tr("Vakje %1 is zeker veilig: dat tonen de getallen van vakjes %2.")
                                    .arg(hint.Cell)
                                    .arg(cells);
}

QString HelpWords::Chance(int32_t percent) {
    return tr("%1 % kans op een mijn").arg(percent);
}

QStringList HelpWords::LookBackLines(const GameReview& review) {
    QStringList lines;
    for (const MoveReview& move : review.Risky) {
        const QString chosen =
            tr("zet %1: vakje %2, %3").arg(move.Move).arg(move.Cell).arg(Chance(move.Percent));
        // Another cell is named only if its chance was strictly lower: 12 against 33 names it, 33
        // against 33 gives "geen vakje had minder".
        const QString safest =
            move.SafestPercent < move.Percent
                ? tr("vakje %1 had %2 %").arg(move.SafestCell).arg(move.SafestPercent)
                : tr("geen vakje had minder");
        lines << (move.Mined ? tr("%1; %2; daar lag een mijn").arg(chosen, safest)
                             : tr("%1; %2").arg(chosen, safest));
    }
    if (review.Risky.empty()) {
        lines << tr("Geen enkele zet was een gok.");
    }
    // Added whether or not there were risky moves, so the list is never empty.
    lines << (review.NeededGuess ? tr("Dit veld was niet zonder gokken te winnen.")
                                 : tr("Dit veld was zonder gokken te winnen."));
    return lines;
}

QString HelpWords::LookBackOffer() {
    return tr("Spel, Terugblik laat zien welke zetten een gok waren.");
}

}  // namespace zandvonk
