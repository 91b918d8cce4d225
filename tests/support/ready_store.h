#pragma once

#include <atomic>
#include <filesystem>

#include "generator/board_generator.h"
#include "model/random_source.h"
#include "model/store_record.h"
#include "store/store_file.h"

namespace zandvonk::test_support {

// A store record with default scores and three ready boards from a fixed
// seed, so every run of a test sees the same boards.
inline TStoreRecord ReadyStore(uint32_t seed = 20260101u) {
    TStoreRecord store;
    SetStoreDefaults(store);
    SeededRandom random(seed);
    BoardGenerator generator;
    const std::atomic<bool> stop{false};
    for (int k = 1; k <= SlotCount; ++k) {
        generator.GenerateBoard(random, stop);
        store.Slots[k] = generator.WorkBoard;
        store.Slots[k].Ready = 1;
    }
    return store;
}

}  // namespace zandvonk::test_support
