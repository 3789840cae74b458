#pragma once
// Sound effects by key: the key names a wave file in the program folder's
// "Sound" folder; the options Sound and Sprache decide what plays, and
// whether the program waits for its end.

#include <QList>
#include <QString>

struct Klangdatei {
  QString datei;  // under the program folder, beginning "/Sound/"
  bool synchron;
};

struct Klangschluessel {
  QString schluessel;
  QList<Klangdatei> ohneSprache;
  QList<Klangdatei> mitSprache;
};

// The key table, in the order in which the keys are tried.
const QList<Klangschluessel>& Klangtabelle();

// What a key plays: the files in order with their modes; empty for a key
// that is not in the table. With the sound option off every key plays the
// click sound, synchronously.
QList<Klangdatei> Klangdateien(const QString& strKlang, bool sound, bool sprache);

// Plays the sound effect of a key; never raises an error.
void AbspielenSound(const QString& strKlang);
