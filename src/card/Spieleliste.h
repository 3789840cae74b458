#pragma once
// The game list of a card window: filled from the game database, and the
// card file of a listed game loaded into the window.

#include "platform/vbnumber.h"

#include <QColor>
#include <QStringList>
#include <optional>

class Kartenfenster;
class QListWidget;
class Spieletabelle;

// The game database "Daten/Spieledatenbank.TXT" under strKarteikartenpfad,
// as the program names it.
QString PfadSpieledatenbank();

// The notice for a game database missing at that path.
void MeldenFehlendeDatenbank(const QString& pfad);

// The entries of every game of the game database at pfad (which exists):
// the trimmed number, the separator and the trimmed title, in file order.
// The columns "Titel" and "Nr" are looked up, and "Material" too when
// asked. A database that cannot be read, or lacks one of these columns,
// gives no entries: each lookup shows the reading notice. The table read
// is left in *tabelle when asked for (none when it could not be read).
std::optional<QStringList> LesenAlleSpiele(const QString& pfad, const QString& trenner, bool mitMaterial,
                                           std::optional<Spieletabelle>* tabelle = nullptr);

// Puts the entries into the list in place of the ones it had, on the
// given back colour (left as it was for no entry). No handler of the list
// runs while it fills.
void FuellenSpieleliste(QListWidget* liste, const QStringList& eintraege, const QColor& farbe);

// Fills the window's lstSpiele with one entry per game of the game
// database: the trimmed number, " : " and the trimmed title, on a light
// green list. Without the database a notice says so, and the list keeps its
// entries; a database that cannot be read is reported by the reading
// notices and leaves the list empty.
void LadenSpielelisteInFenster(Kartenfenster& frm);

// Loads the card file of the window's selected list entry into the card
// record and shows it in the window intFenster (0 the designer, 1 to 4 the
// sheet windows; they end on A4 landscape, four per sheet). strDateiname
// and strKarteikartenname name the file. Asks nothing about unsaved
// changes. A file that cannot be found or read gives the notice "gibt es
// möglicherweise nicht", and the window keeps its card.
void LadenSpielAusListe(Kartenfenster& frm, platform::Integer& intFenster);
