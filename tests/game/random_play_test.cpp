/*
 * A seeded player feeds events to the game, and the test loop judges the state after each one. The
 * player also fills the store's slots with boards, both between events and while a new game waits.
 * The loop clears the recorded calls before a step, because it later searches them to learn
 * whether that step began a new game and the known mines must be replaced.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "game/game_fixture.h"
#include "model/random_source.h"

// Many games of random mouse events, checking the game-state invariants after
// every event. A failure names the seed, so the game can be replayed.

namespace zandvonk::test_support {
namespace {

// With the events per game this makes 150 * 400 = 60000 checked steps.
constexpr uint32_t GameSeeds = 150;
constexpr int EventsPerGame = 400;

// The view's callback holds this player's address, so the player must not be copied or moved, and
// the view must run no pending events after it is gone. The test declares the view first, so the
// player is destroyed before it.
class RandomPlayer {
public:
    RandomPlayer(uint32_t seed, Game& game, RecorderView& view, TStoreRecord& store)
        : random_(seed), game_(game), view_(view), store_(store) {
        // While a new game waits, the window's events bring a board now and then.
        view_.onPendingEvents = [this] {
            if (Chance(30)) {
                FillSlot(Pick(1, SlotCount));
            }
        };
    }

    // Drawn from the game's own source, so a printed seed replays the same
    // game with every standard library.
    bool Chance(int percent) { return random_.Random(100) < percent; }
    // Both ends can come up: Pick(1, 3) asks Random(3) for 0 to 2 and adds 1. hi must not be below
    // lo.
    int Pick(int lo, int hi) { return lo + random_.Random(hi - lo + 1); }

    void FillSlot(int k) {
        // Only an empty slot is filled; a board already waiting stays.
        if (store_.Slots[k].Ready == 0) {
            store_.Slots[k] = TallGrid.Board();
        }
    }

    // Each button is drawn by itself, so every combination can occur, none at all in 0.4 * 0.6 *
    // 0.85, about 20 percent. Braces evaluate from left to right, which keeps the draws in a fixed
    // order for a replay.
    MouseButtons Buttons() { return MouseButtons{Chance(60), Chance(40), Chance(15)}; }

    Pixel Point() {
        const int kind = Pick(0, 9);
        // Six in ten points fall near a cell, two near the face, and two anywhere, negative
        // coordinates included.
        if (kind < 6) {
            Pixel p = SeedPixel(game_.State().GameBoard, Pick(1, CellCount));
            return Pixel{p.X + Pick(-30, 30), p.Y + Pick(-20, 20)};
        }
        if (kind < 8) {
            return Pixel{Pick(275, 309), Pick(11, 43)};  // on and around the face
        }
        return Pixel{Pick(-50, 640), Pick(-50, 480)};
    }

    // One random event; returns what it was, for the failure message.
    std::string Step() {
        // In the other half of the steps slots may stay empty, so that a new game sometimes has to
        // wait for a board.
        if (Chance(50)) {
            for (int k = 1; k <= SlotCount; ++k) {
                FillSlot(k);
            }
        }
        // Now and then a player who knows the mines opens a safe cell, so
        // games are won as well as lost.
        if (Chance(15)) {
            const GameState& st = game_.State();
            // The tries are bounded because few or no such cells may be left; after 50 misses the
            // step goes on to an ordinary event.
            for (int tries = 0; tries < 50; ++tries) {
                const int32_t c = Pick(1, CellCount);
                if (!st.Mined[c] && (st.CellState[c] == TCellState::csCovered ||
                                     st.CellState[c] == TCellState::csQuestion)) {
                    const Pixel p = SeedPixel(st.GameBoard, c);
                    game_.Image1MouseDown(MouseButtons{true, false, false}, p.X, p.Y);
                    game_.Image1MouseUp(MouseButtons{}, p.X, p.Y);
                    return "safe click on " + std::to_string(c);
                }
            }
        }
        const int kind = Pick(0, 99);
        // Point and buttons are drawn even for a tick or a new game. Adding, dropping or moving a
        // draw changes what every seed plays.
        const Pixel p = Point();
        const MouseButtons b = Buttons();
        std::string where = " ";
        where += std::to_string(p.X) + "," + std::to_string(p.Y) + " " + (b.Left ? "L" : "") +
                 (b.Right ? "R" : "") + (b.Middle ? "M" : "");
        if (kind < 30) {
            game_.Image1MouseDown(b, p.X, p.Y);
            return "down" + where;
        }
        if (kind < 60) {
            game_.Image1MouseMove(b, p.X, p.Y);
            return "move" + where;
        }
        if (kind < 90) {
            game_.Image1MouseUp(b, p.X, p.Y);
            return "up" + where;
        }
        if (kind < 96) {
            game_.Timer1Timer();
            return "tick";
        }
        if (kind < 98) {
            if (Chance(50)) {
                view_.answers.push_back(std::nullopt);
            }
            game_.NewGame();
            return "new game";
        }
        // Kept before the switch, since the message needs the new value.
        const bool on = !game_.State().QuestionMarks;
        game_.SetQuestionMarks(on);
        return on ? "question marks on" : "question marks off";
    }

private:
    SeededRandom random_;
    Game& game_;
    RecorderView& view_;
    TStoreRecord& store_;
};

using RandomPlayTest = GameFixture;

// Returns the first broken rule, or an empty string. A mine that ended the game is csExploded, so
// an opened mine is wrong after a loss as well.
std::string CheckEndedGame(const GameState& s) {
    for (int32_t c = 1; c <= CellCount; ++c) {
        if (s.CellState[c] == TCellState::csOpened && s.Mined[c]) {
            return "opened mine after the end";
        }
        if (s.GameWon && s.Mined[c] && s.CellState[c] != TCellState::csFlagged) {
            return "unflagged mine after a win";
        }
    }
    if (s.GameWon && s.SafeLeft != 0) {
        return "won with safe cells left";
    }
    return {};
}

TEST_F(RandomPlayTest, InvariantsHoldAfterEveryEvent) {
    // The events must reach both ends of a game, or the test proves little.
    int wins = 0;
    int losses = 0;
    for (uint32_t seed = 1; seed <= GameSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // The store is shared by all seeds; without this, what one game left there would reach the
        // next and a seed could not be replayed alone.
        SetStoreDefaults(store);
        RecorderView eventView;
        // The mines have their own source, so the player's draws do not shift them.
        SeededRandom mines(seed);
        Game g(eventView, ring, mines, records);
        RandomPlayer player(seed, g, eventView, store);
        // Even seeds play with question marks on, odd ones with them off.
        g.SetQuestionMarks(seed % 2 == 0);
        // Must come before NewGame, so that the first game finds a board.
        player.FillSlot(1);
        g.NewGame();
        ASSERT_FALSE(g.State().GameOver);
        // A copy, to be compared with the live state after each event.
        CellArray<bool> minedAtStart = g.State().Mined;
        for (int e = 0; e < EventsPerGame; ++e) {
            eventView.calls.clear();
            const bool wasOver = g.State().GameOver;
            const std::string event = player.Step();
            const GameState& s = g.State();
            // Counts a game once, at the step that ends it, not at later steps in the ended game.
            if (!wasOver && s.GameOver) {
                (s.GameWon ? wins : losses) += 1;
            }
            // A new game can also come from a click on the face, so it is recognised by its screen
            // call and not by the event's name.
            const bool newGame = std::find(eventView.calls.begin(), eventView.calls.end(),
                                           "BusyCursor") != eventView.calls.end();
            if (newGame) {
                minedAtStart = s.Mined;
            }
            // Within one game the mines never move, not even at the first click or at the end.
            ASSERT_EQ(s.Mined, minedAtStart) << "after event " << e << ": " << event;
            ASSERT_EQ(CheckRunningInvariants(s), "") << "after event " << e << ": " << event;
            if (s.GameOver) {
                ASSERT_EQ(CheckEndedGame(s), "") << "after event " << e << ": " << event;
            }
            ASSERT_TRUE(s.Seconds >= 0 && s.Seconds <= 999);
            // 0 stands for no cell.
            ASSERT_TRUE(s.HotCell >= 0 && s.HotCell <= CellCount);
        }
    }
    std::printf("%d wins, %d losses\n", wins, losses);
    EXPECT_GT(wins, 0);
    EXPECT_GT(losses, 0);
}

}  // namespace
}  // namespace zandvonk::test_support
