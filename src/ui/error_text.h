#pragma once

#include <QString>
#include <string>

namespace zandvonk {

// A text for the window's error box, in the language of the translation in
// use. The store words its refusal of another user's link in Dutch around
// the link's path, which is all the translation needs of it, and a save given
// up for another game's lock (LockBusyText) in a text of its own; any other text
// (the system's own for a failed write, already in the user's language, or
// one translated before) comes back as it is.
QString TranslatedErrorText(const std::string& text);

}  // namespace zandvonk
