#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "game/game_view.h"
#include "generator/board_ring.h"
#include "model/board.h"
#include "model/constants.h"
#include "model/store_record.h"

namespace zandvonk {

// The game needs a screen; this one draws nothing, and a benchmark's view
// overrides what it wants to see.
class SilentView : public GameView {
public:
    void ShowFace(Face) override {}
    void RaiseFaceButton() override {}
    void PressFaceButton() override {}
    void DrawCounter(Counter, int) override {}
    void ComputeLabelPoints() override {}
    void ClearBoardBitmap() override {}
    void DrawBorders() override {}
    void DrawBoard(int) override {}
    void SetBusyCursor(bool) override {}
    void ProcessPendingEvents() override {}
    std::optional<std::string> AskName(const NamePrompt&) override { return std::nullopt; }
    void BestTimesChanged(PlayMode) override {}
    void ShowBestTimes(PlayMode) override {}
};

// The generator's part of a new game, done outside the time: every empty
// slot gets the next of boards, round and round from next.
inline void FillEmptySlots(const BoardRing& ring, TStoreRecord& store,
                           const std::vector<TMinefield>& boards, std::size_t& next) {
    for (int k = 1; k <= SlotCount; ++k) {
        if (!ring.IsFull(k)) {
            store.Slots[k] = boards[next];
            next = next + 1 == boards.size() ? 0 : next + 1;
        }
    }
}

}  // namespace zandvonk
