#pragma once

#include <array>
#include <span>

namespace zandvonk {

// The four pages of help text, one per tab; empty lines keep their place in
// the spacing. UTF-8.
extern const std::array<std::span<const char* const>, 4> HelpPages;
extern const std::array<const char*, 4> HelpTabs;

}  // namespace zandvonk
