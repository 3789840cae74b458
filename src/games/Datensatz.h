#pragma once
// The card's record lines: a one-line header and a one-line record of the
// current card, rebuilt after a card field changes, and the card export
// record: one record in the layout of the game database, with four legend
// lines, written beside the card file.

#include <QByteArray>
#include <QString>
#include <QStringList>

struct Karteikartensatz;

inline QString strKopfzeile;
inline QString strDatenzeile;

// Rebuilds strKopfzeile and strDatenzeile from the card record.
void ErstellenDatensatz();

// The 104 lines of the export record of a card, in their order.
QStringList Exportzeilen(const Karteikartensatz& satz);

// The export record as the file holds it: Windows-1252, each line ending
// in CR LF. Leaves the last line in strDatenzeile, as writing it did.
QByteArray SchreibenDatensatz(const Karteikartensatz& satz);
