#pragma once

#include <cstdio>
#include <string>

#include "model/store_record.h"
#include "store/store_file.h"

namespace zandvonk::tools {

// Loads the store file at path into store and returns its board in slot,
// or, saying so on standard error under the tool's name, nullptr when the
// slot holds none (also when the file is not a store file).
inline const TMinefield* LoadStoreSlot(const char* tool, const std::string& path, int slot,
                                       TStoreRecord& store) {
    LoadStore(store, path);
    const TMinefield& board = store.Slots[slot];
    if (board.Ready == 0) {
        std::fprintf(stderr,
                     "%s: slot %d of '%s' holds no board (or the file is not a 121184-byte "
                     "store file)\n",
                     tool, slot, path.c_str());
        return nullptr;
    }
    return &board;
}

}  // namespace zandvonk::tools
