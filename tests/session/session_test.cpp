#include "session/session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "generator/board_ring.h"
#include "store/file_lock.h"
#include "store/mode_file.h"
#include "store/statistics_file.h"
#include "store/store_file.h"
#include "support/held_in_child.h"
#include "support/ready_store.h"
#include "support/temp_folder.h"
#include "support/write_limit.h"

namespace zandvonk {
namespace {

namespace fs = std::filesystem;
using Calls = std::vector<std::string>;

// A shell without a screen: it logs what the session asks of it, answers
// the name prompt with a name, and runs posted tasks when the test says so.
class RecordingShell final : public SessionShell {
public:
    void ShowFace(Face /*face*/) override { Log("ShowFace"); }
    void RaiseFaceButton() override {}
    void PressFaceButton() override {}
    void DrawCounter(Counter /*which*/, int /*value*/) override {}
    void ComputeLabelPoints() override {}
    void ClearBoardBitmap() override {}
    void DrawBorders() override {}
    void DrawBoard(int /*pressedCell*/) override { Log("DrawBoard"); }
    void SetBusyCursor(bool busy) override { Log(busy ? "BusyCursor" : "NormalCursor"); }
    void ProcessPendingEvents() override {}
    std::optional<std::string> AskName(const NamePrompt& prompt) override {
        prompts.push_back(prompt);
        Log("AskName");
        return std::string("Winnaar");
    }
    void ShowBestTimes(PlayMode mode) override {
        Log(mode == PlayMode::WithoutGuessing ? "ShowBestTimesWithoutGuessing" : "ShowBestTimes");
        if (onShowBestTimes) {
            onShowBestTimes(mode);
        }
    }
    void ShowPause(bool paused) override { Log(paused ? "Pause" : "Unpause"); }
    void Tell(const Message& message) override {
        told.push_back(message);
        Log("Tell");
    }
    void KeepShowingWhileWaiting() override {
        ++waits;
        if (onWait) {
            onWait();
        }
    }
    void Post(std::function<void()> task) override {
        const std::lock_guard lock(postMutex);
        posted.push_back(std::move(task));
    }
    bool SaveAtOnce(PlayMode list) override {
        dueLists.push_back(list);
        return saveAtOnce;
    }

    // The posted tasks, run as the shell's thread would.
    void RunPosted() {
        std::vector<std::function<void()>> tasks;
        {
            const std::lock_guard lock(postMutex);
            tasks.swap(posted);
        }
        for (const auto& task : tasks) {
            task();
        }
    }
    Calls Take() { return std::exchange(calls, {}); }

    Calls calls;
    std::vector<NamePrompt> prompts;
    std::vector<Message> told;
    int waits = 0;
    std::function<void()> onWait;
    std::function<void(PlayMode)> onShowBestTimes;
    bool saveAtOnce = true;
    std::vector<PlayMode> dueLists;

private:
    void Log(std::string call) { calls.push_back(std::move(call)); }

    std::mutex postMutex;
    std::vector<std::function<void()>> posted;
};

// A folder with a store of three ready boards, so no game waits for the
// generator; the session is made on demand, after any child the test needs.
class SessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(SaveStore(test_support::ReadyStore(), StorePath()).has_value());
    }

    fs::path StorePath() const { return folder.Path() / std::string(StoreFileName); }
    Session& Started(bool questionMarks = true) {
        session.emplace(shell, StorePath());
        session->Start(questionMarks);
        return *session;
    }

    // Opens every safe cell of the game on screen by the keys, as a player
    // would, which wins it.
    void WinTheGame() {
        Game& game = session->TheGame();
        for (int32_t c = 1; c <= CellCount && !game.State().GameOver; ++c) {
            if (!game.State().Mined[c] && game.State().CellState[c] != TCellState::csOpened) {
                game.OpenByKey(c);
            }
        }
        ASSERT_TRUE(game.State().GameWon);
    }
    void LoseTheGame() {
        Game& game = session->TheGame();
        for (int32_t c = 1; c <= CellCount; ++c) {
            if (game.State().Mined[c]) {
                game.OpenByKey(c);
                break;
            }
        }
        ASSERT_TRUE(game.State().GameOver && !game.State().GameWon);
    }
    TStoreRecord StoreOnDisk() const {
        TStoreRecord store;
        LoadStore(store, StorePath());
        return store;
    }
    ModeRecord ModeOnDisk() const {
        ModeRecord mode;
        LoadModeFile(mode, ModeFileBeside(StorePath()));
        return mode;
    }
    StatisticsRecord StatisticsOnDisk() const {
        return ReadStatisticsFile(StatisticsFileBeside(StorePath())).Record;
    }

    test_support::TempFolder folder;
    RecordingShell shell;
    std::optional<Session> session;
};

// The start draws the first game under the hourglass; the close stops the
// refill before it saves, so every slot goes to the file as it is, and
// leaves the game on screen, which counts once a cell was opened. A second
// close does nothing more.
TEST_F(SessionTest, StartsWithTheFirstGameAndClosesInOrder) {
    Session& s = Started();
    const Calls start = shell.Take();
    ASSERT_FALSE(start.empty());
    EXPECT_EQ(start.front(), "BusyCursor");
    const auto normal = std::find(start.begin(), start.end(), "NormalCursor");
    EXPECT_NE(std::find(normal, start.end(), "DrawBoard"), start.end())
        << "the field was not shown once the board was in";
    EXPECT_TRUE(s.QuestionMarks());
    EXPECT_FALSE(s.TheGame().State().GameOver);

    Game& game = s.TheGame();
    const int32_t safe = game.FocusCell();  // the start cell is kept free of mines
    game.OpenByKey(safe);
    ASSERT_FALSE(game.State().GameOver);

    s.Close();
    EXPECT_TRUE(s.Closed());
    EXPECT_TRUE(s.Ring().StopRequested());
    const TStoreRecord saved = StoreOnDisk();
    for (int k = 1; k <= SlotCount; ++k) {
        EXPECT_TRUE(saved.Slots[k] == s.Records().Store.Slots[k]) << "slot " << k;
    }
    EXPECT_EQ(StatisticsOnDisk().Normal.Played, 1) << "the game left at the close";
    EXPECT_TRUE(shell.told.empty());

    shell.Take();
    s.Close();
    EXPECT_TRUE(shell.Take().empty());
    EXPECT_EQ(StatisticsOnDisk().Normal.Played, 1);
}

// A best time is saved to its own list's file once its name is in, before
// the list shows it; the other file is not written for it.
class BestTimeSaveTest : public SessionTest, public ::testing::WithParamInterface<PlayMode> {};

TEST_P(BestTimeSaveTest, ABestTimeIsSavedBeforeItsListShows) {
    const PlayMode mode = GetParam();
    const bool withoutGuessing = mode == PlayMode::WithoutGuessing;
    Session& s = Started();
    if (withoutGuessing) {
        s.SetWithoutGuessing(true);
    }
    std::optional<std::string> nameOnDisk;
    shell.onShowBestTimes = [&](PlayMode shown) {
        EXPECT_EQ(shown, mode);
        nameOnDisk =
            withoutGuessing ? ModeOnDisk().Scores[1].Name() : StoreOnDisk().Scores[1].Name();
    };
    WinTheGame();
    EXPECT_EQ(shell.prompts, (std::vector<NamePrompt>{{.Rank = 1, .Mode = mode}}));
    EXPECT_EQ(nameOnDisk, std::optional<std::string>("Winnaar"));
    EXPECT_EQ(s.Records().HighlightRank, 1);
    if (!withoutGuessing) {
        EXPECT_FALSE(fs::exists(ModeFileBeside(StorePath())))
            << "the mode file was written for a normal game's time";
    } else {
        EXPECT_NE(StoreOnDisk().Scores[1].Name(), "Winnaar");
    }
}

INSTANTIATE_TEST_SUITE_P(BothModes, BestTimeSaveTest,
                         ::testing::Values(PlayMode::Normal, PlayMode::WithoutGuessing),
                         [](const ::testing::TestParamInfo<PlayMode>& row) {
                             return row.param == PlayMode::Normal ? "Normal" : "WithoutGuessing";
                         });

// A list the player clears is saved at once.
TEST_F(SessionTest, AClearedListIsSavedAtOnce) {
    Session& s = Started();
    WinTheGame();
    ASSERT_EQ(StoreOnDisk().Scores[1].Name(), "Winnaar");
    ResetScores(s.Records().Store.Scores);
    s.BestTimesReset(PlayMode::Normal);
    EXPECT_NE(StoreOnDisk().Scores[1].Name(), "Winnaar");
}

// A shell whose saves wait for a turn of their own hears which list's file
// is due and saves it then, with the highlight moving as at once.
TEST_F(SessionTest, AShellThatSavesInItsOwnTurnIsToldWhichFileIsDue) {
    shell.saveAtOnce = false;
    Session& s = Started();
    s.SetWithoutGuessing(true);
    WinTheGame();
    EXPECT_EQ(shell.dueLists, std::vector<PlayMode>{PlayMode::WithoutGuessing});
    EXPECT_FALSE(fs::exists(ModeFileBeside(StorePath()))) << "saved before its turn";
    s.SaveModeFile();
    EXPECT_EQ(ModeOnDisk().Scores[1].Name(), "Winnaar");
    EXPECT_EQ(s.Records().HighlightRank, 1);
    EXPECT_TRUE(shell.told.empty());
}

// Won and lost games are counted at once, in the file too; the dialog's
// reset zeros both modes.
TEST_F(SessionTest, GamesAreCountedAsTheyEnd) {
    Session& s = Started();
    LoseTheGame();
    s.NewGame();
    WinTheGame();
    const StatisticsRecord& counts = s.FreshStatistics();
    EXPECT_EQ(counts.Normal.Played, 2);
    EXPECT_EQ(counts.Normal.Won, 1);
    EXPECT_EQ(StatisticsOnDisk().Normal.Played, 2);
    s.ResetStatistics();
    EXPECT_EQ(s.FreshStatistics().Normal.Played, 0);
    EXPECT_EQ(StatisticsOnDisk().Normal.Played, 0);
}

// A pause holds the running game's clock until the unpause.
TEST_F(SessionTest, APauseHoldsTheClock) {
    Session& s = Started();
    s.TheGame().OpenByKey(s.TheGame().FocusCell());
    ASSERT_FALSE(s.TheGame().State().GameOver);
    s.Tick();
    const int32_t seconds = s.TheGame().State().Seconds;
    shell.Take();
    s.SwitchPause();
    EXPECT_TRUE(s.TheGame().Paused());
    s.Tick();
    s.Tick();
    EXPECT_EQ(s.TheGame().State().Seconds, seconds);
    s.SwitchPause();
    EXPECT_FALSE(s.TheGame().Paused());
    s.Tick();
    EXPECT_EQ(s.TheGame().State().Seconds, seconds + 1);
    const Calls calls = shell.Take();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Pause"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Unpause"), calls.end());

    // Minimised, as the window is: a running game pauses.
    s.Minimised();
    EXPECT_TRUE(s.TheGame().Paused());
}

// The mode switch starts a game in the new mode at once, and the option goes
// into the mode file at the close; the next session starts in it.
TEST_F(SessionTest, TheModeSwitchStartsANewGameAndIsKept) {
    Session& s = Started();
    const TBoard before = s.TheGame().State().GameBoard;
    s.SetWithoutGuessing(true);
    EXPECT_TRUE(s.WithoutGuessing());
    EXPECT_EQ(s.TheGame().GameMode(), PlayMode::WithoutGuessing);
    EXPECT_FALSE(s.TheGame().State().GameBoard == before) << "no new game";
    session.reset();
    EXPECT_TRUE(ModeOnDisk().WithoutGuessing);

    Session& next = Started();
    EXPECT_TRUE(next.WithoutGuessing());
    EXPECT_EQ(next.TheGame().GameMode(), PlayMode::WithoutGuessing);
}

// The question marks as the shell's option has them at the start; turning
// them off clears every mark.
TEST_F(SessionTest, TheQuestionMarkOption) {
    Session& s = Started(false);
    EXPECT_FALSE(s.QuestionMarks());
    s.SetQuestionMarks(true);
    Game& game = s.TheGame();
    const int32_t cell = game.FocusCell();
    game.MarkByKey(cell);
    game.MarkByKey(cell);
    ASSERT_EQ(game.State().CellState[cell], TCellState::csQuestion);
    s.SetQuestionMarks(false);
    EXPECT_EQ(game.State().CellState[cell], TCellState::csCovered);
}

// A failed save is told as a value: the file and the system's reason, worth
// a box for the player.
TEST_F(SessionTest, AFailedSaveIsToldWithItsFileAndReason) {
    Session& s = Started();
    {
        test_support::WriteLimit limit(1);
        ASSERT_TRUE(limit.Active());
        s.SaveFiles();
    }
    const SaveError tooBig = SaveError::System(std::system_category().message(EFBIG));
    EXPECT_EQ(shell.told, (std::vector<Message>{
                              {.File = StorePath(), .Failure = tooBig},
                              {.File = ModeFileBeside(StorePath()), .Failure = tooBig},
                          }));
}

// While another game holds the folder's lock, a save waits through the
// shell's turns; at the close it gives up after CloseWait and says so, but
// not in a box that would keep the player waiting longer.
TEST_F(SessionTest, AnotherGamesLockIsWaitedForThroughTheShell) {
    const fs::path store = StorePath();
    test_support::HeldInChild other([&store](const test_support::HeldInChild::Hold& hold) {
        const FileLock lock(store);
        hold(lock.Held());
    });
    ASSERT_TRUE(other.Holding());
    Session& s = Started();
    shell.onWait = [&] {
        if (shell.waits == 3) {
            other.Release();
        }
    };
    s.SaveStoreFile();
    EXPECT_GE(shell.waits, 3);
    EXPECT_TRUE(shell.told.empty());
}

TEST_F(SessionTest, TheCloseGivesUpOnAnotherGamesLockAndSaysSo) {
    const fs::path store = StorePath();
    const fs::path mode = ModeFileBeside(store);
    // One lock for the folder's files.
    test_support::HeldInChild other([&store](const test_support::HeldInChild::Hold& hold) {
        const FileLock lock(store);
        hold(lock.Held());
    });
    ASSERT_TRUE(other.Holding());
    Session& s = Started();
    const auto before = std::chrono::steady_clock::now();
    s.Close();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 4 * Session::CloseWait);
    EXPECT_EQ(shell.told, (std::vector<Message>{
                              {.File = store, .Failure = SaveError::LockBusy(), .WorthABox = false},
                              {.File = mode, .Failure = SaveError::LockBusy(), .WorthABox = false},
                          }));
}

// The statistics' writing thread tells its failures through the shell's own
// thread: nothing is told until the shell runs what was posted.
TEST_F(SessionTest, StatisticsErrorsComeThroughTheShellsThread) {
    Session& s = Started();
    {
        test_support::WriteLimit limit(1);
        ASSERT_TRUE(limit.Active());
        LoseTheGame();
        s.FreshStatistics();  // waits for the write
    }
    // The loss itself offers its look back at once; the error waits.
    EXPECT_EQ(shell.told, (std::vector<Message>{{.Kind = MessageKind::LookBackOffered}}));
    shell.told.clear();
    shell.RunPosted();
    ASSERT_EQ(shell.told.size(), 1u);
    EXPECT_EQ(shell.told[0].File, StatisticsFileBeside(StorePath()));
    EXPECT_EQ(shell.told[0].Failure.What, SaveError::Kind::System);
}

// The help as messages: the hint with its cell (the focus goes there), the
// look back of the moves played, and its offer at a loss but not at a win.
TEST_F(SessionTest, HintAndLookBackAreToldAsMessages) {
    Session& s = Started();
    Game& game = s.TheGame();
    const int32_t start = game.FocusCell();
    s.ShowHint();
    ASSERT_EQ(shell.told.size(), 1u);
    EXPECT_EQ(shell.told[0].Kind, MessageKind::Hint);
    EXPECT_EQ(shell.told[0].Hint, (Hint{.What = Hint::Kind::Safe, .Cell = start}));
    EXPECT_TRUE(game.FocusRingShown());
    shell.told.clear();

    game.OpenByKey(start);
    LoseTheGame();
    ASSERT_EQ(shell.told.size(), 1u);
    EXPECT_EQ(shell.told[0].Kind, MessageKind::LookBackOffered);
    s.ShowLookBack();
    ASSERT_EQ(shell.told.size(), 2u);
    EXPECT_EQ(shell.told[1].Kind, MessageKind::LookBack);
    EXPECT_EQ(shell.told[1].Review,
              ReviewGame(game.State().GameBoard, game.State().Mined, start, game.Moves()));
    ASSERT_FALSE(shell.told[1].Review.Risky.empty());
    EXPECT_TRUE(shell.told[1].Review.Risky.back().Mined);
    shell.told.clear();

    s.ShowHint();  // no game runs
    EXPECT_EQ(shell.told.back().Hint.What, Hint::Kind::None);
    shell.told.clear();
    s.NewGame();
    WinTheGame();
    EXPECT_TRUE(shell.told.empty());
}

// The same board again keeps the mines, takes no board from the ring and
// counts nowhere; the odds shown make every game assisted.
TEST_F(SessionTest, SameBoardAgainCountsNowhere) {
    Session& s = Started();
    Game& game = s.TheGame();
    const CellArray<bool> mines = game.State().Mined;
    LoseTheGame();
    const int32_t played = s.FreshStatistics().Normal.Played;
    s.SameBoardAgain(true);
    EXPECT_TRUE(game.Repeated());
    EXPECT_FALSE(game.FocusRingShown());
    EXPECT_TRUE(game.State().Mined == mines);
    LoseTheGame();
    EXPECT_EQ(s.FreshStatistics().Normal.Played, played);

    s.SetOddsShown(true);
    s.NewGame();
    EXPECT_TRUE(game.Assisted());
    EXPECT_FALSE(game.Repeated());
}

}  // namespace
}  // namespace zandvonk
