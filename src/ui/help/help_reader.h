#pragma once

#include <QStringList>

namespace zandvonk {

// What the help says on screen readers, in the language of the translation
// in use. It closes the last page, "technische informatie", once keys or a
// screen reader are in use, so that without them the help is as it always
// was; the keys themselves are on the playing page.
QStringList ReaderHelpLines();

// The lines of help page 1..4, the last one closed by the screen readers'
// help when withKeys.
QStringList HelpLines(int page, bool withKeys);

}  // namespace zandvonk
