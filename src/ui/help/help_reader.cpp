#include "ui/help/help_reader.h"

#include <QCoreApplication>

#include "ui/help/help_pages.h"

namespace zandvonk {

namespace {

// One text for the translators, one line of the page to a line of the text,
// as the pages are. No line is longer than the longest of the pages, so the
// part fits the font fitted to them. The empty line sets it apart.
const char* const ReaderHelpText =
    QT_TRANSLATE_NOOP("Thelpform",
                      "\n"
                      "Een schermlezer noemt bij elk vakje het nummer, wat het laat zien en\n"
                      "welke vakjes eraan grenzen. De tellers en het gezichtje worden ook\n"
                      "voorgelezen, en het einde van het spel wordt gemeld.");

}  // namespace

QStringList ReaderHelpLines() {
    return QCoreApplication::translate("Thelpform", ReaderHelpText).split(QLatin1Char('\n'));
}

QStringList HelpLines(int page, bool withKeys) {
    QStringList lines = HelpPageLines(static_cast<std::size_t>(page - 1));
    if (withKeys && page == static_cast<int>(HelpPageCount)) {
        lines += ReaderHelpLines();
    }
    return lines;
}

}  // namespace zandvonk
