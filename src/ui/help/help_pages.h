#pragma once

#include <QStringList>
#include <array>
#include <cstddef>
#include <span>

namespace zandvonk {

inline constexpr std::size_t HelpPageCount = 4;

// The pages of help text, one per tab, untranslated; empty lines keep their
// place in the spacing. UTF-8.
extern const std::array<std::span<const char* const>, HelpPageCount> HelpPages;
// The tabs' titles, as translation keys of the help window.
extern const std::array<const char*, HelpPageCount> HelpTabs;

// The lines of page (0 for the first) in the language of the translation in
// use; a translation breaks its lines where its own words need it, so it may
// have more or fewer lines than the page it translates.
QStringList HelpPageLines(std::size_t page);

}  // namespace zandvonk
