#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/whole_number.h"
#include "model/constants.h"

namespace zandvonk::tools {

// The values of the options that name a board of a store file and the seed
// of its mines, for the tools that take them; each returns what is wrong.

inline std::optional<std::string> ParseSlot(std::string_view value, int& slot) {
    if (!ParseWhole(value, slot) || slot < 1 || slot > SlotCount) {
        return "--slot takes 1, 2 or 3, not '" + std::string(value) + "'";
    }
    return std::nullopt;
}

inline std::optional<std::string> ParseMinesSeed(std::string_view value, uint32_t& seed) {
    if (!ParseWhole(value, seed)) {
        return "--mines-seed takes a whole number 0..4294967295, not '" + std::string(value) + "'";
    }
    return std::nullopt;
}

}  // namespace zandvonk::tools
