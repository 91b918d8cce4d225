/*
 * Checks how a finished game's seconds get into the list of best times: at which rank, under which
 * name, and which calls the view sees on the way. Each test fills the store's list, sets the
 * game's seconds, hangs hooks on the recording view and calls the entry method directly, without
 * playing a game. The view's queued answers stand for the player's typing, and its hooks run in
 * the middle of the entry, so the list can be looked at or changed while the prompt is open. The
 * view's log, the list and the highlighted rank are then compared with what was expected.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/game_fixture.h"

namespace zandvonk::test_support {
namespace {

using BestTimeTest = GameFixture;

// Ranks count from 1, so the first time lands in Scores[1]. A wrong number of times ends this
// helper through ASSERT_EQ, but not the test that called it.
void SetTimes(TStoreRecord& store, const std::vector<int32_t>& times) {
    ASSERT_EQ(times.size(), std::size_t{ScoreCount});
    int r = 0;
    for (const int32_t seconds : times) {
        ++r;
        store.Scores[r].Seconds = seconds;
        // A different name at each rank lets a moved entry be told from its neighbours even when
        // all the times are equal, as in Defaults.
        store.Scores[r].SetName("old" + std::to_string(r));
    }
}

struct RankCase {
    const char* name;
    std::vector<int32_t> times;
    int32_t seconds;
    int32_t rank;  // 0: not entered
    // GoogleTest finds this by argument lookup and prints the case's name in a failure message.
    friend void PrintTo(const RankCase& c, std::ostream* os) { *os << c.name; }
};

class RankTest : public GameFixture, public ::testing::WithParamInterface<RankCase> {};

TEST_P(RankTest, EntersAtItsRank) {
    const RankCase& tc = GetParam();
    SetTimes(store, tc.times);
    // A copy, not a reference: the entry changes the list in place.
    const auto before = store.Scores;
    game.MutableState().Seconds = tc.seconds;
    // No rank is -1, so a value still at -1 afterwards shows that the entry left the highlight
    // alone.
    highlightRank = -1;
    view.answers.push_back("Winnaar");
    // While the prompt is open the list is untouched; when the window is told
    // to save, the entry is complete.
    std::optional<ScoreList> duringPrompt;
    std::optional<TScoreEntry> whenSaved;
    view.onAskName = [&] { duringPrompt = store.Scores; };
    view.onBestTimesChanged = [&] { whenSaved = store.Scores[tc.rank]; };

    game.EnterBestTime();

    // A time that earns no rank must not even open the prompt: the log stays empty and the queued
    // answer unused.
    if (tc.rank == 0) {
        EXPECT_TRUE(view.Take().empty());
        EXPECT_EQ(store.Scores, before);
        EXPECT_EQ(highlightRank, -1);
        return;
    }
    EXPECT_EQ(view.Take(), (Calls{"AskName", "BestTimesChanged", "ShowBestTimes"}));
    EXPECT_EQ(duringPrompt, before);
    ASSERT_TRUE(whenSaved.has_value());
    EXPECT_EQ(whenSaved->Seconds, tc.seconds);
    EXPECT_EQ(whenSaved->Name(), "Winnaar");
    ASSERT_EQ(view.prompts.size(), 1u);
    EXPECT_EQ(view.prompts[0], (NamePrompt{.Rank = tc.rank, .Mode = PlayMode::Normal}));
    EXPECT_EQ(highlightRank, tc.rank);
    // With 35 entered in Tens, ranks 1 to 3 stay, rank 4 becomes 35, ranks 5 to 10 take the old 4
    // to 9 (40 to 90), and the old 100 drops out.
    for (int r = 1; r < tc.rank; ++r) {
        EXPECT_EQ(store.Scores[r], before[r]) << r;
    }
    EXPECT_EQ(store.Scores[tc.rank].Seconds, tc.seconds);
    EXPECT_EQ(store.Scores[tc.rank].Name(), "Winnaar");
    for (int r = tc.rank + 1; r <= ScoreCount; ++r) {
        EXPECT_EQ(store.Scores[r], before[r - 1]) << r;  // moved whole
    }
}

const std::vector<int32_t> Tens = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
const std::vector<int32_t> Defaults(10, 999);

// A tie goes below the older entry: 30 in Tens lands at 4, after the 30 at rank 3. By the same
// rule 100 finds no place behind the tenth 100.
INSTANTIATE_TEST_SUITE_P(BestTimes, RankTest,
                         ::testing::Values(RankCase{"DefaultListRankOne", Defaults, 500, 1},
                                           RankCase{"EqualTimeGoesBelowOlder", Tens, 30, 4},
                                           RankCase{"BetweenRanks", Tens, 35, 4},
                                           RankCase{"FastestOfAll", Tens, 1, 1},
                                           RankCase{"JustBelowTenth", Tens, 99, 10},
                                           RankCase{"EqualToTenthNotEntered", Tens, 100, 0},
                                           RankCase{"SlowerThanAllNotEntered", Tens, 400, 0},
                                           RankCase{"ClockEndNeverEntered", Defaults, 999, 0}),
                         [](const auto& row) { return std::string(row.param.name); });

// A save while the prompt is open may merge another game's times into the
// list; the new time then goes where it now belongs, or nowhere.
TEST_F(BestTimeTest, TheRankIsFoundAgainAfterThePrompt) {
    // 35 ranks 4th when the prompt opens. One merged 5 makes the list 5, 10, 20, 30, 40 and so on,
    // so 35 belongs at 5; ten of them fill the list.
    struct MergeCase {
        const char* name;
        int32_t mergedTime;  // put at rank 1 while the prompt is open, 0 for none
        int mergedCount;     // how many of them
        int32_t rank;        // where 35 ends up, 0 for not entered
    };
    const MergeCase cases[] = {
        {"NothingMerged", 0, 0, 4},
        {"OneBetterTimeMergedIn", 5, 1, 5},
        {"TenBetterTimesMergedIn", 5, 10, 0},
    };
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetTimes(store, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
        game.MutableState().Seconds = 35;
        view.onAskName = [&] {
            for (int i = 0; i < c.mergedCount; ++i) {
                // From the bottom up, so that each entry is copied before it is overwritten; the
                // tenth falls out.
                for (int r = ScoreCount; r > 1; --r) {
                    store.Scores[r] = store.Scores[r - 1];
                }
                store.Scores[1].Seconds = c.mergedTime;
                store.Scores[1].SetName("ander");
            }
        };
        // One game serves all the cases, so the highlight and the log are cleared before each
        // entry.
        highlightRank = 0;
        view.Take();
        game.EnterBestTime();
        if (c.rank == 0) {
            // The prompt had already been shown when the place was lost, so it is logged, but no
            // save or display follows.
            EXPECT_EQ(view.Take(), (Calls{"AskName"}));
            EXPECT_EQ(highlightRank, 0);
            continue;
        }
        EXPECT_EQ(view.Take(), (Calls{"AskName", "BestTimesChanged", "ShowBestTimes"}));
        EXPECT_EQ(highlightRank, c.rank);
        EXPECT_EQ(store.Scores[c.rank].Seconds, 35);
        EXPECT_EQ(store.Scores[c.rank].Name(), "Anoniem");
    }
}

// The program ending from inside the open prompt (its display gone) enters
// the time under the default name there and then, once: the prompt's late
// answer adds nothing, and with no prompt open nothing is entered.
TEST_F(BestTimeTest, ATimeEnteredWithoutTheAnswerGoesInOnce) {
    SetTimes(store, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
    const ScoreList before = store.Scores;
    game.EnterTimeWithoutAnswer();
    EXPECT_TRUE(view.Take().empty());
    EXPECT_EQ(store.Scores, before);

    game.MutableState().Seconds = 35;
    std::optional<TScoreEntry> whenSaved;
    // Runs inside the prompt, before "Laat" is handed back as its answer.
    view.onAskName = [&] { game.EnterTimeWithoutAnswer(); };
    view.onBestTimesChanged = [&] { whenSaved = store.Scores[4]; };
    view.answers.push_back("Laat");
    game.EnterBestTime();

    EXPECT_EQ(view.Take(), (Calls{"AskName", "BestTimesChanged", "ShowBestTimes"}));
    ASSERT_TRUE(whenSaved.has_value());
    EXPECT_EQ(whenSaved->Seconds, 35);
    EXPECT_EQ(whenSaved->Name(), "Anoniem");
    EXPECT_EQ(highlightRank, 4);
    EXPECT_EQ(store.Scores[4].Name(), "Anoniem");
    // The old 40 moved down one rank, from 4 to 5. A second entry of 35 would have taken rank 5
    // itself.
    EXPECT_EQ(store.Scores[5].Seconds, 40);
    // The seconds are still 35, so the next call would find a rank if an open prompt were not
    // required.
    view.onAskName = nullptr;
    game.EnterTimeWithoutAnswer();
    EXPECT_TRUE(view.Take().empty());
    EXPECT_EQ(store.Scores[5].Seconds, 40);
}

struct NameCase {
    const char* name;
    // No value means the prompt was cancelled, which differs from an empty answer: the first
    // stores the default name, the second an empty one.
    std::optional<std::string> answer;
    std::string stored;  // Windows-1252 bytes
    friend void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }
};

class NameTest : public GameFixture, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NameTest, StoresTheAnswer) {
    const NameCase& tc = GetParam();
    // Fast enough for rank 1 of the default list, where the test looks for the name.
    game.MutableState().Seconds = 12;
    view.answers.push_back(tc.answer);
    game.EnterBestTime();
    EXPECT_EQ(store.Scores[1].Seconds, 12);
    EXPECT_EQ(store.Scores[1].Name(), tc.stored);
}

INSTANTIATE_TEST_SUITE_P(BestTimes, NameTest,
                         ::testing::Values(NameCase{"CancelGivesAnoniem", std::nullopt, "Anoniem"},
                                           NameCase{"EmptyStaysEmpty", std::string(), ""},
                                           NameCase{"ThirtyCutToTwentyFour",
                                                    std::string("abcdefghijklmnopqrstuvwxyz1234"),
                                                    "abcdefghijklmnopqrstuvwx"},
                                           NameCase{"AccentsBecomeOneByte",
                                                    std::string("J\xC3\xA9r\xC3\xB4me"),
                                                    "J\xE9r\xF4me"},
                                           // 24 characters of two UTF-8 bytes each still fit whole.
                                           NameCase{"CutCountsCharacters",
                                                    [] {
                                                        // Thirty characters make 60 bytes. Cutting at 24
                                                        // bytes before the conversion would leave 12
                                                        // characters instead of 24.
                                                        std::string s;
                                                        for (int i = 0; i < 30; ++i) {
                                                            s += "\xC3\xA9";
                                                        }
                                                        return std::optional<std::string>(s);
                                                    }(),
                                                    std::string(24, '\xE9')}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace zandvonk::test_support
