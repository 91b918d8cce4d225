#include <string>

#include "game/game.h"

namespace zandvonk {

namespace {

// Steps 2 and 3: the rank a time takes, after the last entry whose time is
// not above it (equal times stay above), or 0 when it does not beat the
// tenth.
int32_t RankFor(const ScoreList& scores, int32_t seconds) {
    int32_t n = ScoreCount;
    while (n > 0 && scores[n].Seconds > seconds) {
        --n;
    }
    return n == ScoreCount ? 0 : n + 1;
}

}  // namespace

void Game::EnterBestTime() {
    // A game the solver helped with, or on a board played before, proves
    // nothing of the player's speed.
    if (assisted_ || repeated_) {
        return;
    }
    const int32_t seconds = state_.Seconds;
    // 1. The clock's end is never a time.
    if (seconds >= ClockEnd) {
        return;
    }
    // 2, 3. Its rank, unless it is not better than the tenth.
    const AskedTime asked{.Mode = gameMode_, .Seconds = seconds};
    const int32_t r = RankFor(ScoresOf(asked.Mode), seconds);
    if (r == 0) {
        return;
    }
    // 6, 7. Ask for the name first; cancel means the default. The list takes
    // the new entry only once it is complete, so a save while the prompt is
    // open (the program told to end) never stores the time under the name of
    // the entry it pushed down.
    asked_ = asked;
    const std::optional<std::string> name = view_.AskName({.Rank = r, .Mode = asked.Mode});
    if (!asked_) {
        return;  // entered without the answer meanwhile
    }
    asked_.reset();
    PutBestTime(asked, name.value_or(std::string(DefaultName)));
}

void Game::EnterTimeWithoutAnswer() {
    if (!asked_) {
        return;
    }
    const AskedTime asked = *asked_;
    asked_.reset();
    PutBestTime(asked, std::string(DefaultName));
}

// The list of the mode the game was set up in.
ScoreList& Game::ScoresOf(PlayMode mode) {
    return mode == PlayMode::WithoutGuessing ? records_.Mode.Scores : records_.Store.Scores;
}

void Game::PutBestTime(const AskedTime& asked, const std::string& name) {
    ScoreList& scores = ScoresOf(asked.Mode);
    // A save while the prompt was open may have merged another game's times
    // in, so the rank is found again.
    const int32_t r = RankFor(scores, asked.Seconds);
    if (r == 0) {
        return;
    }
    // 4. Make room at rank r; the old tenth drops out.
    for (int32_t i = ScoreCount - 1; i >= r; --i) {
        scores[i + 1] = scores[i];
    }
    // 5, 8. The time, and the name stored one byte per character, at most 24.
    scores[r].Seconds = asked.Seconds;
    scores[r].SetNameUtf8(name);
    // 9. The new entry in red, saved before the list shows it (the save may
    // move it, merging another game's times).
    records_.HighlightRank = r;
    view_.BestTimesChanged(asked.Mode);
    // 10. The list.
    view_.ShowBestTimes(asked.Mode);
}

}  // namespace zandvonk
