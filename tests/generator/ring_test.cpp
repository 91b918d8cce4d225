#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "generator/board_ring.h"
#include "generator/reken_thread.h"
#include "generator/take_board.h"
#include "generator/wait_until.h"
#include "model/store_record.h"

namespace zandvonk::test_support {
namespace {

// A fake board carries its serial number in fields spread over the whole
// record, so a board read while half written shows up as a mixed one.
void StampBoard(TBoard& board, int serial) {
    const double tag = serial;
    board.Points[FirstSite].X = tag;
    board.Points[CellCount].Y = tag;
    board.Polygons[1][0].X = tag;
    board.Polygons[CellCount][MaxVertices - 1].Y = tag;
    board.VertexCounts[CellCount / 2] = serial;
    board.Adjacent[FirstSite][FirstSite] = serial;
    board.Adjacent[LastSite][LastSite] = serial;
}

// The serial of a consistent board, -1 for a mixed one.
int SerialOf(const TBoard& board) {
    const int serial = board.VertexCounts[CellCount / 2];
    TBoard expected = board;
    StampBoard(expected, serial);
    return expected == board ? serial : -1;
}

TMinefield FullSlot(int serial) {
    TMinefield slot;
    StampBoard(slot, serial);
    slot.Ready = 1;
    return slot;
}

// A fast fake generator numbering its boards 1, 2, 3, ...
struct FakeBuilder {
    std::atomic<int> builds{0};
    // While set, an attempt waits for the gate to open or a stop.
    std::atomic<bool> gated{false};
    std::atomic<bool> gateOpen{false};
    std::atomic<bool> inAttempt{false};
    TMinefield work;  // the generator thread's alone

    BuildBoard Make() {
        return [this](const std::atomic<bool>& stop) -> const TMinefield* {
            inAttempt = true;
            while (gated && !gateOpen) {
                if (stop) {
                    inAttempt = false;
                    return nullptr;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            StampBoard(work, ++builds);
            work.Ready = 1;
            inAttempt = false;
            return &work;
        };
    }
};

// Stands in for the window while TakeBoard waits: counts the calls and runs
// onCall inside each.
struct PendingEvents {
    int calls = 0;
    std::function<void()> onCall;

    std::function<void()> Handler() {
        return [this] {
            ++calls;
            if (onCall) {
                onCall();
            }
        };
    }
};

class RingTest : public ::testing::Test {
protected:
    RingTest() { SetStoreDefaults(store); }

    bool Full(int k) { return ring.IsFull(k); }

    TStoreRecord store;
    BoardRing ring{store.Slots};
    PendingEvents window;
    FakeBuilder builder;
};

TEST_F(RingTest, ThreeFullSlotsFirstTakeGetsSlotOneAndOnlyItIsRefilled) {
    for (int k = 1; k <= SlotCount; ++k) {
        store.Slots[k] = FullSlot(100 + k);
    }
    TRekenThread thread(ring, builder.Make());
    TBoard board;
    ASSERT_TRUE(TakeBoard(ring, window.Handler(), board));
    EXPECT_EQ(SerialOf(board), 101);
    EXPECT_EQ(window.calls, 0);  // no wait

    ASSERT_TRUE(WaitUntil([&] { return Full(1); }));
    // Give a wrongly busy generator a moment to show itself.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    thread.Stop();
    EXPECT_EQ(builder.builds, 1);
    EXPECT_EQ(SerialOf(store.Slots[1]), 1);
    EXPECT_EQ(SerialOf(store.Slots[2]), 102);
    EXPECT_EQ(SerialOf(store.Slots[3]), 103);
}

TEST_F(RingTest, EmptyRingFillsSlotOneFirstWhileTheWindowWaitsResponsive) {
    builder.gated = true;
    window.onCall = [&] { builder.gateOpen = true; };
    TRekenThread thread(ring, builder.Make());
    TBoard board;
    ASSERT_TRUE(TakeBoard(ring, window.Handler(), board));
    EXPECT_EQ(SerialOf(board), 1);
    EXPECT_GE(window.calls, 1);

    ASSERT_TRUE(WaitUntil([&] { return Full(1) && Full(2) && Full(3); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    thread.Stop();
    EXPECT_EQ(builder.builds, 4);
    std::set<int> serials;
    for (int k = 1; k <= SlotCount; ++k) {
        serials.insert(SerialOf(store.Slots[k]));
    }
    EXPECT_EQ(serials, (std::set<int>{2, 3, 4}));
}

TEST_F(RingTest, TakesTheLowestFullSlot) {
    store.Slots[2] = FullSlot(202);
    store.Slots[3] = FullSlot(203);
    TBoard board;
    ASSERT_TRUE(TakeBoard(ring, window.Handler(), board));
    EXPECT_EQ(SerialOf(board), 202);
    EXPECT_EQ(window.calls, 1);  // one look at empty slot 1
    EXPECT_EQ(store.Slots[2].Ready, 0);
    EXPECT_EQ(store.Slots[3].Ready, 1);
    ASSERT_TRUE(TakeBoard(ring, window.Handler(), board));
    EXPECT_EQ(SerialOf(board), 203);
}

// The generator hurries only while a game waits: from TakeBoard's first look
// at an empty slot until it has its board, nested waits included.
TEST_F(RingTest, AGameWaitsOnlyWhileTakeBoardFindsNoFullSlot) {
    store.Slots[1] = FullSlot(101);
    TBoard board;
    ASSERT_TRUE(TakeBoard(ring, window.Handler(), board));
    EXPECT_FALSE(ring.GameWaiting());  // a board at once: nobody waited

    // An empty slot before a full one: a look at the window, but no wait.
    store.Slots[3] = FullSlot(103);
    window.onCall = [&] { EXPECT_FALSE(ring.GameWaiting()); };
    ASSERT_TRUE(TakeBoard(ring, window.Handler(), board));
    EXPECT_EQ(SerialOf(board), 103);
    EXPECT_EQ(window.calls, 2);

    std::vector<bool> seen;
    int depth = 0;
    window.onCall = [&] {
        seen.push_back(ring.GameWaiting());
        if (depth == 0 && seen.size() == 2) {
            // A new game during the wait: it waits too, and its board comes.
            ++depth;
            store.Slots[2] = FullSlot(202);
            TBoard inner;
            EXPECT_TRUE(TakeBoard(ring, window.Handler(), inner));
            EXPECT_EQ(SerialOf(inner), 202);
            EXPECT_TRUE(ring.GameWaiting());  // the outer one still waits
            --depth;
        } else if (seen.size() == 5) {
            store.Slots[3] = FullSlot(303);
        }
    };
    ASSERT_TRUE(TakeBoard(ring, window.Handler(), board));
    EXPECT_EQ(SerialOf(board), 303);
    EXPECT_EQ(seen, std::vector<bool>(seen.size(), true));
    EXPECT_FALSE(ring.GameWaiting());
}

TEST_F(RingTest, StopDuringAnAttemptLeavesItsSlotEmptyAndFullOnesFull) {
    store.Slots[1] = FullSlot(101);
    store.Slots[3] = FullSlot(103);
    builder.gated = true;  // the attempt for slot 2 never finishes by itself
    TRekenThread thread(ring, builder.Make());
    ASSERT_TRUE(WaitUntil([&] { return builder.inAttempt.load(); }));
    thread.Stop();
    EXPECT_EQ(store.Slots[2].Ready, 0);
    EXPECT_EQ(builder.builds, 0);
    EXPECT_EQ(store.Slots[1], FullSlot(101));
    EXPECT_EQ(store.Slots[3], FullSlot(103));
}

TEST_F(RingTest, StopWakesASleepingGenerator) {
    for (int k = 1; k <= SlotCount; ++k) {
        store.Slots[k] = FullSlot(k);
    }
    TRekenThread thread(ring, builder.Make());
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    thread.Stop();  // would hang if the sleeping generator missed the stop
    EXPECT_EQ(builder.builds, 0);
}

// Thousands of boards taken while the generator refills, stopped at random
// moments: every board taken is whole and taken once, and none is lost.
TEST_F(RingTest, StressTakingWhileRefilling) {
    std::mt19937 rng(2024);
    int nextInitial = 1000000;
    int totalTaken = 0;
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        FakeBuilder fast;
        std::set<int> present;  // serials published or put in at the start
        for (int k = 1; k <= SlotCount; ++k) {
            store.Slots[k] = TMinefield{};
            if (std::bernoulli_distribution(0.5)(rng)) {
                store.Slots[k] = FullSlot(++nextInitial);
                present.insert(nextInitial);
            }
        }
        std::set<int> taken;
        // A fresh ring each round: a stop is final.
        BoardRing roundRing(store.Slots);
        {
            TRekenThread thread(roundRing, fast.Make());
            const int takes = std::uniform_int_distribution<int>(0, 300)(rng);
            for (int t = 0; t < takes; ++t) {
                TBoard board;
                ASSERT_TRUE(TakeBoard(roundRing, window.Handler(), board));
                const int serial = SerialOf(board);
                ASSERT_NE(serial, -1) << "a board read while being written";
                ASSERT_TRUE(taken.insert(serial).second) << "board " << serial << " taken twice";
            }
            const int spins = std::uniform_int_distribution<int>(0, 2000)(rng);
            for (int i = 0; i < spins; ++i) {
                std::this_thread::yield();
            }
            thread.Stop();
        }
        for (int s = 1; s <= fast.builds; ++s) {
            present.insert(s);
        }
        std::set<int> left;
        for (int k = 1; k <= SlotCount; ++k) {
            if (store.Slots[k].Ready != 0) {
                const int serial = SerialOf(store.Slots[k]);
                ASSERT_NE(serial, -1);
                ASSERT_FALSE(taken.count(serial)) << "board " << serial << " still in a slot";
                left.insert(serial);
            }
        }
        // Nothing overwritten: every board made is either taken or still there.
        std::set<int> accounted = taken;
        accounted.insert(left.begin(), left.end());
        EXPECT_EQ(accounted, present);
        totalTaken += static_cast<int>(taken.size());
    }
    EXPECT_GT(totalTaken, 2000);
}

// Saving while the generator refills: every slot copied full holds a whole
// board, and a slot copied empty holds nothing, since the generator may be
// writing it at that moment (ThreadSanitizer would catch a read of it).
TEST_F(RingTest, CopyingTheSlotsWhileRefillingReadsOnlyFullOnes) {
    FakeBuilder fast;
    TRekenThread thread(ring, fast.Make());
    auto copy = std::make_unique<SlotArray>();
    int fullCopies = 0;
    for (int round = 0; round < 2000; ++round) {
        if (round % 3 == 0) {
            TBoard board;
            ASSERT_TRUE(TakeBoard(ring, window.Handler(), board));
        }
        ring.CopyFullSlots(*copy);
        for (int k = 1; k <= SlotCount; ++k) {
            if ((*copy)[k].Ready != 0) {
                ASSERT_NE(SerialOf((*copy)[k]), -1) << "slot " << k << " copied half written";
                ++fullCopies;
            } else {
                ASSERT_EQ((*copy)[k], TMinefield{}) << "slot " << k;
            }
        }
    }
    thread.Stop();
    EXPECT_GT(fullCopies, 0);
}

TEST_F(RingTest, ProductionBuilderDeliversRealBoards) {
    auto thread = StartRekenThread(ring, 20070101);
    TBoard board;
    ASSERT_TRUE(TakeBoard(ring, window.Handler(), board));
    thread->Stop();
    for (int32_t c = 1; c <= CellCount; ++c) {
        EXPECT_GE(board.VertexCounts[c], 3) << c;
        for (int32_t j = 1; j <= CellCount; ++j) {
            EXPECT_EQ(board.Adjacent[c][j], board.Adjacent[j][c]);
        }
    }
}

}  // namespace
}  // namespace zandvonk::test_support
