/*
 * Holds the Dutch help texts and tab titles, and serves the pages in two forms. PageTexts is the
 * single source: at start-up each text is copied into a SplitPage and cut into C strings, and
 * HelpPages exposes these as spans of pointers, always in the untranslated wording. HelpPageLines
 * goes back to PageTexts instead, looks up the translation at the time of the call and splits the
 * result. The tables share one page order and the translation context "Thelpform", so a page added
 * or moved must be changed in each table alike.
 */
#include "ui/help/help_pages.h"

#include <QCoreApplication>
#include <QStringList>
#include <string>
#include <vector>

namespace zandvonk {
namespace {

// Each page is one text for the translators, one line of the page to a line
// of the text, so that a translation gets line breaks of its own.
constexpr std::array<const char*, HelpPageCount> PageTexts = {
    // Page 1.
    QT_TRANSLATE_NOOP(
        "Thelpform",
        "Onder sommige vakjes ligt een mijn. Als je met de muis op zo'n vakje klikt\n"
        "ontploft de mijn en heb je het spel verloren.\n"
        "Het is de bedoeling om alle vakjes op te sporen waar geen mijn onder ligt.\n"
        "Een handige manier om dit te doen is alle vakjes te zoeken waar wel een mijn\n"
        "onder ligt.\n"
        "Als je hebt geklikt (met de linkerknop) op een vakje zonder mijn verschijnt daar\n"
        "een getal.\n"
        "Dit getal geeft aan hoeveel mijnen er onder de aangrenzende vakjes\n"
        "verborgen zitten.\n"
        "Links bovenin kun je zien hoeveel mijnen er nog opgespoord moeten worden,\n"
        "rechts bovenin zie je de tijd lopen die je al hebt gebruikt.\n"
        "Hoe sneller je op alle vakjes zonder mijn hebt geklikt, hoe hoger je plaats\n"
        "bij de beste scores!\n"
        "Onder 'Statistieken...' in het menu Spel zie je hoeveel spelletjes je hebt\n"
        "gespeeld en gewonnen, hoe lang je reeksen van gewonnen spelletjes zijn en hoeveel\n"
        "tijd je gemiddeld nodig had om te winnen, apart voor gewone spelletjes en voor\n"
        "spelletjes zonder gokken."),
    // Page 2.
    QT_TRANSLATE_NOOP(
        "Thelpform",
        "Als je denkt dat er onder een bepaald vakje een mijn ligt, klik dan met de\n"
        "rechtermuisknop op dat vakje: de mijn zal met een vlaggetje worden aangegeven.\n"
        "Ook wordt het aantal mijnen dat nog gemarkeerd moet worden, met één verminderd;\n"
        "dit kun je in de linkerbovenhoek zien. (Dit gebeurt allemaal óók wanneer je je\n"
        "hebt vergist en er toch geen mijn ligt!)\n"
        "Klik je met de linkerknop op een blanco vakje, dan kunnen er verschillende\n"
        "dingen gebeuren:\n"
        "als er een mijn ligt, dan heb je jezelf opgeblazen en is het spel voorbij;\n"
        "is het een veilig vakje, dan komt er een getal te staan dat voorstelt hoeveel\n"
        "mijnen er in totaal in de aangrenzende vakjes te vinden zijn. Dit is de\n"
        "informatie die je moet gebruiken om uit te maken waar de mijnen liggen.\n"
        "Een vakje waar helemaal geen mijn aan grenst wordt blanco weergegeven; omdat\n"
        "wel duidelijk is dat alle vakjes eromheen veilig zijn, opent het programma die\n"
        "vakjes alvast.\n"
        "Als je bij een bepaald vakje wilt aangeven dat er misschien een mijn ligt,\n"
        "klik je twee keer achter elkaar met rechts: na de eerste keer verschijnt het\n"
        "vlaggetje, na de tweede keer een vraagteken. Klik nog een keer met rechts\n"
        "om het vakje weer blanco te maken, klik links als je denkt dat het vakje\n"
        "veilig is.\n"
        "Een hulpmiddel om het spel sneller te spelen is het gelijktijdig vasthouden\n"
        "van de linker- en rechtermuisknop op een veilig vakje waarvan je ook de\n"
        "aangrenzende mijnen al met vlaggetjes hebt aangegeven: alle blanco vakjes die\n"
        "aan het veilige vakje grenzen worden dan in één keer geopend. Dit betekent wel\n"
        "dat als je je had vergist met de vlaggetjes, je het spel verliest.\n"
        "Je kunt te allen tijde een nieuw spelletje beginnen door op de knop met het\n"
        "gezichtje te klikken, of via het menu of de toets F2.\n"
        "Je kunt ook met het toetsenbord spelen. Eén vakje van het veld heeft steeds de\n"
        "focus; zodra je een toets gebruikt, staat er een ring om dat vakje.\n"
        "Met de pijltjestoetsen ga je naar het aangrenzende vakje dat het meest in de\n"
        "richting van de pijl ligt, met Home naar het veilige vakje linksboven.\n"
        "Met de spatiebalk of Enter open je het vakje met de focus; is dat vakje al\n"
        "open, dan worden de vakjes eromheen geopend, net als met beide muisknoppen.\n"
        "Met F zet je er een vlaggetje op, dan een vraagteken, en daarna is het vakje\n"
        "weer blanco, net als met de rechtermuisknop. F1 opent deze hulp en Esc sluit\n"
        "een venster.\n"
        "Een schermlezer zegt na elke toets wat die deed. Met M hoor je hoeveel mijnen\n"
        "er nog over zijn, met T hoe lang je al speelt en met B de buren van het vakje\n"
        "met de focus, met wat elk ervan laat zien.\n"
        "Moet je even weg? Kies dan 'Pauze' in het menu Spel, of druk op P of op de\n"
        "toets Pause: de klok staat stil en het veld wordt verborgen. Ook als je het\n"
        "venster minimaliseert, wordt het spel gepauzeerd, en haal je het venster\n"
        "terug, dan blijft het gepauzeerd. Verder spelen doe je weer met P, met Pause\n"
        "of met 'Pauze' in het menu, of met een klik met de linkerknop op het veld.\n"
        "Wil je beter worden? Kies dan 'Hint' in het menu Spel, of druk op H: de ring\n"
        "gaat naar een vakje dat zeker veilig is, en onder het veld staat waarom, met de\n"
        "vakjes waarvan de getallen het laten zien. Is geen vakje zeker, dan wijst de\n"
        "hint het vakje met de kleinste kans op een mijn aan, met die kans erbij.\n"
        "Met 'Kansen tonen' in het menu Beeld, of met K, zie je op elk blanco vakje de\n"
        "kans op een mijn in procenten, precies uitgerekend uit de getallen die je ziet\n"
        "en het aantal mijnen; een schermlezer noemt die kans bij het vakje.\n"
        "Na een verloren spel laat 'Terugblik' in het menu Spel de zetten zien die een\n"
        "gok waren, met hun kans en het veiligste vakje van dat moment, en of het veld\n"
        "zonder gokken te winnen was. Met 'Zelfde veld opnieuw' speel je hetzelfde veld\n"
        "met dezelfde mijnen nog eens. Een spel waarin je een hint, de kansen of de\n"
        "terugblik hebt gebruikt, komt niet bij de beste tijden; een herhaald veld komt\n"
        "ook niet in de statistieken. Met 'Grootte' in het menu Beeld maak je het\n"
        "venster groter; het spel onthoudt dat, en ook of de kansen te zien zijn."),
    // Page 3.
    QT_TRANSLATE_NOOP(
        "Thelpform",
        "Het vakje linksboven is altijd veilig.\n"
        "Vaak zul je op een bepaald moment moeten gokken. Kijk op zo'n moment vooral\n"
        "(in de linkerbovenhoek) naar het aantal mijnen dat zich nog bevindt onder de\n"
        "blanco vakjes: de kans is groot dat je hier nog informatie uit kunt halen.\n"
        "Als je dan toch echt moet gokken, is het handig om je kansen te berekenen:\n"
        "drie vakjes waar, zo te zien, nog twee mijnen liggen geven een kans van\n"
        "twee-derde dat je verliest, terwijl twee vakjes waaronder nog één mijn\n"
        "verdeeld moet worden een kleinere kans bieden om fout te gokken (50 %).\n"
        "Als je niet zeker weet welke vakjes aan elkaar grenzen, kun je daar door de\n"
        "linker- en rechtermuisknop gelijktijdig ingedrukt te houden achter komen:\n"
        "de aangrenzende vakjes zien er vlakker uit dan de overige.\n"
        "Dit kun je ook gebruiken bij blanco vakjes; zorg er dan wel voor dat je eerst\n"
        "de linkerknop en dan pas de rechterknop loslaat, om te voorkomen dat je op het\n"
        "vakje gaat staan.\n"
        "Wil je nooit hoeven gokken, zet dan in het menu Spel 'Zonder gokken' aan. Je\n"
        "krijgt dan alleen velden die je, te beginnen bij het vakje linksboven, helemaal\n"
        "door nadenken kunt oplossen. Zulke spelletjes hebben een eigen lijst met beste\n"
        "tijden. Zet je 'Zonder gokken' aan of uit, dan begint er een nieuw spelletje."),
    // Page 4.
    QT_TRANSLATE_NOOP(
        "Thelpform",
        "Dit programma is geschikt voor Linux, op een bureaublad met X11 of Wayland.\n"
        "\n"
        "Het spel bewaart alles in drie files: 'zandvonk.cfg' met de beste tijden en\n"
        "drie kant-en-klare mijnenvelden, 'zandvonk-zondergokken.cfg' met de stand van\n"
        "'Zonder gokken' en de beste tijden zonder gokken, en 'zandvonk-statistieken.cfg'\n"
        "met de statistieken. Gestart vanuit het menu of met de opdracht 'zandvonk'\n"
        "staan ze in de map '~/.local/share/zandvonk'. Wil je ze in een andere map,\n"
        "start dan in die map het spel zelf: '/usr/lib/games/zandvonk/zandvonk'.\n"
        "Ontbreekt 'zandvonk.cfg', dan maakt het spel een nieuwe aan, zonder de scorelijst\n"
        "en zonder de reservevoorraad mijnenvelden (het spel start dan wat langzamer).\n"
        "Wil je helemaal opnieuw beginnen, sluit dan eerst het spel af, want een spel\n"
        "dat nog loopt schrijft ze terug, en gooi daarna een of meer van de files weg.\n"
        "\n"
        "Installeren: bouw uit de broncode het pakket met 'make deb' en installeer het\n"
        "met 'sudo apt install ./build-run/zandvonk_*.deb', of bouw en start het spel\n"
        "met 'make run'. Verwijderen: verwijder het pakket 'zandvonk'. De files in de\n"
        "map '~/.local/share/zandvonk' blijven dan staan; gooi ze weg als je ze\n"
        "niet meer nodig hebt."),
};

// The untranslated pages, split into their lines once, for the life of the
// program.
struct SplitPage {
    // Owns the characters that the pointers in lines refer to. Once the constructor has run it
    // holds a '\0' where each line break was, so printing it as a C string gives the first line
    // only, while size() still counts the whole page.
    std::string text;
    // Points into text's own buffer, one entry per line in page order. Copying a SplitPage would
    // copy these addresses unchanged, leaving the copy dependent on the source's buffer, and a
    // change to text that reallocates it would leave them dangling.
    std::vector<const char*> lines;

    // Cuts the copied page in place, in one pass: each line break becomes the terminator of the
    // line before it, and the position after it is recorded as the start of the next. No line gets
    // a string of its own. "a\nb" becomes "a\0b" with pointers to offsets 0 and 2. The argument
    // must not be null, since std::string is built from it.
    explicit SplitPage(const char* page) : text(page) {
        // The first line has no break before it, so it is entered ahead of the loop. An empty page
        // therefore still yields one empty line, just as splitting an empty QString does.
        lines.push_back(text.data());
        // By reference, because the loop writes its terminators into text itself; with a copy of
        // each character, the address taken below would not lie in the page either.
        for (char& c : text) {
            // Comparing single bytes is enough for the accented letters too: in UTF-8 no byte of a
            // multi-byte character equals a line break.
            if (c == '\n') {
                c = '\0';
                // A blank line needs no special case: in "a\n\nb" the second pointer goes to the
                // second break, which the next step turns into '\0', giving "a", "" and "b". After
                // a break at the very end of a page, the pointer would reach the string's own
                // terminator, which is an empty last line and still valid to read.
                lines.push_back(&c + 1);
            }
        }
    }
};

// Each element is constructed in its place in the array, without a copy or move, so the pointers
// made by the constructor stay right. SplitPage has no default constructor, so raising
// HelpPageCount without adding an entry here fails to compile.
const std::array<SplitPage, HelpPageCount> SplitPages = {
    SplitPage(PageTexts[0]),
    SplitPage(PageTexts[1]),
    SplitPage(PageTexts[2]),
    SplitPage(PageTexts[3]),
};

}  // namespace

// Must stay below SplitPages: objects in one source file are initialised in order of definition,
// and these spans take the address and size of vectors that have to be filled already. The spans
// own nothing; they stay valid because SplitPages is const and lives as long as the program.
// Initialisers elsewhere that run before main cannot count on finding them filled.
const std::array<std::span<const char* const>, HelpPageCount> HelpPages = {
    std::span<const char* const>(SplitPages[0].lines),
    std::span<const char* const>(SplitPages[1].lines),
    std::span<const char* const>(SplitPages[2].lines),
    std::span<const char* const>(SplitPages[3].lines),
};

// QT_TRANSLATE_NOOP only marks the titles for the translators; Thelpform translates them with tr()
// as it builds its tab bar. Their order decides which page a tab opens: the tab at index 0 leads
// to page 1. A title left out after raising HelpPageCount would be a null pointer, without a
// compile error.
const std::array<const char*, HelpPageCount> HelpTabs = {
    QT_TRANSLATE_NOOP("Thelpform", "doel van het spel"),
    QT_TRANSLATE_NOOP("Thelpform", "het spel spelen"),
    QT_TRANSLATE_NOOP("Thelpform", "tips"),
    QT_TRANSLATE_NOOP("Thelpform", "technische informatie"),
};

// Takes the page counted from 0, unlike Thelpform::DrawPage, which counts from 1. The number of
// lines follows the translation and may differ from the Dutch: page 1 has 17 lines here, but a
// translator may use more or fewer, so callers should go by the size of the returned list.
QStringList HelpPageLines(std::size_t page) {
    // The whole page is the lookup key, so changing even one letter of a text in PageTexts loses
    // its existing translation, and the Dutch text is returned until the translation is updated.
    // at() throws std::out_of_range for a page number past the end. Splitting keeps empty parts,
    // which preserves the blank lines between the paragraphs of the last page.
    return QCoreApplication::translate("Thelpform", PageTexts.at(page)).split(QLatin1Char('\n'));
}

}  // namespace zandvonk
