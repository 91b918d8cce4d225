/*
 * Holds the help text as constant tables, one string to a displayed line. HelpPages and HelpTabs
 * run in parallel: the same index gives a page and its title, so both must keep the same order.
 * HelpLines counts pages from 1 and subtracts 1, so its page 4 is HelpPages[3]. The strings and
 * arrays have static storage, so the spans stay valid for the whole run.
 */
#include "ui/help_pages.h"

namespace zandvonk {
namespace {

// Each string needs its comma: without one the compiler joins two neighbours, and the page
// silently has a line less. The font is fitted to the longest line of the help, so a longer one
// here would narrow the text of the other pages too.
constexpr const char* Page1[] = {
    "Onder sommige vakjes ligt een mijn. Als je met de muis op zo'n vakje klikt",
    "ontploft de mijn en heb je het spel verloren.",
    "Het is de bedoeling om alle vakjes op te sporen waar geen mijn onder ligt.",
    "Een handige manier om dit te doen is alle vakjes te zoeken waar wel een mijn",
    "onder ligt.",
    "Als je hebt geklikt (met de linkerknop) op een vakje zonder mijn verschijnt daar",
    "een getal.",
    "Dit getal geeft aan hoeveel mijnen er onder de aangrenzende vakjes",
    "verborgen zitten.",
    "Links bovenin kun je zien hoeveel mijnen er nog opgespoord moeten worden,",
    "rechts bovenin zie je de tijd lopen die je al hebt gebruikt.",
    "Hoe sneller je op alle vakjes zonder mijn hebt geklikt, hoe hoger je plaats",
    "bij de beste scores!",
    "Onder 'Statistieken...' in het menu Spel zie je hoeveel spelletjes je hebt",
    "gespeeld en gewonnen, hoe lang je reeksen van gewonnen spelletjes zijn en hoeveel",
    "tijd je gemiddeld nodig had om te winnen, apart voor gewone spelletjes en voor",
    "spelletjes zonder gokken.",
};

// The accented letters take two bytes each in UTF-8, so a string must be decoded before it is
// measured or cut: "één" is three letters in five bytes. The keys and the menu item 'Pauze' are
// plain words here, so a change to one of them in the game needs the same change in this text.
constexpr const char* Page2[] = {
    "Als je denkt dat er onder een bepaald vakje een mijn ligt, klik dan met de",
    "rechtermuisknop op dat vakje: de mijn zal met een vlaggetje worden aangegeven.",
    "Ook wordt het aantal mijnen dat nog gemarkeerd moet worden, met één verminderd;",
    "dit kun je in de linkerbovenhoek zien. (Dit gebeurt allemaal óók wanneer je je",
    "hebt vergist en er toch geen mijn ligt!)",
    "Klik je met de linkerknop op een blanco vakje, dan kunnen er verschillende",
    "dingen gebeuren:",
    "als er een mijn ligt, dan heb je jezelf opgeblazen en is het spel voorbij;",
    "is het een veilig vakje, dan komt er een getal te staan dat voorstelt hoeveel",
    "mijnen er in totaal in de aangrenzende vakjes te vinden zijn. Dit is de",
    "informatie die je moet gebruiken om uit te maken waar de mijnen liggen.",
    "Een vakje waar helemaal geen mijn aan grenst wordt blanco weergegeven; omdat",
    "wel duidelijk is dat alle vakjes eromheen veilig zijn, opent het programma die",
    "vakjes alvast.",
    "Als je bij een bepaald vakje wilt aangeven dat er misschien een mijn ligt,",
    "klik je twee keer achter elkaar met rechts: na de eerste keer verschijnt het",
    "vlaggetje, na de tweede keer een vraagteken. Klik nog een keer met rechts",
    "om het vakje weer blanco te maken, klik links als je denkt dat het vakje",
    "veilig is.",
    "Een hulpmiddel om het spel sneller te spelen is het gelijktijdig vasthouden",
    "van de linker- en rechtermuisknop op een veilig vakje waarvan je ook de",
    "aangrenzende mijnen al met vlaggetjes hebt aangegeven: alle blanco vakjes die",
    "aan het veilige vakje grenzen worden dan in één keer geopend. Dit betekent wel",
    "dat als je je had vergist met de vlaggetjes, je het spel verliest.",
    "Je kunt te allen tijde een nieuw spelletje beginnen door op de knop met het",
    "gezichtje te klikken, of via het menu of de toets F2.",
    "Je kunt ook met het toetsenbord spelen. Eén vakje van het veld heeft steeds de",
    "focus; zodra je een toets gebruikt, staat er een ring om dat vakje.",
    "Met de pijltjestoetsen ga je naar het aangrenzende vakje dat het meest in de",
    "richting van de pijl ligt, met Home naar het veilige vakje linksboven.",
    "Met de spatiebalk of Enter open je het vakje met de focus; is dat vakje al",
    "open, dan worden de vakjes eromheen geopend, net als met beide muisknoppen.",
    "Met F zet je er een vlaggetje op, dan een vraagteken, en daarna is het vakje",
    "weer blanco, net als met de rechtermuisknop. F1 opent deze hulp en Esc sluit",
    "een venster.",
    "Moet je even weg? Kies dan 'Pauze' in het menu Spel, of druk op P of op de",
    "toets Pause: de klok staat stil en het veld wordt verborgen tot je verder",
    "speelt. Ook als je het venster minimaliseert, wordt het spel gepauzeerd.",
};

// The odds are mines divided by squares: two mines under three squares lose 2 times in 3, about 67
// %, while one mine under two squares loses 1 time in 2, the 50 % given. 'Zonder gokken' is named
// on Page4 as well, so a new name has to go into both.
constexpr const char* Page3[] = {
    "Het vakje linksboven is altijd veilig.",
    "Vaak zul je op een bepaald moment moeten gokken. Kijk op zo'n moment vooral",
    "(in de linkerbovenhoek) naar het aantal mijnen dat zich nog bevindt onder de",
    "blanco vakjes: de kans is groot dat je hier nog informatie uit kunt halen.",
    "Als je dan toch echt moet gokken, is het handig om je kansen te berekenen:",
    "drie vakjes waar, zo te zien, nog twee mijnen liggen geven een kans van",
    "twee-derde dat je verliest, terwijl twee vakjes waaronder nog één mijn",
    "verdeeld moet worden een kleinere kans bieden om fout te gokken (50 %).",
    "Als je niet zeker weet welke vakjes aan elkaar grenzen, kun je daar door de",
    "linker- en rechtermuisknop gelijktijdig ingedrukt te houden achter komen:",
    "de aangrenzende vakjes zien er vlakker uit dan de overige.",
    "Dit kun je ook gebruiken bij blanco vakjes; zorg er dan wel voor dat je eerst",
    "de linkerknop en dan pas de rechterknop loslaat, om te voorkomen dat je op het",
    "vakje gaat staan.",
    "Wil je nooit hoeven gokken, zet dan in het menu Spel 'Zonder gokken' aan. Je",
    "krijgt dan alleen velden die je, te beginnen bij het vakje linksboven, helemaal",
    "door nadenken kunt oplossen. Zulke spelletjes hebben een eigen lijst met beste",
    "tijden. Zet je 'Zonder gokken' aan of uit, dan begint er een nieuw spelletje.",
};

// The two empty strings split the page into three blocks: the platform, the files, and installing
// and removing. HelpLines adds the keyboard help after the last string when withKeys is set; that
// text begins with its own empty line, so none is needed at the end here.
constexpr const char* Page4[] = {
    "Dit programma is geschikt voor Linux, op een bureaublad met X11 of Wayland.",
    "",
    "Het spel bewaart alles in drie files: 'zandvonk.cfg' met de beste tijden en",
    "drie kant-en-klare mijnenvelden, 'zandvonk-zondergokken.cfg' met de stand van",
    "'Zonder gokken' en de beste tijden zonder gokken, en 'zandvonk-statistieken.cfg'",
    "met de statistieken. Ze staan in de map waar het spel is gestart; vanuit het",
    "menu van het bureaublad is dat de map '~/.local/share/zandvonk'.",
    "De file 'zandvonk.cfg' hoeft niet per se mee doorgegeven te worden: ontbreekt",
    "deze file, dan wordt er automatisch een nieuw exemplaar aangemaakt.",
    "Wel ontbreekt dan de reservevoorraad mijnenvelden, waardoor het spel langzamer",
    "opstart, en ook is de scorelijst verdwenen.",
    "Wil je helemaal opnieuw beginnen, gooi dan gerust een of meer van de files weg.",
    "",
    "Installeren: installeer het pakket 'zandvonk', of bouw het spel zelf uit de",
    "broncode met 'make run'.",
    "Verwijderen: verwijder het pakket 'zandvonk'. De files in de map",
    "'~/.local/share/zandvonk' blijven dan staan; gooi ze weg als je ze niet meer",
    "nodig hebt.",
};

}  // namespace

// Each span takes its length from its array, so adding or removing a line of a page needs no
// change here. Too many entries do not compile, but too few do and leave empty spans at the end.
// The header's extern declaration gives this const its external linkage, so the include has to
// stay.
const std::array<std::span<const char* const>, HelpPageCount> HelpPages = {
    std::span<const char* const>(Page1),
    std::span<const char* const>(Page2),
    std::span<const char* const>(Page3),
    std::span<const char* const>(Page4),
};

// A title left out would be a null pointer, not an empty string: with HelpPageCount raised to 5
// and nothing added, HelpTabs[4] is null and HelpPages[4] has no lines.
const std::array<const char*, HelpPageCount> HelpTabs = {
    "doel van het spel",
    "het spel spelen",
    "tips",
    "technische informatie",
};

}  // namespace zandvonk
