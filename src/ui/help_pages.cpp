#include "ui/help_pages.h"

namespace zandvonk {
namespace {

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
};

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
};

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
    "de linkerknop en dan pas de rechterkop loslaat, om te voorkomen dat je op het",
    "vakje gaat staan.",
};

constexpr const char* Page4[] = {
    "Dit programma is geschikt voor Windows95 of recenter.",
    "",
    "De file 'Zandvonk.cfg' hoeft niet per se mee doorgegeven te worden: ontbreekt",
    "deze file, dan wordt er automatisch een nieuw exemplaar aangemaakt.",
    "Wel ontbreekt dan de reservevoorraad mijnenvelden, waardoor het spel langzamer",
    "opstart, en ook is de scorelijst verdwenen.",
    "",
    "Installeren: Zet het bestand 'zandvonk.exe' ergens op de harde schijf.",
    "Verwijderen: gooi de bestanden 'zandvonk.exe' en 'zandvonk.cfg' weg. Dat is alles.",
};

}  // namespace

const std::array<std::span<const char* const>, 4> HelpPages = {
    std::span<const char* const>(Page1),
    std::span<const char* const>(Page2),
    std::span<const char* const>(Page3),
    std::span<const char* const>(Page4),
};

const std::array<const char*, 4> HelpTabs = {
    "doel van het spel",
    "het spel spelen",
    "tips",
    "technische informatie",
};

}  // namespace zandvonk
