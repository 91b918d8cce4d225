#include "ui/help_keys.h"

#include <vector>

#include "ui/help_pages.h"

namespace zandvonk {

namespace {

// No line is longer than the longest of the designed pages, so the part fits
// the font that was fitted to them. The empty line sets it apart.
constexpr const char* Lines[] = {
    "",
    "Toetsenbord: je kunt ook spelen met alleen het toetsenbord.",
    "Pijltjestoetsen: naar het buurvakje dat het meest in die richting ligt.",
    "Home: naar het vakje linksboven, dat altijd veilig is.",
    "Spatie of Enter: het vakje openen, zoals met de linkerknop; op een",
    "geopend vakje: de vakjes eromheen openen, zoals met beide knoppen.",
    "F: een vlaggetje, dan een vraagteken, dan weer blanco, zoals met rechts.",
    "F2: een nieuw spelletje. F1: deze hulp.",
    "Een kader om het vakje laat zien waar je bent; een klik met de muis in",
    "het veld haalt het weer weg.",
    "Een schermlezer noemt bij elk vakje het nummer, wat het laat zien en",
    "welke vakjes eraan grenzen. De tellers en het gezichtje worden ook",
    "voorgelezen, en het einde van het spel wordt gemeld.",
};

}  // namespace

const std::span<const char* const> KeysHelp(Lines);

std::span<const char* const> HelpLines(int page, bool withKeys) {
    const std::span<const char* const> designed = HelpPages.at(static_cast<std::size_t>(page - 1));
    if (!withKeys || page != static_cast<int>(HelpPages.size())) {
        return designed;
    }
    static const std::vector<const char*> lastWithKeys = [designed] {
        std::vector<const char*> lines(designed.begin(), designed.end());
        lines.insert(lines.end(), KeysHelp.begin(), KeysHelp.end());
        return lines;
    }();
    return lastWithKeys;
}

}  // namespace zandvonk
