#pragma once

#include <QStringList>

namespace zandvonk {

// The help on playing with the keyboard and a screen reader, in the language
// of the translation in use. It closes the last page, "technische
// informatie", once keys or a screen reader are in use, so that without them
// the help is as it always was.
QStringList KeysHelpLines();

// The lines of help page 1..4, the last one closed by the keys' help when
// withKeys.
QStringList HelpLines(int page, bool withKeys);

}  // namespace zandvonk
