#pragma once

#include <span>

namespace zandvonk {

// The help on playing with the keyboard and a screen reader: a fifth tab
// after the four designed ones, shown once keys or a screen reader are in
// use, so that without them the help window is as it always was. UTF-8.
extern const char* const KeysHelpTab;
extern const std::span<const char* const> KeysHelpPage;

// The lines of help page 1..5, the fifth being the keys' page.
std::span<const char* const> HelpLines(int page);

}  // namespace zandvonk
