#pragma once

#include <span>

namespace zandvonk {

// The help on playing with the keyboard and a screen reader. It closes the
// last page, "technische informatie", once keys or a screen reader are in
// use, so that without them the help is as it always was. UTF-8.
extern const std::span<const char* const> KeysHelp;

// The lines of help page 1..4, the last one closed by the keys' help when
// withKeys.
std::span<const char* const> HelpLines(int page, bool withKeys);

}  // namespace zandvonk
