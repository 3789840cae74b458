// The sample card maker: writes the cards of the sample card folder with the
// program's own card code. For each game it writes the card file into the
// folder of the game's main material, the export record beside it, and at
// the end the game database Daten/Spieledatenbank.TXT: a header record that
// names the columns, then the record of each card in the order of the card
// numbers.
//
//   beispielkarten [CARD_FOLDER]   (default: the sample folder of the source tree)
//
// Before writing anything the games are checked: texts that the card files
// cannot hold, marks that contradict each other or the player count, and the
// breadth the sample is meant to show (every kind of game, every mark).

#include "card/Auswahlregeln.h"
#include "card/Dateinamen.h"
#include "card/Karteikartensatz.h"
#include "games/Datensatz.h"
#include "platform/seqfile.h"
#include "platform/vberror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <climits>
#include <cstdio>

namespace {

// Kinds of game (intSpieleart).
enum Spieleart {
  // Kinds run from 1 to 7, the range that PruefenSpiele accepts; 0 would be no kind.
  Bewegung = 1,
  Geschicklichkeit,
  Konzentration,
  Kennenlernen,
  Quiz,
  Gelaende,
  Sonstige,
};

// Rows of the pictogram selectors; 0 is no choice.
enum Form {
  // Rows start at 1 because 0 is no choice. KeineForm is a row of its own, 9, so it counts as a
  // first choice where 0 would not.
  Gruppenwettkampf = 1,
  Einzelwettkampf,
  GegenueberSitzend,
  GegenueberStehend,
  KreisSitzend,
  KreisStehend,
  VorAnderen,
  AmTisch,
  KeineForm,
};
// Whether a time row suits a place row is not set here; PruefenSpiele asks ZeitlisteFuer for each
// game.
enum Ort { Haus = 1, Dorf, Wald, Wiese, Wasser, Schnee, GrosserRaum };
enum Wann { Tag = 1, Nachts, HellerRaum, DunklerRaum, VerbundeneAugen };
// Eight rows; both character fields of a game take values from them.
enum Character { Staffel = 1, Ausscheidung, Ruhig, Ansteigend, Lebhaft, Lustig, Laut, Spannend };

// Rows of the player count; -1 is a count typed in by hand.
enum Spielerzahl { Ab4 = 1, Ab6, Ab8, Ab8Ab4, Ab10, Ab20, Bis10, Bis20, Eigene = -1 };

// Indexed by the player-count row: element 0 is the empty text for no choice, and Ab8Ab4 (4) gives
// "ab 8 Spieler  (ab 4 Spieler)". Eigene (-1) never indexes this array, because Kartensatz then
// takes the typed text.
const char* const kSpielerzahlText[] = {
    "",       "ab 4 Spieler",   "ab 6 Spieler",   "ab 8 Spieler", "ab 8 Spieler  (ab 4 Spieler)",
    "ab 10 Spieler", "ab 20 Spieler", "bis 10 Spieler", "bis 20 Spieler",
};

// Participation (alle, viele, wenige, einzelne) and group size (bis 5,
// 6-10, 11-20, ab 21) are four groups each: element 2g is the full mark of
// group g, element 2g-1 its conditional mark.
enum Gruppe { Alle = 1, Viele, Wenige, Einzelne };
// The group sizes 1 to 4 are also the indices into kGruppengroesse.
enum Groesse { Bis5 = 1, Sechs10, Elf20, Ab21 };
// Group g occupies elements 2g-1 and 2g. Alle (1) gives 1 and 2, and Einzelne (4) gives 7 and 8,
// so marks run from 1 to 8, and (m + 1) / 2 gives the group back from either mark.
constexpr int voll(int g) { return 2 * g; }
constexpr int bedingt(int g) { return 2 * g - 1; }

// One game as the table writes it; 0 in a choice field means not chosen. Kartensatz copies it into
// a Karteikartensatz.
struct Spiel {
  QString titel;
  int art = 0;
  QList<int> material;  // material categories, the first one the main material
  QList<int> kategorien;
  // A second choice left out stays 0; PruefenSpiele requires every first choice and a second that
  // differs from the first.
  int form1 = 0, form2 = 0, ort1 = 0, ort2 = 0, wann1 = 0, wann2 = 0, char1 = 0, char2 = 0;
  int spielerzahl = 0;
  QString eigeneSpielerzahl = {};  // the typed count, with Eigene
  // beteiligung and anzahl hold mark numbers as voll() and bedingt() give them; spezial holds
  // plain element numbers, 1 or 2 in the table.
  QList<int> beteiligung = {}, anzahl = {}, spezial = {};
  QString materialtext;
  // Kartensatz joins the paragraphs with CR LF.
  QStringList regel;  // paragraphs
};

// The games, each folder's games in the order of their numbers.
QList<Spiel> Spiele() {
  // The designated initializers must follow Spiel's member order, and fields left out keep their
  // defaults. Card numbers follow this order within each main material: Luftballontanz (material
  // 1) becomes "M 01-01" and Ballonstampfen "M 01-02".
  return {
      {.titel = "Luftballontanz",
       .art = Bewegung,
       .material = {1},
       .kategorien = {4},
       .form1 = KeineForm,
       .ort1 = Haus,
       .ort2 = GrosserRaum,
       .wann1 = HellerRaum,
       .char1 = Lustig,
       .char2 = Ausscheidung,
       .spielerzahl = Ab8,
       .beteiligung = {voll(Alle)},
       .anzahl = {voll(Sechs10), voll(Elf20), bedingt(Ab21)},
       .materialtext = "pro Paar 1 aufgeblasener Luftballon, Musik",
       .regel = {"Je zwei Spieler bilden ein Paar und klemmen einen Luftballon zwischen ihre Stirnen. Die Hände "
                 "bleiben auf dem Rücken.",
                 "Sobald die Musik spielt, tanzen alle Paare durch den Raum. Der Spielleiter wechselt ab und zu den "
                 "Tanz: langsamer Walzer, wilde Polka, Tanzen auf einem Bein.",
                 "Fällt ein Ballon herunter oder platzt er, scheidet das Paar aus. Das Paar, das zuletzt übrig "
                 "bleibt, hat gewonnen."}},
      {.titel = "Ballonstampfen",
       .art = Bewegung,
       .material = {1, 14},
       .kategorien = {1},
       .form1 = Einzelwettkampf,
       .ort1 = Wiese,
       .ort2 = GrosserRaum,
       .wann1 = Tag,
       .wann2 = HellerRaum,
       .char1 = Laut,
       .char2 = Lebhaft,
       .spielerzahl = Ab6,
       .beteiligung = {voll(Alle)},
       .anzahl = {voll(Sechs10), bedingt(Elf20)},
       .spezial = {1},
       .materialtext = "pro Spieler 1 Luftballon und 50 cm Schnur",
       .regel = {"Jeder Spieler bindet sich einen aufgeblasenen Luftballon mit der Schnur an den linken Knöchel.",
                 "Auf ein Zeichen versuchen alle, die Ballons der anderen zu zertreten und dabei den eigenen zu "
                 "schützen. Wer keinen heilen Ballon mehr hat, verlässt das Spielfeld.",
                 "Sieger ist, wessen Ballon als letzter übrig bleibt. Vorher das Spielfeld begrenzen und Stühle und "
                 "Tische beiseiteräumen. Geschubst wird nicht!"}},
      {.titel = "Pusteball am Tisch",
       .art = Geschicklichkeit,
       .material = {2},
       .kategorien = {4},
       .form1 = AmTisch,
       .form2 = GegenueberSitzend,
       .ort1 = Haus,
       .wann1 = HellerRaum,
       .char1 = Lustig,
       .char2 = Laut,
       .spielerzahl = Ab4,
       .beteiligung = {voll(Alle)},
       .anzahl = {voll(Bis5), bedingt(Sechs10)},
       .materialtext = "1 Tischtennisball, 1 langer Tisch",
       .regel = {"Zwei Mannschaften sitzen sich an einem langen Tisch gegenüber, die Hände unter dem Tisch. In der "
                 "Mitte liegt ein Tischtennisball.",
                 "Auf ein Zeichen pusten alle los. Jede Mannschaft versucht, den Ball über die Tischkante der "
                 "Gegner zu blasen. Fällt er dort herunter, gibt es einen Punkt.",
                 "Wer den Ball mit der Hand oder dem Kinn berührt, verschenkt einen Punkt an die andere Seite."}},
      {.titel = "Zeitungsstaffel",
       .art = Bewegung,
       .material = {3},
       .kategorien = {4},
       .form1 = Gruppenwettkampf,
       .ort1 = Wiese,
       .ort2 = GrosserRaum,
       .wann1 = Tag,
       .char1 = Staffel,
       .char2 = Lebhaft,
       .spielerzahl = Ab8,
       .beteiligung = {bedingt(Alle)},
       .anzahl = {voll(Elf20), bedingt(Ab21)},
       .materialtext = "pro Mannschaft 2 Doppelseiten Zeitung",
       .regel = {"Die Mannschaften stellen sich hinter einer Startlinie auf. Der erste Spieler jeder Mannschaft "
                 "bekommt zwei Zeitungsblätter.",
                 "Er darf nur auf Zeitung treten: Er legt ein Blatt vor sich, tritt darauf, legt das zweite davor, "
                 "steigt hinüber, holt das erste nach vorn und so weiter bis zur Wendemarke und zurück.",
                 "Dann übergibt er die Zeitungen dem Nächsten. Wer den Boden berührt, geht drei Schritte zurück. "
                 "Die Mannschaft, die zuerst fertig ist, gewinnt."}},
      {.titel = "Schlagzeilenrätsel",
       .art = Quiz,
       .material = {3, 11},
       .kategorien = {4},
       .form1 = GegenueberSitzend,
       .ort1 = Haus,
       .wann1 = HellerRaum,
       .char1 = Ruhig,
       .char2 = Spannend,
       .spielerzahl = Ab6,
       .beteiligung = {voll(Viele)},
       .anzahl = {voll(Sechs10), voll(Elf20)},
       .materialtext = "einige Tageszeitungen, Schere, Papier und Stifte",
       .regel = {"Der Spielleiter schneidet vorher Überschriften aus Zeitungen aus und deckt in jeder ein oder zwei "
                 "Wörter ab.",
                 "Zwei Gruppen sitzen sich gegenüber. Der Spielleiter liest eine Schlagzeile mit Lücke vor, die "
                 "Gruppen beraten leise und schreiben ihren Vorschlag auf einen Zettel.",
                 "Das richtige Wort bringt zwei Punkte. Einen Punkt gibt es für den witzigsten Vorschlag, über den "
                 "beide Gruppen gemeinsam abstimmen."}},
      {.titel = "Bierdeckelturm",
       .art = Geschicklichkeit,
       .material = {4},
       .kategorien = {2},
       .form1 = AmTisch,
       .ort1 = Haus,
       .wann1 = HellerRaum,
       .char1 = Spannend,
       .char2 = Ansteigend,
       .spielerzahl = Bis10,
       .beteiligung = {voll(Einzelne)},
       .anzahl = {voll(Bis5), voll(Sechs10)},
       .materialtext = "etwa 50 Bierdeckel",
       .regel = {"Die Spieler sitzen um einen Tisch. Reihum setzt jeder einen Bierdeckel auf den gemeinsamen Turm: "
                 "zwei Deckel hochkant gegeneinander gelehnt, darüber einer flach, und so Stockwerk für Stockwerk.",
                 "Wer den Turm zum Einsturz bringt, bekommt alle heruntergefallenen Deckel. Wer am Ende die "
                 "wenigsten Deckel hat, gewinnt."}},
      {.titel = "Zahlenjagd",
       .art = Sonstige,
       .material = {5, 11},
       .kategorien = {2},
       .form1 = AmTisch,
       .ort1 = Haus,
       .wann1 = HellerRaum,
       .char1 = Spannend,
       .char2 = Lustig,
       .spielerzahl = Ab4,
       .beteiligung = {voll(Alle)},
       .anzahl = {voll(Bis5), bedingt(Sechs10)},
       .materialtext = "5 Würfel, 1 Würfelbecher, Papier und Stift",
       .regel = {"Jeder Spieler schreibt die Zahlen 1 bis 6 auf seinen Zettel. Reihum wird mit fünf Würfeln "
                 "gewürfelt.",
                 "Wer an der Reihe ist, darf bis zu dreimal würfeln und nach jedem Wurf Würfel beiseitelegen. Hat er "
                 "am Ende mindestens drei gleiche Augenzahlen, streicht er diese Zahl auf seinem Zettel, bei vier "
                 "oder fünf gleichen zusätzlich eine beliebige.",
                 "Dann ist der linke Nachbar an der Reihe. Wer als Erster alle sechs Zahlen gestrichen hat, ruft "
                 "Zahlenjagd und gewinnt die Runde."}},
      {.titel = "Schokoladenessen",
       .art = Sonstige,
       .material = {5, 14},
       .kategorien = {2},
       .form1 = AmTisch,
       .form2 = KreisSitzend,
       .ort1 = Haus,
       .wann1 = HellerRaum,
       .char1 = Lustig,
       .char2 = Laut,
       .spielerzahl = Ab8Ab4,
       .beteiligung = {voll(Alle)},
       .anzahl = {bedingt(Bis5), voll(Sechs10)},
       .materialtext = "Würfel, Schokolade, Besteck, Mütze, Schal, Handschuhe",
       .regel = {"Die Spieler sitzen um einen Tisch. In der Mitte liegen eine verpackte Tafel Schokolade, Messer "
                 "und Gabel, Mütze, Schal und Handschuhe. Reihum wird gewürfelt.",
                 "Wer eine Sechs würfelt, zieht Mütze, Schal und Handschuhe an und versucht, die Schokolade mit "
                 "Messer und Gabel auszupacken und Stück für Stück zu essen.",
                 "Die anderen würfeln währenddessen schnell weiter. Sobald der Nächste eine Sechs hat, muss der "
                 "Esser alles ausziehen und abgeben, und der Neue macht weiter, bis die Tafel aufgegessen ist."}},
      {.titel = "Kerzenlauf",
       .art = Geschicklichkeit,
       .material = {6},
       .kategorien = {2},
       .form1 = Gruppenwettkampf,
       .ort1 = GrosserRaum,
       .ort2 = Wiese,
       .wann1 = DunklerRaum,
       .wann2 = Nachts,
       .char1 = Staffel,
       .char2 = Spannend,
       .spielerzahl = Ab8,
       .beteiligung = {bedingt(Alle)},
       .anzahl = {voll(Elf20), bedingt(Sechs10)},
       .spezial = {1},
       .materialtext = "pro Mannschaft 1 Kerze auf einem Teller, Streichhölzer",
       .regel = {"Jede Mannschaft bekommt eine brennende Kerze auf einem Teller. Der Raum wird abgedunkelt, nur "
                 "die Kerzen leuchten.",
                 "Nacheinander trägt jeder Spieler die Kerze bis zur Wendemarke und zurück. Geht sie aus, muss er "
                 "zum Start zurück, sie neu anzünden lassen und von vorn beginnen.",
                 "Nur der Spielleiter zündet mit Streichhölzern an. Einen Eimer Wasser bereitstellen und lange Haare "
                 "zusammenbinden.",
                 "Gewonnen hat die Mannschaft, deren letzter Läufer zuerst mit brennender Kerze ankommt."}},
      {.titel = "Korkenangeln",
       .art = Geschicklichkeit,
       .material = {7, 14},
       .kategorien = {5},
       .form1 = VorAnderen,
       .form2 = Einzelwettkampf,
       .ort1 = Wiese,
       .ort2 = Wasser,
       .wann1 = Tag,
       .char1 = Spannend,
       .char2 = Lustig,
       .spielerzahl = Ab6,
       .beteiligung = {bedingt(Einzelne)},
       .anzahl = {voll(Sechs10), bedingt(Elf20)},
       .spezial = {2},
       .materialtext = "20 Korken mit Schrauböse, 1 Wanne Wasser, 2 Angeln",
       .regel = {"In eine Wanne mit Wasser kommen etwa zwanzig Korken, in die der Spielleiter vorher kleine "
                 "Schrauben mit Öse gedreht hat. Korken mit rotem Punkt zählen doppelt.",
                 "Zwei Spieler treten vor der Gruppe gegeneinander an, jeder mit einer Angel aus Stock, Schnur und "
                 "einem gebogenen Drahthaken. Wer in einer Minute mehr Korken herausfischt, gewinnt die Runde und "
                 "fordert den nächsten Gegner heraus.",
                 "Die Zuschauer zählen laut die Sekunden mit."}},
      {.titel = "Knopf-Schnippen",
       .art = Geschicklichkeit,
       .material = {8, 11},
       .kategorien = {4},
       .form1 = AmTisch,
       .form2 = Gruppenwettkampf,
       .ort1 = Haus,
       .wann1 = HellerRaum,
       .char1 = Ruhig,
       .char2 = Spannend,
       .spielerzahl = Ab4,
       .beteiligung = {voll(Alle)},
       .anzahl = {voll(Bis5)},
       .materialtext = "pro Spieler 3 kleine und 1 großer Knopf, Kreide",
       .regel = {"Auf den Tisch wird eine Zielscheibe mit drei Ringen gemalt oder gelegt. Die Spieler sitzen in "
                 "zwei Gruppen an den Schmalseiten.",
                 "Reihum schnippt jeder einen kleinen Knopf, indem er mit dem großen Knopf auf dessen Rand drückt, so "
                 "dass er springt und rutscht. Der innere Ring zählt drei Punkte, der mittlere zwei, der äußere "
                 "einen.",
                 "Man darf die Knöpfe der anderen Gruppe aus der Scheibe schießen. Gezählt wird erst, wenn alle "
                 "Knöpfe geschnippt sind."}},
      {.titel = "Knopf, du musst wandern",
       .art = Konzentration,
       .material = {8, 14},
       .kategorien = {3},
       .form1 = KreisSitzend,
       .form2 = KreisStehend,
       .ort1 = Haus,
       .ort2 = Wiese,
       .wann1 = HellerRaum,
       .wann2 = Tag,
       .char1 = Ruhig,
       .char2 = Spannend,
       .spielerzahl = Ab8,
       .beteiligung = {voll(Alle)},
       .anzahl = {voll(Sechs10), voll(Elf20)},
       .materialtext = "1 Knopf auf einer langen, zum Ring geknoteten Schnur",
       .regel = {"Die Spieler sitzen im Kreis und halten eine zum Ring geknotete Schnur mit beiden Händen. Auf der "
                 "Schnur steckt ein Knopf. Ein Spieler steht in der Mitte.",
                 "Alle schieben den Knopf unter ihren Händen heimlich weiter und bewegen die Hände auch, wenn sie ihn "
                 "gar nicht haben. Dazu singen sie: Knopf, Knopf, du musst wandern, von dem einen zu dem andern.",
                 "Der Spieler in der Mitte tippt auf eine Hand. Liegt der Knopf darunter, tauscht er mit diesem "
                 "Spieler den Platz."}},
      {.titel = "Murmelbahn-Wettrollen",
       .art = Sonstige,
       .material = {9, 14},
       .kategorien = {4},
       .form1 = Gruppenwettkampf,
       .form2 = KeineForm,
       .ort1 = Haus,
       .ort2 = Wiese,
       .wann1 = HellerRaum,
       .wann2 = Tag,
       .char1 = Ansteigend,
       .char2 = Spannend,
       .spielerzahl = Ab6,
       .beteiligung = {voll(Alle)},
       .anzahl = {voll(Sechs10), voll(Elf20)},
       .materialtext = "pro Gruppe 3 Murmeln, Papprollen, Kartons, Klebeband",
       .regel = {"Jede Gruppe baut in zwanzig Minuten aus Papprollen, Kartons, Büchern und Klebeband eine "
                 "Murmelbahn, die an der Tischkante beginnt und auf dem Boden endet.",
                 "Dann lassen die Gruppen nacheinander ihre drei Murmeln laufen, und der Spielleiter stoppt die Zeit. "
                 "Es gewinnt die Bahn, auf der eine Murmel am längsten unterwegs ist, ohne herauszufallen.",
                 "Fällt eine Murmel heraus, darf die Gruppe einmal nachbessern. Zum Schluss rollen alle Murmeln "
                 "gleichzeitig um die Wette."}},
      {.titel = "Steine-Weitwurf",
       .art = Bewegung,
       .material = {10},
       .kategorien = {5},
       .form1 = Einzelwettkampf,
       .form2 = VorAnderen,
       .ort1 = Wiese,
       .ort2 = Wasser,
       .wann1 = Tag,
       .char1 = Lebhaft,
       .char2 = Ausscheidung,
       .spielerzahl = Ab4,
       .beteiligung = {bedingt(Wenige)},
       .anzahl = {voll(Sechs10), bedingt(Bis5)},
       .spezial = {1},
       .materialtext = "pro Spieler 3 faustgroße Steine, 1 Seil als Abwurflinie",
       .regel = {"Hinter einer Abwurflinie treten immer zwei Spieler gegeneinander an. Jeder hat drei faustgroße "
                 "Steine und wirft sie nacheinander, so weit er kann.",
                 "Gezählt wird nur der weiteste Wurf. Der Sieger kommt eine Runde weiter, bis im Finale die beiden "
                 "Besten werfen.",
                 "Die Zuschauer stehen hinter der Linie, und niemand holt Steine, bevor der Spielleiter das Feld "
                 "freigibt. Am Bach lässt man die Steine stattdessen flach über das Wasser hüpfen und zählt die "
                 "Sprünge."}},
      {.titel = "Schnitzeljagd im Dorf",
       .art = Gelaende,
       .material = {11, 14},
       .kategorien = {4},
       .form1 = Gruppenwettkampf,
       .ort1 = Dorf,
       .ort2 = Wald,
       .wann1 = Tag,
       .char1 = Spannend,
       .char2 = Lebhaft,
       .spielerzahl = Eigene,
       .eigeneSpielerzahl = "12 bis 30 Spieler",
       .beteiligung = {voll(Alle)},
       .anzahl = {voll(Elf20), voll(Ab21)},
       .spezial = {1, 2},
       .materialtext = "Kreide, Schnipsel, Zettel mit Rätseln, Stifte, ein Schatz",
       .regel = {"Zwei Spieler, die Füchse, laufen mit einer Viertelstunde Vorsprung los. Unterwegs markieren sie "
                 "ihren Weg durch das Dorf mit Kreidepfeilen und Papierschnipseln und verstecken an Kreuzungen Zettel "
                 "mit kleinen Rätseln.",
                 "Die Jäger folgen in Gruppen zu vier bis sechs Spielern. Nur wer das Rätsel löst, erfährt die "
                 "Richtung, zum Beispiel: Wie viele Fenster hat der Kirchturm? Die Zahl sagt, welcher Weg gemeint "
                 "ist.",
                 "Falsche Fährten sind erlaubt, müssen aber nach höchstens fünfzig Metern mit einem Kreuz enden. Am "
                 "Ziel wartet der Schatz.",
                 "Vorher Rückweg und Uhrzeit ausmachen. Straßen nur an sicheren Stellen überqueren und die "
                 "Papierschnipsel hinterher wieder einsammeln!"}},
      {.titel = "Stadt-Land-Fluss",
       .art = Quiz,
       .material = {11, 12},
       .kategorien = {1},
       .form1 = AmTisch,
       .ort1 = Haus,
       .wann1 = HellerRaum,
       .char1 = Ruhig,
       .char2 = Spannend,
       .spielerzahl = Ab4,
       .beteiligung = {voll(Alle)},
       .anzahl = {voll(Bis5), voll(Sechs10)},
       .materialtext = "pro Spieler 1 Blatt und 1 Stift",
       .regel = {"Jeder zeichnet auf sein Blatt Spalten für Stadt, Land, Fluss, Name, Tier und Beruf. Ein Spieler "
                 "sagt leise das Alphabet auf, bis ein anderer Stopp ruft.",
                 "Der Buchstabe, bei dem er gerade war, gilt für diese Runde. Alle schreiben zu jeder Spalte ein Wort "
                 "mit diesem Anfangsbuchstaben. Wer zuerst fertig ist, ruft Stopp, und alle legen die Stifte weg.",
                 "Ein Wort, das sonst keiner hat, bringt zehn Punkte, ein Wort, das mehrere haben, fünf. Wer als "
                 "Einziger in einer Spalte etwas stehen hat, bekommt zwanzig Punkte."}},
      {.titel = "Tierfamilien",
       .art = Kennenlernen,
       .material = {11},
       .kategorien = {7},
       .form1 = KeineForm,
       .form2 = KreisStehend,
       .ort1 = GrosserRaum,
       .ort2 = Wiese,
       .wann1 = VerbundeneAugen,
       .wann2 = Tag,
       .char1 = Laut,
       .char2 = Lustig,
       .spielerzahl = Ab10,
       .beteiligung = {voll(Alle)},
       .anzahl = {voll(Elf20), bedingt(Ab21), bedingt(Sechs10)},
       .materialtext = "1 Zettel pro Spieler mit einem Tiernamen",
       .regel = {"Der Spielleiter schreibt so viele Zettel, wie Spieler da sind: für jede gewünschte Gruppe ein Tier, "
                 "zum Beispiel vier Kühe, vier Esel, vier Hühner und vier Frösche. Jeder zieht heimlich einen Zettel.",
                 "Auf ein Zeichen schließen alle die Augen und machen die Stimme ihres Tieres nach. Mit "
                 "ausgestreckten Armen und kleinen Schritten sucht jeder seine Familie, ohne zu wissen, wer dazu "
                 "gehört.",
                 "Hat sich eine Tierfamilie vollständig gefunden, hocken sich ihre Mitglieder hin. So entstehen "
                 "nebenbei die Gruppen für das nächste Spiel.",
                 "Der Spielleiter passt auf, dass niemand gegen Wände oder Möbel läuft."}},
      {.titel = "Wörter stellen",
       .art = Konzentration,
       .material = {12},
       .kategorien = {4},
       .form1 = Gruppenwettkampf,
       .form2 = GegenueberStehend,
       .ort1 = GrosserRaum,
       .ort2 = Wiese,
       .wann1 = HellerRaum,
       .wann2 = Tag,
       .char1 = Lebhaft,
       .char2 = Spannend,
       .spielerzahl = Ab10,
       .beteiligung = {voll(Viele)},
       .anzahl = {voll(Elf20), bedingt(Sechs10)},
       .materialtext = "2 Sätze großer Buchstabenkarten in zwei Farben",
       .regel = {"Zwei Mannschaften stehen sich gegenüber. Jeder Spieler bekommt eine oder zwei große "
                 "Buchstabenkarten, beide Mannschaften haben dieselben Buchstaben in ihrer Farbe.",
                 "Der Spielleiter ruft ein Wort, zum Beispiel ZELT, HUND oder FEUER. Die Spieler mit den passenden "
                 "Buchstaben laufen nach vorn und stellen sich so nebeneinander, dass das Wort richtig zu lesen ist.",
                 "Die Mannschaft, die zuerst richtig steht, bekommt einen Punkt. Kommt ein Buchstabe doppelt vor, "
                 "muss ein Spieler schnell eine zweite Karte schreiben."}},
      {.titel = "Reise nach Jerusalem",
       .art = Bewegung,
       .material = {13, 14},
       .kategorien = {1},
       .form1 = KreisStehend,
       .ort1 = Haus,
       .ort2 = GrosserRaum,
       .wann1 = HellerRaum,
       .char1 = Ausscheidung,
       .char2 = Lustig,
       .spielerzahl = Ab6,
       .beteiligung = {voll(Alle)},
       .anzahl = {voll(Sechs10), bedingt(Elf20)},
       .materialtext = "1 Stuhl weniger als Spieler, Musik",
       .regel = {"Die Stühle stehen in einer Reihe, abwechselnd mit der Lehne nach links und nach rechts. Es gibt "
                 "einen Stuhl weniger, als Spieler mitspielen.",
                 "Solange die Musik läuft, gehen alle um die Stühle herum. Hört sie auf, setzt sich jeder schnell auf "
                 "einen freien Stuhl. Wer keinen erwischt, scheidet aus, und ein Stuhl wird weggenommen.",
                 "Sieger ist, wer in der letzten Runde den letzten Stuhl ergattert. Ohne Ausscheiden geht es auch: "
                 "Wer keinen Stuhl findet, setzt sich einem anderen auf den Schoß."}},
      {.titel = "Obstsalat",
       .art = Bewegung,
       .material = {13},
       .kategorien = {3},
       .form1 = KreisSitzend,
       .ort1 = Haus,
       .ort2 = GrosserRaum,
       .wann1 = HellerRaum,
       .char1 = Lebhaft,
       .char2 = Lustig,
       .spielerzahl = Ab10,
       .beteiligung = {bedingt(Viele)},
       .anzahl = {voll(Elf20), bedingt(Ab21)},
       .materialtext = "1 Stuhl pro Spieler, einer weniger",
       .regel = {"Alle sitzen im Stuhlkreis, ein Spieler steht ohne Stuhl in der Mitte. Reihum bekommt jeder eine "
                 "Obstsorte: Apfel, Birne, Pflaume, Apfel, Birne, Pflaume und so weiter.",
                 "Der Spieler in der Mitte ruft eine Obstsorte. Alle Spieler dieser Sorte müssen den Platz wechseln, "
                 "und der Rufer versucht, einen freien Stuhl zu ergattern. Wer übrig bleibt, ruft als Nächster.",
                 "Beim Ruf Obstsalat wechseln alle den Platz. Zum Kennenlernen ruft man statt Obst zum Beispiel: "
                 "Alle, die Geschwister haben."}},
      {.titel = "Kim-Spiel",
       .art = Konzentration,
       .material = {14},
       .kategorien = {1},
       .form1 = AmTisch,
       .form2 = KreisSitzend,
       .ort1 = Haus,
       .wann1 = HellerRaum,
       .char1 = Ruhig,
       .char2 = Spannend,
       .spielerzahl = Ab4,
       .beteiligung = {voll(Alle)},
       .anzahl = {voll(Bis5), voll(Sechs10), bedingt(Elf20)},
       .materialtext = "1 Tablett, 1 Tuch, 15 bis 20 kleine Dinge, Papier, Stifte",
       .regel = {"Auf einem Tablett liegen fünfzehn bis zwanzig Gegenstände: Schlüssel, Radiergummi, Löffel, Münze, "
                 "Feder, Streichholzschachtel und was sonst im Haus zu finden ist. Ein Tuch deckt sie zu.",
                 "Der Spielleiter nimmt das Tuch für eine Minute ab. Alle schauen sich die Gegenstände genau an, "
                 "ohne etwas zu sagen oder aufzuschreiben.",
                 "Dann wird das Tablett wieder zugedeckt, und jeder schreibt auf, was er behalten hat. Jeder richtige "
                 "Gegenstand bringt einen Punkt, jeder erfundene kostet einen.",
                 "Abwandlung: Der Spielleiter nimmt heimlich einen Gegenstand weg, und die Spieler müssen sagen, was "
                 "fehlt."}},
      {.titel = "Blinde Kuh",
       .art = Bewegung,
       .material = {14},
       .kategorien = {3},
       .form1 = KreisStehend,
       .ort1 = GrosserRaum,
       .ort2 = Wiese,
       .wann1 = VerbundeneAugen,
       .wann2 = Tag,
       .char1 = Lustig,
       .char2 = Laut,
       .spielerzahl = Ab6,
       .beteiligung = {voll(Alle)},
       .anzahl = {voll(Sechs10), voll(Elf20)},
       .materialtext = "1 Tuch zum Verbinden der Augen",
       .regel = {"Einem Spieler, der blinden Kuh, werden die Augen verbunden. Die anderen drehen ihn dreimal um sich "
                 "selbst und stellen sich in einem großen Kreis auf.",
                 "Die blinde Kuh tastet sich vorwärts und versucht, einen Mitspieler zu fangen. Die anderen necken "
                 "sie und weichen aus, dürfen den Kreis aber nicht verlassen.",
                 "Hat die blinde Kuh jemanden gefangen, muss sie ihn durch Abtasten erraten. Stimmt der Name, wird "
                 "der Gefangene die neue blinde Kuh."}},
      {.titel = "Wer weiß es",
       .art = Quiz,
       .material = {14},
       .kategorien = {5},
       .form1 = VorAnderen,
       .form2 = GegenueberSitzend,
       .ort1 = Haus,
       .wann1 = HellerRaum,
       .char1 = Spannend,
       .char2 = Ansteigend,
       .spielerzahl = Ab8,
       .beteiligung = {voll(Wenige)},
       .anzahl = {voll(Sechs10), voll(Elf20)},
       .spezial = {2},
       .materialtext = "Fragekarten, pro Kandidat 1 Glocke oder 1 Topfdeckel",
       .regel = {"Der Spielleiter bereitet Fragen aus Natur, Sport, Erdkunde und Musik vor, dazu Fragen über die "
                 "eigene Gruppe. Jede Frage steht auf einer Karte, schwierige zählen doppelt.",
                 "Drei Kandidaten sitzen vor der Gruppe, jeder mit einer Glocke. Wer die Antwort weiß, klingelt. Eine "
                 "richtige Antwort bringt Punkte, eine falsche gibt die Frage an die anderen weiter.",
                 "Nach fünf Fragen scheidet der Kandidat mit den wenigsten Punkten aus, und ein Zuschauer nimmt "
                 "seinen Platz ein. Wer zum Schluss die meisten Punkte hat, ist Quizmeister."}},
      {.titel = "Schmugglerspiel",
       .art = Gelaende,
       .material = {14},
       .kategorien = {4},
       .form1 = Gruppenwettkampf,
       .ort1 = Wald,
       .ort2 = Wiese,
       .wann1 = Nachts,
       .char1 = Spannend,
       .char2 = Lebhaft,
       .spielerzahl = Ab20,
       .beteiligung = {voll(Alle)},
       .anzahl = {voll(Ab21), bedingt(Elf20)},
       .spezial = {1, 2},
       .materialtext = "Taschenlampen, Zettel als Schmuggelware, Trillerpfeife",
       .regel = {"Gespielt wird in einem abgegrenzten Waldstück bei Dunkelheit. Die Gruppe teilt sich in Schmuggler "
                 "und Zöllner, etwa drei zu eins.",
                 "Die Schmuggler bringen ihre Ware, Zettel mit einem Wert, vom Versteck auf der einen Seite zum Lager "
                 "auf der anderen. Die Zöllner bewachen mit Taschenlampen das Gelände dazwischen.",
                 "Wer vom Lichtstrahl erfasst und beim Namen gerufen wird, gibt seine Ware ab und läuft zum Versteck "
                 "zurück. Nach einer Stunde wird gezählt: Es gewinnt die Seite mit dem größeren Wert.",
                 "Vorher Grenzen, Treffpunkt und das Pfeifsignal zum Spielende absprechen. Niemand verlässt allein "
                 "das Gelände."}},
      {.titel = "Plumpsack",
       .art = Bewegung,
       .material = {14},
       .kategorien = {6},
       .form1 = KreisSitzend,
       .form2 = KreisStehend,
       .ort1 = Wiese,
       .ort2 = GrosserRaum,
       .wann1 = Tag,
       .wann2 = HellerRaum,
       .char1 = Lebhaft,
       .char2 = Laut,
       .spielerzahl = Ab8,
       .beteiligung = {voll(Wenige)},
       .anzahl = {voll(Elf20), bedingt(Sechs10)},
       .materialtext = "1 geknotetes Tuch",
       .regel = {"Alle sitzen im Kreis mit dem Gesicht zur Mitte. Ein Spieler, der Plumpsack, läuft mit einem "
                 "geknoteten Tuch außen herum. Umdrehen ist verboten.",
                 "Der Plumpsack lässt das Tuch unbemerkt hinter einem Spieler fallen und läuft weiter. Merkt dieser "
                 "es, nimmt er das Tuch und jagt den Plumpsack einmal um den Kreis. Erreicht der Plumpsack die freie "
                 "Lücke, ist der Verfolger der neue Plumpsack.",
                 "Merkt der Spieler nichts, bis der Plumpsack wieder bei ihm ist, bekommt er einen leichten Klaps mit "
                 "dem Tuch und muss in die Mitte, bis ein anderer ihn ablöst."}},
      {.titel = "Stille Post",
       .art = Sonstige,
       .material = {15},
       .kategorien = {2},
       .form1 = KreisSitzend,
       .ort1 = Haus,
       .ort2 = Wiese,
       .wann1 = HellerRaum,
       .wann2 = Tag,
       .char1 = Lustig,
       .char2 = Ruhig,
       .spielerzahl = Ab8,
       .beteiligung = {voll(Alle)},
       .anzahl = {voll(Sechs10), voll(Elf20), bedingt(Ab21)},
       .materialtext = "kein Material",
       .regel = {"Die Spieler sitzen im Kreis. Der erste denkt sich einen Satz aus und flüstert ihn seinem Nachbarn "
                 "ein einziges Mal ins Ohr.",
                 "Jeder gibt weiter, was er verstanden hat, bis der Satz beim letzten Spieler ankommt. Der sagt laut, "
                 "was bei ihm angekommen ist, und der erste verrät den ursprünglichen Satz.",
                 "Am lustigsten wird es mit Sätzen voller ähnlicher Laute, zum Beispiel: Fischers Fritz fischt "
                 "frische Fische."}},
      {.titel = "Namenskette",
       .art = Kennenlernen,
       .material = {15},
       .kategorien = {2},
       .form1 = KreisSitzend,
       .form2 = KreisStehend,
       .ort1 = Haus,
       .ort2 = GrosserRaum,
       .wann1 = HellerRaum,
       .char1 = Ruhig,
       .char2 = Lustig,
       .spielerzahl = Bis20,
       .beteiligung = {voll(Alle)},
       .anzahl = {bedingt(Bis5), voll(Sechs10), voll(Elf20)},
       .materialtext = "kein Material",
       .regel = {"Die Spieler sitzen im Kreis. Der erste nennt seinen Vornamen und etwas, das er mag und das mit "
                 "demselben Buchstaben beginnt: Ich bin Jonas und mag Jonglieren.",
                 "Der Nächste wiederholt alles, was vor ihm gesagt wurde, und hängt sich selbst an: Das ist Jonas, "
                 "der Jonglieren mag, und ich bin Lea und mag Limonade.",
                 "So wächst die Kette reihum. Wer stockt, darf sich helfen lassen. Zum Schluss versucht der "
                 "Spielleiter, alle Namen aufzusagen."}},
      {.titel = "Wer ist der Täter",
       .art = Konzentration,
       .material = {15},
       .kategorien = {8},
       .form1 = KreisSitzend,
       .ort1 = Haus,
       .wann1 = HellerRaum,
       .wann2 = DunklerRaum,
       .char1 = Spannend,
       .char2 = Ruhig,
       .spielerzahl = Ab8,
       .beteiligung = {voll(Alle)},
       .anzahl = {voll(Sechs10), voll(Elf20)},
       .materialtext = "kein Material",
       .regel = {"Alle sitzen im Kreis und schließen die Augen. Der Spielleiter geht außen herum und tippt einem "
                 "Spieler leise auf die Schulter: Er ist der Täter. Dann öffnen alle die Augen.",
                 "Der Täter zwinkert heimlich einem Mitspieler zu. Wer angezwinkert wird, zählt still bis fünf, sinkt "
                 "dann theatralisch zusammen und ist aus dem Spiel.",
                 "Die anderen versuchen, den Täter zu entlarven. Wer einen Verdacht hat, sagt: Ich klage an, und "
                 "nennt einen Namen. Liegt er falsch, scheidet er selbst aus.",
                 "Die Gruppe gewinnt, sobald der Täter erkannt ist. Der Täter gewinnt, wenn außer ihm nur noch zwei "
                 "Spieler übrig sind."}},
  };
}

// The column names of the game database, one for each line of a record.
QStringList Spaltennamen() {
  // Builds 100 names: Nr (1), M0–M15 (16), |1, G0–G8 (9), |2, Art, |3, F0–F9 (10), |4, O0–O7 (8),
  // |5, Z0–Z5 (6), |6, C0–C8 (9), |7, Zahl, |8, B0–B8 (9), |9, A0–A8 (9), |10, P0–P2 (3), three
  // text columns and five "-". main checks the count.
  QStringList n;
  // Appends kopf followed by each number from von to bis inclusive; reihe("P", 0, 2) gives P0, P1,
  // P2.
  auto reihe = [&](const QString& kopf, int von, int bis) {
    for (int k = von; k <= bis; ++k) n << kopf + QString::number(k);
  };
  n << "Nr";
  reihe("M", 0, 15);
  n << "|1";
  reihe("G", 0, 8);
  n << "|2" << "Art" << "|3";
  reihe("F", 0, 9);
  n << "|4";
  reihe("O", 0, 7);
  n << "|5";
  reihe("Z", 0, 5);
  n << "|6";
  reihe("C", 0, 8);
  n << "|7" << "Zahl" << "|8";
  reihe("B", 0, 8);
  n << "|9";
  reihe("A", 0, 8);
  n << "|10";
  reihe("P", 0, 2);
  n << "Titel" << "Material" << "Spielregel";
  // The five "-" entries fill the header up to 100 names, the length each record must match.
  for (int i = 0; i < 5; ++i) n << "-";
  return n;
}

// The lines of the export record that go into the game database: all but
// the four legend lines of the player count (lines 68 to 71).
QStringList Datenbankzeilen(const Karteikartensatz& satz) {
  QStringList z = Exportzeilen(satz);
  z.remove(67, 4);
  return z;
}

// Writes a file whole.
void Schreiben(const QString& pfad, const QByteArray& bytes) {
  // Truncate replaces an existing file whole. A failed open or a short write goes to
  // platform::raiseError with the path; main catches platform::VbError.
  QFile f(pfad);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
    platform::raiseError(platform::err::PathFileAccessError, pfad);
}

// The card record of a game with its number.
Karteikartensatz Kartensatz(const Spiel& s, const QString& nummer) {
  // Each listed category, material and mark number sets its element to 1 in the record's arrays.
  // The output settings below are the same for every card.
  Karteikartensatz k;
  k.strSpielnummer = nummer;
  k.strTitel = s.titel;
  for (int g : s.kategorien) k.arrGruKat[g] = 1;
  for (int m : s.material) k.arrMatKat[m] = 1;
  // The first material names the folder, and main writes the card into the subfolder of that name.
  k.strMaterialname = Materialordner()[s.material.first()];
  k.intSpieleart = s.art;
  k.vHintergrund = true;
  k.intForm1 = s.form1;
  k.intForm2 = s.form2;
  k.intOrt1 = s.ort1;
  k.intOrt2 = s.ort2;
  k.intWann1 = s.wann1;
  k.intWann2 = s.wann2;
  k.intCharacter1 = s.char1;
  k.intCharacter2 = s.char2;
  k.intSpielerzahl = s.spielerzahl;
  // Table text for a row, and the typed text for Eigene: Ab6 gives "ab 6 Spieler", while
  // Schnitzeljagd gives "12 bis 30 Spieler".
  k.strSpielerzahl = s.spielerzahl == Eigene ? s.eigeneSpielerzahl : QString::fromUtf8(kSpielerzahlText[s.spielerzahl]);
  k.strMaterial = s.materialtext;
  // The paragraphs become one text, separated by CR LF.
  k.strSpielregel = s.regel.join(QStringLiteral("\r\n"));
  k.blnA6 = true;
  k.strAusgabegroesse = "36";
  k.blnA4Hoch = true;
  k.blnOben = true;
  for (int b : s.beteiligung) k.arrBeteiligung[b] = 1;
  for (int a : s.anzahl) k.arrAnzahl[a] = 1;
  for (int p : s.spezial) k.arrSpezial[p] = 1;
  return k;
}

// The range of players a player count allows. A group size mark must
// overlap it; for "ab 8 Spieler  (ab 4 Spieler)" a full mark counts from 8,
// a conditional one from the bracketed 4.
struct Spanne {
  // Both ends are inclusive; INT_MAX stands for no upper limit.
  int min, max;
};
// The "ab" rows have no upper end, and the "bis" rows start at 2. voll matters only for Ab8Ab4: a
// full mark counts from 8, a conditional one from 4.
Spanne Spielerspanne(const Spiel& s, bool voll) {
  switch (s.spielerzahl) {
    case Ab4: return {4, INT_MAX};
    case Ab6: return {6, INT_MAX};
    case Ab8: return {8, INT_MAX};
    case Ab8Ab4: return {voll ? 8 : 4, INT_MAX};
    case Ab10: return {10, INT_MAX};
    case Ab20: return {20, INT_MAX};
    case Bis10: return {2, 10};
    case Bis20: return {2, 20};
    // Eigene reads words 0 and 2: "12 bis 30 Spieler" gives {12, 30}. A text not in that shape
    // gives 0 for a missing or non-numeric word, which the check for Eigene then rejects.
    default: {
      const QStringList w = s.eigeneSpielerzahl.split(' ');
      return {w.value(0).toInt(), w.value(2).toInt()};
    }
  }
}
// Indexed by group (1 to 4); element 0 is a placeholder that no mark in 1..8 reaches.
const Spanne kGruppengroesse[] = {{0, 0}, {1, 5}, {6, 10}, {11, 20}, {21, INT_MAX}};

// Gathers every message, so that all problems are printed together before anything is written.
QStringList Fehler;
void pruefe(bool ok, const QString& was) {
  if (!ok) Fehler << was;
}

// Checks each game on its own first, then checks the whole set for breadth: every kind, mark and
// second choice must occur, with minimum counts.
void PruefenSpiele(const QList<Spiel>& spiele) {
  QMap<int, int> arten;
  QSet<int> ordner, kategorien, beteiligung, anzahl, spezial, zweite;
  int langeRegeln = 0, eigeneZahl = 0;
  for (const Spiel& s : spiele) {
    const QString t = s.titel + ": ";
    // The texts include the typed player count and each paragraph of the rules.
    auto texte = QStringList{s.titel, s.materialtext, s.eigeneSpielerzahl} + s.regel;
    for (const QString& x : texte) {
      // A round trip through Windows-1252: a character the code page cannot hold comes back
      // changed, and the comparison fails.
      pruefe(platform::fromCp1252(platform::toCp1252(x)) == x, t + "Zeichen außerhalb von Windows-1252");
      pruefe(!x.contains('"'), t + "Anführungszeichen im Text");
    }
    // Only the title and the material text must be free of ';'; the rules may contain it.
    for (const QString& x : {s.titel, s.materialtext}) pruefe(!x.contains(';'), t + "Semikolon");
    // The title must come through SichererDateiname unchanged and contain none of ?:*<>|, because
    // main builds the card's file name from the number and the title.
    pruefe(SichererDateiname(s.titel) == s.titel && !s.titel.contains(QRegularExpression("[?:*<>|]")),
           t + "Titel taugt nicht als Dateiname");
    // 1 to 7 is the range of Spieleart, Bewegung to Sonstige.
    pruefe(s.art >= 1 && s.art <= 7, t + "Spieleart");
    pruefe(!s.material.isEmpty() && s.material.first() >= 1 && s.material.first() <= 15, t + "Material");
    // Material 15 may only stand alone: {15} passes, {11, 15} fails, and any list without 15
    // passes.
    pruefe(s.material.contains(15) == (s.material.size() == 1 && s.material.first() == 15),
           t + "ohne besonderes Material neben anderem Material");
    // Each group's first choice must be non-zero; KeineForm (9) counts as a choice.
    pruefe(!s.kategorien.isEmpty() && s.form1 && s.ort1 && s.wann1 && s.char1, t + "erste Wahl fehlt");
    // Once the first choices are non-zero, a second choice left at 0 always differs from the
    // first, so only a repeated choice fails here.
    pruefe(s.form1 != s.form2 && s.ort1 != s.ort2 && s.wann1 != s.wann2 && s.char1 != s.char2,
           t + "zweite Wahl gleich der ersten");
    pruefe(!s.regel.isEmpty() && !s.materialtext.isEmpty(), t + "Regel oder Material fehlt");
    // The designer offers the times that fit the place: a stored time the
    // list does not show would open as an empty box.
    pruefe(!Zeitzeilen(ZeitlisteFuer(s.ort1)).value(s.wann1).isEmpty(), t + "erste Zeit passt nicht zum ersten Ort");
    // The second time is checked against the second place's list or, without a second place,
    // against Zeitliste::Alle. A row past the end of the list gives an empty text and fails.
    pruefe(s.wann2 == 0 || !Zeitzeilen(s.ort2 ? ZeitlisteFuer(s.ort2) : Zeitliste::Alle).value(s.wann2).isEmpty(),
           t + "zweite Zeit passt nicht zum zweiten Ort");
    // Showing a card ends on its lowest marked material, which names its folder.
    pruefe(s.material.first() == *std::min_element(s.material.begin(), s.material.end()),
           t + "das Hauptmaterial ist nicht das niedrigste");
    // Participation and group size follow the same rules: at least one mark, each mark in 1..8 and
    // used once.
    for (const QList<int>* marken : {&s.beteiligung, &s.anzahl}) {
      pruefe(!marken->isEmpty(), t + "Beteiligung oder Anzahl fehlt");
      for (int m : *marken) {
        // The group of the mark: 5 or 6 gives group 3.
        const int g = (m + 1) / 2;
        pruefe(m >= 1 && m <= 8 && marken->count(m) == 1, t + "Marke außerhalb 1..8 oder doppelt");
        // A group may carry its full mark or its conditional one, not both: voll(Elf20) together
        // with bedingt(Elf20), that is {6, 5}, fails.
        pruefe(!(marken->contains(voll(g)) && marken->contains(bedingt(g))), t + "volle und bedingte Marke einer Gruppe");
      }
    }
    // An even mark is a full one. For Schokoladenessen (Ab8Ab4), bedingt(Bis5) = 1 compares {4,
    // INT_MAX} with {1, 5}: 4 ≤ 5, so it overlaps. As a full mark, {8, INT_MAX} would fail,
    // because 8 > 5.
    for (int m : s.anzahl) {
      const Spanne sp = Spielerspanne(s, m % 2 == 0), gr = kGruppengroesse[(m + 1) / 2];
      pruefe(sp.min <= gr.max && gr.min <= sp.max, t + "Gruppengröße passt nicht zur Spielerzahl");
    }
    // A typed count must give a positive, ordered range, as in 12..30.
    if (s.spielerzahl == Eigene) {
      ++eigeneZahl;
      const Spanne sp = Spielerspanne(s, true);
      pruefe(sp.min > 0 && sp.max >= sp.min, t + "eigene Spielerzahl ist keine Spanne");
    } else {
      // Every other count must be one of the rows 1 to 8, so 0 (no choice) fails.
      pruefe(s.spielerzahl >= Ab4 && s.spielerzahl <= Bis20, t + "Spielerzahl");
    }
    // Tallies for the breadth checks after the loop: kinds, main-material folders, marks used, and
    // which pictogram groups have a second choice anywhere.
    ++arten[s.art];
    ordner << s.material.first();
    for (int k : s.kategorien) kategorien << k;
    for (int b : s.beteiligung) beteiligung << b;
    for (int a : s.anzahl) anzahl << a;
    for (int p : s.spezial) spezial << p;
    // zweite records which of the four groups (form, place, time, character) has a second choice
    // in at least one game.
    if (s.form2) zweite << 1;
    if (s.ort2) zweite << 2;
    if (s.wann2) zweite << 3;
    if (s.char2) zweite << 4;
    // Counts the games whose rules have three or more paragraphs; the bool adds 0 or 1.
    langeRegeln += s.regel.size() >= 3;
  }
  pruefe(spiele.size() >= 16, "weniger als 16 Spiele");
  // value() gives 0 for a kind that never occurs, so each of the seven kinds must appear at least
  // twice.
  for (int a = 1; a <= 7; ++a) pruefe(arten.value(a) >= 2, QString("Spieleart %1 seltener als zweimal").arg(a));
  pruefe(ordner.size() >= 8, "weniger als 8 Materialordner");
  // The marks lie in 1..8, so a set of size 8 means every mark occurs. The special marks must take
  // exactly two different values.
  pruefe(kategorien.size() == 8 && beteiligung.size() == 8 && anzahl.size() == 8 && spezial.size() == 2,
         "nicht jede Marke kommt vor");
  pruefe(zweite.size() == 4, "nicht jede Bildgruppe hat eine zweite Wahl");
  pruefe(langeRegeln >= 3, "weniger als drei Regeln mit drei Absätzen");
  pruefe(eigeneZahl >= 1, "keine eigene Spielerzahl");
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  // Without an argument, writes into the sample folder under the source directory that the build
  // passes in as TUMBOLIN_SOURCE_DIR.
  const QString ordner =
      argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(TUMBOLIN_SOURCE_DIR "/sample/Tumbolinkarten");

  const QList<Spiel> spiele = Spiele();
  // All checks run before anything is written; the header length check below adds to the same
  // list.
  PruefenSpiele(spiele);
  const QStringList spalten = Spaltennamen();
  pruefe(spalten.size() == 100, "der Kopf hat nicht 100 Spalten");
  // With any message, every message is printed, nothing is written, and the exit code is 1.
  if (!Fehler.isEmpty()) {
    for (const QString& f : Fehler) std::fprintf(stderr, "beispielkarten: %s\n", qPrintable(f));
    return 1;
  }

  // Keyed by card number. Zero padding makes the keys' string order equal to the numeric order, as
  // with "M 02-01" before "M 10-01", and the database is written in this order.
  QMap<QString, Karteikartensatz> karten;  // by card number
  // The running number per main material, counting from 1 within each material.
  QMap<int, int> laufendeNummer;
  try {
    for (const Spiel& s : spiele) {
      const int m = s.material.first();
      // Both numbers are padded to two digits: Zeitungsstaffel, the first game with material 3,
      // becomes "M 03-01".
      const QString nummer = QStringLiteral("M %1-%2").arg(m, 2, 10, QChar('0')).arg(++laufendeNummer[m], 2, 10, QChar('0'));
      const Karteikartensatz k = Kartensatz(s, nummer);
      const QString unterordner = ordner + '/' + k.strMaterialname;
      // Creates the material subfolder and any missing folders above it, the target folder
      // included.
      QDir().mkpath(unterordner);
      // The file name is the card number, a space and the title, made file-safe, with the
      // extension ".tmb".
      const QString datei = unterordner + '/' + SichererDateiname(nummer + ' ' + k.strTitel) + ".tmb";
      Schreiben(datei, Karteikartendatei(k));
      // The export record is written beside the card, under the name Exportdateiname gives.
      Schreiben(Exportdateiname(datei), SchreibenDatensatz(k));
      karten.insert(nummer, k);
      // One progress line per card: number, title, kind and material folder.
      std::printf("%s  %-26s Art %d  %s\n", qPrintable(nummer), qPrintable(k.strTitel), int(k.intSpieleart),
                  qPrintable(k.strMaterialname));
    }

    // The collected lines are written to the file only by save, after every record has been
    // checked for length. The header record has one line "Spalte;<name>" per column.
    platform::SeqWriter db;
    for (const QString& name : spalten) db.printLine(QStringLiteral("Spalte;") + name);
    // Iterating the QMap visits the cards in key order, whatever order the games had in the table.
    for (const Karteikartensatz& k : karten) {  // QMap: in the order of the card numbers
      const QStringList zeilen = Datenbankzeilen(k);
      // A record whose line count differs from the header's ends the run through
      // platform::raiseError before the database is saved.
      if (zeilen.size() != spalten.size()) platform::raiseError(platform::err::InvalidProcedureCall, "Satzlänge");
      for (const QString& z : zeilen) db.printLine(z);
    }
    QDir().mkpath(ordner + "/Daten");
    db.save(ordner + "/Daten/Spieledatenbank.TXT");
  } catch (const platform::VbError& e) {
    std::fprintf(stderr, "beispielkarten: %s\n", e.what());
    return 1;
  }
  // Reports the number of cards, which is also the number of records in the database.
  std::printf("beispielkarten: %lld Karten in %s\n", static_cast<long long>(karten.size()), qPrintable(ordner));
  return 0;
}
