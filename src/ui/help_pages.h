#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace zandvonk {

inline constexpr std::size_t HelpPageCount = 4;

// The pages of help text, one per tab; empty lines keep their place in the
// spacing. UTF-8.
extern const std::array<std::span<const char* const>, HelpPageCount> HelpPages;
extern const std::array<const char*, HelpPageCount> HelpTabs;

}  // namespace zandvonk
