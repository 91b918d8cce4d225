#include "ui/help_keys.h"

#include <QCoreApplication>

#include "ui/help_pages.h"

namespace zandvonk {

namespace {

// One text for the translators, one line of the page to a line of the text,
// as the pages are. No line is longer than the longest of the pages, so the
// part fits the font fitted to them. The empty line sets it apart.
const char* const KeysHelpText =
    QT_TRANSLATE_NOOP("Thelpform",
                      "\n"
                      "Toetsenbord: je kunt ook spelen met alleen het toetsenbord.\n"
                      "Pijltjestoetsen: naar het buurvakje dat het meest in die richting ligt.\n"
                      "Home: naar het vakje linksboven, dat altijd veilig is.\n"
                      "Spatie of Enter: het vakje openen, zoals met de linkerknop; op een\n"
                      "geopend vakje: de vakjes eromheen openen, zoals met beide knoppen.\n"
                      "F: een vlaggetje, dan een vraagteken, dan weer blanco, zoals met rechts.\n"
                      "F2: een nieuw spelletje. F1: deze hulp.\n"
                      "Een kader om het vakje laat zien waar je bent; een klik met de muis in\n"
                      "het veld haalt het weer weg.\n"
                      "Een schermlezer noemt bij elk vakje het nummer, wat het laat zien en\n"
                      "welke vakjes eraan grenzen. De tellers en het gezichtje worden ook\n"
                      "voorgelezen, en het einde van het spel wordt gemeld.");

}  // namespace

QStringList KeysHelpLines() {
    return QCoreApplication::translate("Thelpform", KeysHelpText).split(QLatin1Char('\n'));
}

QStringList HelpLines(int page, bool withKeys) {
    QStringList lines = HelpPageLines(static_cast<std::size_t>(page - 1));
    if (withKeys && page == static_cast<int>(HelpPageCount)) {
        lines += KeysHelpLines();
    }
    return lines;
}

}  // namespace zandvonk
