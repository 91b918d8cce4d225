<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nl">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Speelveld</source>
        <translation>Playing field</translation>
    </message>
    <message>
        <source>blanco</source>
        <translation>covered</translation>
    </message>
    <message>
        <source>vlaggetje</source>
        <translation>flag</translation>
    </message>
    <message>
        <source>vraagteken</source>
        <translation>question mark</translation>
    </message>
    <message>
        <source>mijn</source>
        <translation>mine</translation>
    </message>
    <message>
        <source>ontplofte mijn</source>
        <translation>exploded mine</translation>
    </message>
    <message>
        <source>vlaggetje, geen mijn</source>
        <translation>flag, no mine</translation>
    </message>
    <message>
        <source>open, geen mijnen ernaast</source>
        <translation>open, no mines next to it</translation>
    </message>
    <message>
        <source>open, 1 mijn ernaast</source>
        <translation>open, 1 mine next to it</translation>
    </message>
    <message>
        <source>open, %1 mijnen ernaast</source>
        <translation>open, %1 mines next to it</translation>
    </message>
    <message>
        <source>buren: %1</source>
        <translation>neighbours: %1</translation>
    </message>
    <message>
        <source>Openen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Markeren</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Rondom openen</source>
        <translation>Open around</translation>
    </message>
    <message>
        <source>Mijnen over: %1</source>
        <translation>Mines left: %1</translation>
    </message>
    <message>
        <source>Tijd: 1 seconde</source>
        <translation>Time: 1 second</translation>
    </message>
    <message>
        <source>Tijd: %1 seconden</source>
        <translation>Time: %1 seconds</translation>
    </message>
    <message>
        <source>Nieuw spel</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>verrast</source>
        <translation>surprised</translation>
    </message>
    <message>
        <source>gewonnen</source>
        <translation>won</translation>
    </message>
    <message>
        <source>verloren</source>
        <translation>lost</translation>
    </message>
    <message>
        <source>blij</source>
        <translation>happy</translation>
    </message>
    <message>
        <source>Gewonnen in 1 seconde</source>
        <translation>Won in 1 second</translation>
    </message>
    <message>
        <source>Gewonnen in %1 seconden</source>
        <translation>Won in %1 seconds</translation>
    </message>
    <message>
        <source>%1. %2, 1 seconde</source>
        <translation>%1. %2, 1 second</translation>
    </message>
    <message>
        <source>%1. %2, %3 seconden</source>
        <translation>%1. %2, %3 seconds</translation>
    </message>
    <message>
        <source>Beste tijden</source>
        <translation>Best times</translation>
    </message>
    <message>
        <source>Vakje %1: %2</source>
        <translation>Cell %1: %2</translation>
    </message>
    <message>
        <source>links onder</source>
        <translation>bottom left</translation>
    </message>
    <message>
        <source>midden onder</source>
        <translation>bottom middle</translation>
    </message>
    <message>
        <source>rechts onder</source>
        <translation>bottom right</translation>
    </message>
    <message>
        <source>links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>links boven</source>
        <translation>top left</translation>
    </message>
    <message>
        <source>midden boven</source>
        <translation>top middle</translation>
    </message>
    <message>
        <source>rechts boven</source>
        <translation>top right</translation>
    </message>
    <message>
        <source>midden</source>
        <translation>middle</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Buren van vakje %1: %2</source>
        <translation>Neighbours of cell %1: %2</translation>
    </message>
    <message>
        <source>1 vakje geopend</source>
        <translation>1 cell opened</translation>
    </message>
    <message>
        <source>%1 vakjes geopend</source>
        <translation>%1 cells opened</translation>
    </message>
    <message>
        <source>niets geopend</source>
        <translation>nothing opened</translation>
    </message>
    <message>
        <source>niets gemarkeerd</source>
        <translation>nothing marked</translation>
    </message>
    <message>
        <source>Geen vakje links</source>
        <translation>No cell to the left</translation>
    </message>
    <message>
        <source>Geen vakje rechts</source>
        <translation>No cell to the right</translation>
    </message>
    <message>
        <source>Geen vakje erboven</source>
        <translation>No cell above</translation>
    </message>
    <message>
        <source>Geen vakje eronder</source>
        <translation>No cell below</translation>
    </message>
    <message>
        <source>Pauze. P speelt verder</source>
        <translation>Paused. P plays on</translation>
    </message>
    <message>
        <source>Verder</source>
        <translation>Playing on</translation>
    </message>
    <message>
        <source>Spel voorbij. F2 start een nieuw spel</source>
        <translation>Game over. F2 starts a new game</translation>
    </message>
    <message>
        <source>Nieuw spel zonder gokken</source>
        <translation>New game without guessing</translation>
    </message>
    <message>
        <source>Meldingen</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Verloren na 1 seconde</source>
        <translation>Lost after 1 second</translation>
    </message>
    <message>
        <source>Verloren na %1 seconden</source>
        <translation>Lost after %1 seconds</translation>
    </message>
    <message>
        <source>%1, mijn in vakje %2</source>
        <translation>%1, mine in cell %2</translation>
    </message>
    <message>
        <source>%1, mijnen in vakjes %2</source>
        <translation>%1, mines in cells %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Gebruik: zandvonk [--help | --version]
Zandvonk, mijnen zoeken op een veld van 42 grillige vakjes.

  -h, --help     toont deze hulp
  -v, --version  toont het versienummer

Zie zandvonk(6).
</source>
        <translation>Usage: zandvonk [--help | --version]
Zandvonk: find the ten mines among 42 irregular cells.

  -h, --help     show this help and exit
  -v, --version  show the version number and exit

See zandvonk(6).
</translation>
    </message>
    <message>
        <source>onbekende optie &apos;%1&apos;</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>onbekend argument &apos;%1&apos;</source>
        <translation>unknown argument &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>HelpWords</name>
    <message>
        <source>%1 en %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Het spel is gepauzeerd; er is geen hint.</source>
        <translation>The game is paused; there is no hint.</translation>
    </message>
    <message>
        <source>Er is geen spel bezig; er is geen hint.</source>
        <translation>No game is running; there is no hint.</translation>
    </message>
    <message>
        <source>Geen vakje is zeker; vakje %1 heeft de kleinste kans op een mijn: %2 %</source>
        <translation>No cell is certain; cell %1 is the least likely to hide a mine: %2%</translation>
    </message>
    <message>
        <source>Vakje %1 is zeker veilig: dat volgt uit het aantal mijnen.</source>
        <translation>Cell %1 is certainly safe: the number of mines says so.</translation>
    </message>
    <message>
        <source>Vakje %1 is zeker veilig: het spel begint op een vakje zonder mijn.</source>
        <translation>Cell %1 is certainly safe: the game starts on a cell without a mine.</translation>
    </message>
    <message>
        <source>Vakje %1 is zeker veilig: dat toont het getal van vakje %2, samen met het aantal mijnen.</source>
        <translation>Cell %1 is certainly safe: the number of cell %2 shows it, together with the number of mines.</translation>
    </message>
    <message>
        <source>Vakje %1 is zeker veilig: dat toont het getal van vakje %2.</source>
        <translation>Cell %1 is certainly safe: the number of cell %2 shows it.</translation>
    </message>
    <message>
        <source>Vakje %1 is zeker veilig: dat tonen de getallen van vakjes %2, samen met het aantal mijnen.</source>
        <translation>Cell %1 is certainly safe: the numbers of cells %2 show it, together with the number of mines.</translation>
    </message>
    <message>
        <source>Vakje %1 is zeker veilig: dat tonen de getallen van vakjes %2.</source>
        <translation>Cell %1 is certainly safe: the numbers of cells %2 show it.</translation>
    </message>
    <message>
        <source>%1 % kans op een mijn</source>
        <translation>%1% chance of a mine</translation>
    </message>
    <message>
        <source>zet %1: vakje %2, %3</source>
        <translation>move %1: cell %2, %3</translation>
    </message>
    <message>
        <source>vakje %1 had %2 %</source>
        <translation>cell %1 had %2%</translation>
    </message>
    <message>
        <source>geen vakje had minder</source>
        <translation>no cell had less</translation>
    </message>
    <message>
        <source>%1; %2; daar lag een mijn</source>
        <translation>%1; %2; a mine was there</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Geen enkele zet was een gok.</source>
        <translation>No move was a guess.</translation>
    </message>
    <message>
        <source>Dit veld was niet zonder gokken te winnen.</source>
        <translation>This board could not be won without guessing.</translation>
    </message>
    <message>
        <source>Dit veld was zonder gokken te winnen.</source>
        <translation>This board could be won without guessing.</translation>
    </message>
    <message>
        <source>Spel, Terugblik laat zien welke zetten een gok waren.</source>
        <translation>Game, Look back shows which moves were guesses.</translation>
    </message>
</context>
<context>
    <name>NamePrompt</name>
    <message>
        <source>Gefeliciteerd</source>
        <translation>Congratulations</translation>
    </message>
    <message>
        <source>Je hebt de %1e tijd. Je kunt hier je naam vermelden:</source>
        <translation>You have the %1 best time! Enter your name:</translation>
    </message>
    <message>
        <source>1</source>
        <comment>rank</comment>
        <translation>1st</translation>
    </message>
    <message>
        <source>2</source>
        <comment>rank</comment>
        <translation>2nd</translation>
    </message>
    <message>
        <source>3</source>
        <comment>rank</comment>
        <translation>3rd</translation>
    </message>
    <message>
        <source>4</source>
        <comment>rank</comment>
        <translation>4th</translation>
    </message>
    <message>
        <source>5</source>
        <comment>rank</comment>
        <translation>5th</translation>
    </message>
    <message>
        <source>6</source>
        <comment>rank</comment>
        <translation>6th</translation>
    </message>
    <message>
        <source>7</source>
        <comment>rank</comment>
        <translation>7th</translation>
    </message>
    <message>
        <source>8</source>
        <comment>rank</comment>
        <translation>8th</translation>
    </message>
    <message>
        <source>9</source>
        <comment>rank</comment>
        <translation>9th</translation>
    </message>
    <message>
        <source>10</source>
        <comment>rank</comment>
        <translation>10th</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistieken</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Gespeeld</source>
        <translation>Played</translation>
    </message>
    <message>
        <source>Gewonnen</source>
        <translation>Won</translation>
    </message>
    <message>
        <source>Percentage gewonnen</source>
        <translation>Win rate</translation>
    </message>
    <message>
        <source>Huidige reeks</source>
        <translation>Current streak</translation>
    </message>
    <message>
        <source>Langste reeks</source>
        <translation>Longest streak</translation>
    </message>
    <message>
        <source>Gemiddelde winsttijd</source>
        <translation>Average winning time</translation>
    </message>
    <message>
        <source>Gewoon</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Zonder gokken</source>
        <translation>No guessing</translation>
    </message>
    <message>
        <source>Opnieuw beginnen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>De statistieken van Gewoon en van Zonder gokken op nul zetten?</source>
        <translation>Reset the statistics for both Normal and No guessing to zero?</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 sec.</source>
        <translation>%1 sec.</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nee</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;Spel</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;Nieuw</source>
        <translation>&amp;New game</translation>
    </message>
    <message>
        <source>&amp;Vraagteken aktiveren</source>
        <translation>Use question &amp;marks</translation>
    </message>
    <message>
        <source>&amp;Zonder gokken</source>
        <translation>No &amp;guessing</translation>
    </message>
    <message>
        <source>Bes&amp;te tijden...</source>
        <translation>&amp;Best times...</translation>
    </message>
    <message>
        <source>&amp;Afsluiten</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Hulp</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Hulp-&amp;onderwerpen</source>
        <translation>Help &amp;topics</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;About Zandvonk</translation>
    </message>
    <message>
        <source>De symbolische link %1 is van een andere gebruiker in een gedeelde map; Zandvonk schrijft er niet doorheen.</source>
        <translation>%1 is a symbolic link owned by another user in a shared folder, so Zandvonk will not write through it.</translation>
    </message>
    <message>
        <source>&amp;Pauze</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Statistieken...</source>
        <translation>&amp;Statistics...</translation>
    </message>
    <message>
        <source>Pauze</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Een ander spel in dezelfde map bleef bezig met opslaan; Zandvonk heeft niet opgeslagen.</source>
        <translation>Another game in the same folder kept on saving; Zandvonk has not saved.</translation>
    </message>
    <message>
        <source>De map %1 kon niet worden aangemaakt of is niet alleen van jou. Zandvonk bewaart de beste tijden deze keer in de tijdelijke map %2.</source>
        <translation>Could not create the folder %1, or it is not yours alone, so for now Zandvonk keeps the best times in the temporary folder %2.</translation>
    </message>
    <message>
        <source>De map %1 kon niet worden aangemaakt of is niet alleen van jou, en een tijdelijke map kon ook niet worden aangemaakt. Zandvonk bewaart de beste tijden deze keer in de map %2, waar het is gestart.</source>
        <translation>Could not create the folder %1, or it is not yours alone, and no temporary folder could be made either, so for now Zandvonk keeps the best times in %2, the folder it was started in.</translation>
    </message>
    <message>
        <source>&amp;Passend op het scherm</source>
        <translation>&amp;Fit the screen</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Zelfde veld &amp;opnieuw</source>
        <translation>Same board &amp;again</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Show a &amp;hint</translation>
    </message>
    <message>
        <source>Terug&amp;blik...</source>
        <translation>&amp;Look back...</translation>
    </message>
    <message>
        <source>&amp;Beeld</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Kansen tonen</source>
        <translation>Show the &amp;odds</translation>
    </message>
    <message>
        <source>&amp;Grootte</source>
        <translation>&amp;Size</translation>
    </message>
    <message>
        <source>Terugblik</source>
        <translation>Look back</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TInfoForm</name>
    <message>
        <source>versie 2007.0</source>
        <translation>Version 2007.0</translation>
    </message>
    <message>
        <source>Gemaakt door het Zandvonk-team</source>
        <translation>Made by the Zandvonk team</translation>
    </message>
    <message>
        <source>Copyright © 2026 het Zandvonk-team. MIT-licentie:</source>
        <translation>Copyright © 2026 the Zandvonk team. MIT License:</translation>
    </message>
    <message>
        <source>iedereen mag dit programma vrij gebruiken, kopiëren,</source>
        <translation>Anyone may use, copy, modify and distribute this</translation>
    </message>
    <message>
        <source>wijzigen en verspreiden, als deze copyrightregel en deze</source>
        <translation>program free of charge, as long as this copyright notice</translation>
    </message>
    <message>
        <source>toestemming in elke kopie staan. Zonder enige garantie;</source>
        <translation>and this permission notice appear in every copy. It comes</translation>
    </message>
    <message>
        <source>de makers zijn niet aansprakelijk voor schade.</source>
        <translation>with no warranty; the authors are not liable for damages.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>About Zandvonk</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TScoresForm</name>
    <message>
        <source>Beste tijden</source>
        <translation>Best times</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Beginwaarden scores</source>
        <translation>Reset best times</translation>
    </message>
    <message>
        <source>%1 sec.</source>
        <translation>%1 sec.</translation>
    </message>
    <message>
        <source>Beste tijden (zonder gokken)</source>
        <translation>Best times (no guessing)</translation>
    </message>
    <message>
        <source>%1, nieuw</source>
        <translation>%1, new</translation>
    </message>
</context>
<context>
    <name>Thelpform</name>
    <message>
        <source>Zandvonk Hulp</source>
        <translation>Zandvonk Help</translation>
    </message>
    <message>
        <source>Onder sommige vakjes ligt een mijn. Als je met de muis op zo&apos;n vakje klikt
ontploft de mijn en heb je het spel verloren.
Het is de bedoeling om alle vakjes op te sporen waar geen mijn onder ligt.
Een handige manier om dit te doen is alle vakjes te zoeken waar wel een mijn
onder ligt.
Als je hebt geklikt (met de linkerknop) op een vakje zonder mijn verschijnt daar
een getal.
Dit getal geeft aan hoeveel mijnen er onder de aangrenzende vakjes
verborgen zitten.
Links bovenin kun je zien hoeveel mijnen er nog opgespoord moeten worden,
rechts bovenin zie je de tijd lopen die je al hebt gebruikt.
Hoe sneller je op alle vakjes zonder mijn hebt geklikt, hoe hoger je plaats
bij de beste scores!
Onder &apos;Statistieken...&apos; in het menu Spel zie je hoeveel spelletjes je hebt
gespeeld en gewonnen, hoe lang je reeksen van gewonnen spelletjes zijn en hoeveel
tijd je gemiddeld nodig had om te winnen, apart voor gewone spelletjes en voor
spelletjes zonder gokken.</source>
        <translation>Some of the cells hide a mine. Click one of those with the mouse and
the mine goes off: you have lost the game.
The aim is to uncover every cell that has no mine under it.
A handy way to do that is to work out which cells do hide a mine.
When you click a cell without a mine (with the left button), a number
appears on it.
That number tells you how many mines are hidden in the cells next
to it.
At the top left you can see how many mines are still to be found, and
at the top right how long you have been playing.
The faster you uncover every safe cell, the higher you rank among
the best times!
&apos;Statistics...&apos; in the Game menu shows how many games you have
played and won, how long your winning streaks are and how long you
take to win on average, separately for normal games and for games
with no guessing.</translation>
    </message>
    <message>
        <source>Het vakje linksboven is altijd veilig.
Vaak zul je op een bepaald moment moeten gokken. Kijk op zo&apos;n moment vooral
(in de linkerbovenhoek) naar het aantal mijnen dat zich nog bevindt onder de
blanco vakjes: de kans is groot dat je hier nog informatie uit kunt halen.
Als je dan toch echt moet gokken, is het handig om je kansen te berekenen:
drie vakjes waar, zo te zien, nog twee mijnen liggen geven een kans van
twee-derde dat je verliest, terwijl twee vakjes waaronder nog één mijn
verdeeld moet worden een kleinere kans bieden om fout te gokken (50 %).
Als je niet zeker weet welke vakjes aan elkaar grenzen, kun je daar door de
linker- en rechtermuisknop gelijktijdig ingedrukt te houden achter komen:
de aangrenzende vakjes zien er vlakker uit dan de overige.
Dit kun je ook gebruiken bij blanco vakjes; zorg er dan wel voor dat je eerst
de linkerknop en dan pas de rechterknop loslaat, om te voorkomen dat je op het
vakje gaat staan.
Wil je nooit hoeven gokken, zet dan in het menu Spel &apos;Zonder gokken&apos; aan. Je
krijgt dan alleen velden die je, te beginnen bij het vakje linksboven, helemaal
door nadenken kunt oplossen. Zulke spelletjes hebben een eigen lijst met beste
tijden. Zet je &apos;Zonder gokken&apos; aan of uit, dan begint er een nieuw spelletje.</source>
        <translation>The cell in the top left corner is always safe.
Sooner or later you will often have to guess. When it comes to that,
look first at the number of mines still hidden under the covered cells
(in the top left corner): chances are it can still tell you something.
If you really do have to guess, it pays to work out your odds:
three cells that seem to hide two mines between them give you a
two-in-three chance of losing, whereas two cells that share one mine
give you a smaller chance of guessing wrong (50%).
If you are not sure which cells border on each other, hold down the
left and right mouse buttons together: the neighbouring cells look
flatter than the rest.
This works on covered cells too; just make sure you let go of the left
button first and only then the right one, or you will open the cell.
If you never want to have to guess, switch on &apos;No guessing&apos; in the
Game menu. You then only get fields you can solve all the way by
reasoning, starting from the cell in the top left corner. These games
keep a list of best times of their own. Switching &apos;No guessing&apos; on or
off starts a new game.</translation>
    </message>
    <message>
        <source>doel van het spel</source>
        <translation>Aim of the game</translation>
    </message>
    <message>
        <source>het spel spelen</source>
        <translation>Playing the game</translation>
    </message>
    <message>
        <source>tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>technische informatie</source>
        <translation>Technical information</translation>
    </message>
    <message>
        <source>
Een schermlezer noemt bij elk vakje het nummer, wat het laat zien en
welke vakjes eraan grenzen. De tellers en het gezichtje worden ook
voorgelezen, en het einde van het spel wordt gemeld.</source>
        <translation>
A screen reader reads out each cell&apos;s number, what it shows and which
cells border on it. It reads out the counters and the face too, and
tells you when the game is over.</translation>
    </message>
    <message>
        <source>Dit programma is geschikt voor Linux, op een bureaublad met X11 of Wayland.

Het spel bewaart alles in drie files: &apos;zandvonk.cfg&apos; met de beste tijden en
drie kant-en-klare mijnenvelden, &apos;zandvonk-zondergokken.cfg&apos; met de stand van
&apos;Zonder gokken&apos; en de beste tijden zonder gokken, en &apos;zandvonk-statistieken.cfg&apos;
met de statistieken. Gestart vanuit het menu of met de opdracht &apos;zandvonk&apos;
staan ze in de map &apos;~/.local/share/zandvonk&apos;. Wil je ze in een andere map,
start dan in die map het spel zelf: &apos;/usr/lib/games/zandvonk/zandvonk&apos;.
Ontbreekt &apos;zandvonk.cfg&apos;, dan maakt het spel een nieuwe aan, zonder de scorelijst
en zonder de reservevoorraad mijnenvelden (het spel start dan wat langzamer).
Wil je helemaal opnieuw beginnen, sluit dan eerst het spel af, want een spel
dat nog loopt schrijft ze terug, en gooi daarna een of meer van de files weg.

Installeren: bouw uit de broncode het pakket met &apos;make deb&apos; en installeer het
met &apos;sudo apt install ./build-run/zandvonk_*.deb&apos;, of bouw en start het spel
met &apos;make run&apos;. Verwijderen: verwijder het pakket &apos;zandvonk&apos;. De files in de
map &apos;~/.local/share/zandvonk&apos; blijven dan staan; gooi ze weg als je ze
niet meer nodig hebt.</source>
        <translation>This program runs on Linux, on an X11 or Wayland desktop.

The game keeps everything in three files. &apos;zandvonk.cfg&apos; holds the best
times and three ready-made minefields; &apos;zandvonk-zondergokken.cfg&apos;
holds the setting of &apos;No guessing&apos; and the best times without
guessing; &apos;zandvonk-statistieken.cfg&apos; holds the statistics.
Started from the menu or with the command &apos;zandvonk&apos;, the
game keeps them in the folder &apos;~/.local/share/zandvonk&apos;. To keep
them elsewhere, start the game itself in that folder:
&apos;/usr/lib/games/zandvonk/zandvonk&apos;. If &apos;zandvonk.cfg&apos; is missing,
a new one is made, without best times or reserve minefields, so
the game starts more slowly. To start all over again, first close
the game (a running game writes its files back when it closes),
then simply delete one or more of the files.

Installing: build the package from the source code with &apos;make deb&apos;
and install it with &apos;sudo apt install ./build-run/zandvonk_*.deb&apos;,
or build and start the game with &apos;make run&apos;. Removing: remove
the package &apos;zandvonk&apos;. The files in &apos;~/.local/share/zandvonk&apos;
stay behind; delete them if you no longer need them.</translation>
    </message>
    <message>
        <source>Als je denkt dat er onder een bepaald vakje een mijn ligt, klik dan met de
rechtermuisknop op dat vakje: de mijn zal met een vlaggetje worden aangegeven.
Ook wordt het aantal mijnen dat nog gemarkeerd moet worden, met één verminderd;
dit kun je in de linkerbovenhoek zien. (Dit gebeurt allemaal óók wanneer je je
hebt vergist en er toch geen mijn ligt!)
Klik je met de linkerknop op een blanco vakje, dan kunnen er verschillende
dingen gebeuren:
als er een mijn ligt, dan heb je jezelf opgeblazen en is het spel voorbij;
is het een veilig vakje, dan komt er een getal te staan dat voorstelt hoeveel
mijnen er in totaal in de aangrenzende vakjes te vinden zijn. Dit is de
informatie die je moet gebruiken om uit te maken waar de mijnen liggen.
Een vakje waar helemaal geen mijn aan grenst wordt blanco weergegeven; omdat
wel duidelijk is dat alle vakjes eromheen veilig zijn, opent het programma die
vakjes alvast.
Als je bij een bepaald vakje wilt aangeven dat er misschien een mijn ligt,
klik je twee keer achter elkaar met rechts: na de eerste keer verschijnt het
vlaggetje, na de tweede keer een vraagteken. Klik nog een keer met rechts
om het vakje weer blanco te maken, klik links als je denkt dat het vakje
veilig is.
Een hulpmiddel om het spel sneller te spelen is het gelijktijdig vasthouden
van de linker- en rechtermuisknop op een veilig vakje waarvan je ook de
aangrenzende mijnen al met vlaggetjes hebt aangegeven: alle blanco vakjes die
aan het veilige vakje grenzen worden dan in één keer geopend. Dit betekent wel
dat als je je had vergist met de vlaggetjes, je het spel verliest.
Je kunt te allen tijde een nieuw spelletje beginnen door op de knop met het
gezichtje te klikken, of via het menu of de toets F2.
Je kunt ook met het toetsenbord spelen. Eén vakje van het veld heeft steeds de
focus; zodra je een toets gebruikt, staat er een ring om dat vakje.
Met de pijltjestoetsen ga je naar het aangrenzende vakje dat het meest in de
richting van de pijl ligt, met Home naar het veilige vakje linksboven.
Met de spatiebalk of Enter open je het vakje met de focus; is dat vakje al
open, dan worden de vakjes eromheen geopend, net als met beide muisknoppen.
Met F zet je er een vlaggetje op, dan een vraagteken, en daarna is het vakje
weer blanco, net als met de rechtermuisknop. F1 opent deze hulp en Esc sluit
een venster.
Een schermlezer zegt na elke toets wat die deed. Met M hoor je hoeveel mijnen
er nog over zijn, met T hoe lang je al speelt en met B de buren van het vakje
met de focus, met wat elk ervan laat zien.
Moet je even weg? Kies dan &apos;Pauze&apos; in het menu Spel, of druk op P of op de
toets Pause: de klok staat stil en het veld wordt verborgen. Ook als je het
venster minimaliseert, wordt het spel gepauzeerd, en haal je het venster
terug, dan blijft het gepauzeerd. Verder spelen doe je weer met P, met Pause
of met &apos;Pauze&apos; in het menu, of met een klik met de linkerknop op het veld.
Wil je beter worden? Kies dan &apos;Hint&apos; in het menu Spel, of druk op H: de ring
gaat naar een vakje dat zeker veilig is, en onder het veld staat waarom, met de
vakjes waarvan de getallen het laten zien. Is geen vakje zeker, dan wijst de
hint het vakje met de kleinste kans op een mijn aan, met die kans erbij.
Met &apos;Kansen tonen&apos; in het menu Beeld, of met K, zie je op elk blanco vakje de
kans op een mijn in procenten, precies uitgerekend uit de getallen die je ziet
en het aantal mijnen; een schermlezer noemt die kans bij het vakje.
Na een verloren spel laat &apos;Terugblik&apos; in het menu Spel de zetten zien die een
gok waren, met hun kans en het veiligste vakje van dat moment, en of het veld
zonder gokken te winnen was. Met &apos;Zelfde veld opnieuw&apos; speel je hetzelfde veld
met dezelfde mijnen nog eens. Een spel waarin je een hint, de kansen of de
terugblik hebt gebruikt, komt niet bij de beste tijden; een herhaald veld komt
ook niet in de statistieken. Met &apos;Grootte&apos; in het menu Beeld maak je het
venster groter; het spel onthoudt dat, en ook of de kansen te zien zijn.</source>
        <translation>If you think a cell hides a mine, click it with the right mouse button:
a flag marks the mine.
The mine counter in the top left corner also goes down by one. (All
of this happens even when you are wrong and there is no mine there!)
When you click a covered cell with the left button, one of two things
happens:
if there is a mine under it, you have blown yourself up and the game
is over;
if the cell is safe, a number appears on it: the number of mines in
all the cells next to it. This is the information you use to work out
where the mines are.
A cell with no mines next to it at all is shown empty; since all the
cells around it are clearly safe, the game opens them for you straight
away.
If you only suspect that a cell hides a mine, right-click it twice: the
first click puts a flag on it, the second a question mark. Right-click
it once more to take the mark off again, or left-click it if you think
the cell is safe.
To play faster, hold down the left and right mouse buttons together on
an opened cell whose neighbouring mines you have all flagged: every
covered cell next to it opens at once. If one of your flags was wrong,
though, you lose the game.
You can start a new game at any time by clicking the face button, from
the menu, or with F2.
You can also play with the keyboard. One cell of the field always has
the focus; as soon as you press one of the keys, a ring shows around it.
The arrow keys move the focus to the neighbouring cell that lies most
nearly in the direction of the arrow; Home moves it to the safe cell in
the top left corner.
Space or Enter opens the cell with the focus; if it is open already,
the cells around it open, just as with both mouse buttons.
F puts a flag on it, then a question mark, and then takes the mark off
again, just as the right mouse button does. F1 opens this help, and
Esc closes a window.
A screen reader says what each key did. M tells how many mines are
left, T how long you have been playing, and B the neighbours of the
focus cell with what each of them shows.
Need a break? Choose &apos;Pause&apos; in the Game menu, or press P or the
Pause key: the clock stops and the field is hidden. Minimising the
window pauses the game too, and the game stays paused when you
bring the window back. To play on, press P or Pause again, choose
&apos;Pause&apos; in the menu again, or click the field with the left button.
Want to get better? Choose &apos;Hint&apos; in the Game menu, or press
H: the ring goes to a cell that is certainly safe, and the line under
the field says why, naming the cells whose numbers show it. When no
cell is certain, the hint points at the cell least likely to hide a
mine and tells its chance.
&apos;Show the odds&apos; in the View menu, or K, shows on every covered
cell its chance of a mine in per cent, worked out exactly from the
numbers you see and the number of mines; a screen reader tells the
chance with the cell.
After a lost game, &apos;Look back&apos; in the Game menu lists the moves
that were a guess, with their chance and the safest cell at that
moment, and whether the board could be won without guessing.
&apos;Same board again&apos; plays the same board with the same mines once
more. A game in which you used a hint, the odds or the look back
never enters the best times; a repeated board does not count in the
statistics either. &apos;Size&apos; in the View menu makes the window
larger; the game remembers it, and whether the odds are shown.</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>%1 kon niet worden bewaard: %2</source>
        <translation>%1 could not be saved: %2</translation>
    </message>
    <message>
        <source>De opslag van de browser is vol: %1 is niet bewaard. Het spel gaat door.</source>
        <translation>The browser&apos;s storage is full: %1 was not saved. The game goes on.</translation>
    </message>
    <message>
        <source>De browser staat Zandvonk niet toe iets te bewaren: de tijden en statistieken blijven maar tot deze pagina sluit.</source>
        <translation>The browser does not let Zandvonk keep anything: the times and statistics last only until this page closes.</translation>
    </message>
    <message>
        <source>%1 is geen bestand van Zandvonk en is niet geladen.</source>
        <translation>%1 is not a Zandvonk file and was not loaded.</translation>
    </message>
    <message>
        <source>Bestanden &amp;downloaden</source>
        <translation>&amp;Download files</translation>
    </message>
    <message>
        <source>Bestanden &amp;laden...</source>
        <translation>&amp;Load files...</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
