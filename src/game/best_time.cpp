#include <string>

#include "game/game.h"

namespace zandvonk {

void Game::EnterBestTime() {
    auto& scores = store_.Scores;
    const int32_t seconds = state_.Seconds;
    // 1. 999 is the clock's end, never a time.
    if (seconds >= 999) {
        return;
    }
    // 2. The last rank whose time is not above ours; equal times stay above.
    int32_t n = ScoreCount;
    while (n > 0 && scores[n].Seconds > seconds) {
        --n;
    }
    // 3. Not better than the tenth.
    if (n == ScoreCount) {
        return;
    }
    // 4. Make room at rank r; the old tenth drops out.
    const int32_t r = n + 1;
    for (int32_t i = ScoreCount - 1; i >= r; --i) {
        scores[i + 1] = scores[i];
    }
    // 5. The time.
    scores[r].Seconds = seconds;
    // 6, 7. Ask for the name; cancel means the default.
    const std::string prompt =
        "Je hebt de " + std::to_string(r) + "e tijd. Je kunt hier je naam vermelden:";
    const std::string name = view_.AskName(prompt).value_or(std::string(DefaultName));
    // 8. Stored one byte per character, at most 24.
    scores[r].SetNameUtf8(name);
    // 9, 10. Show the list with the new entry in red.
    highlightRank_ = r;
    view_.ShowBestTimes();
}

}  // namespace zandvonk
