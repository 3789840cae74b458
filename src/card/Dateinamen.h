#pragma once
// Names of card files and of what lies beside them: the material folders,
// the export record, the backups, a file's extension, a shortened path for
// notices, and the card file of a listed game.

#include <QString>
#include <QStringList>

// The material folders "M 01 Luftballons" to "M 15 ohne besonderes
// Material", by the first four characters of a card number, and the folder
// of cards without a material category.
const QStringList& Materialordner();  // index 1..15, index 0 "M 00 Spiele ohne Namen"
inline const QString kOrdnerOhneMaterial = QStringLiteral("M 00 Spiele ohne Namen");

// Replaces a material code ("M 03") in place by its folder name and returns
// it; any other text stays as it is.
QString ErmittelnMaterialordner(QString& strMaterialcode);

// True when the name is one of the sixteen material folders.
bool IstMaterialordner(const QString& name);

// The extension of a file name with its dot, searched from the end of the
// whole path ("" when there is no dot).
QString endung(const QString& vName);

// Whether the path names an existing normal file (not a folder, not
// hidden); false for a path ending in "/" or ":".
bool PruefenDateiVorhanden(const QString& strPfad);

// A path shortened for a notice to about intLaenge characters (0: 20).
QString KuerzenPfad(const QString& strPfad, int intLaenge);

// A card number and title made fit to be one file name: no folder
// separator, no "..", so that it always stays in its material folder; no
// control characters (each run of them a blank); and a character that a
// card file cannot hold is "?" here as in the card file, so that title
// and file name agree.
QString SichererDateiname(const QString& name);

// The card file's path completed with ".tmb" where its name has no such
// extension (compared without case), control characters in the file name
// made blanks first.
QString MitKartenendung(const QString& strDateiname);

// Text in upper case as Windows makes it: character by character, so that
// a letter without an upper-case letter of its own ("ß") stays as it is.
QString Grossbuchstaben(const QString& text);

// The export record beside a card file: the file name upper-cased with its
// extension ".TMB" turned into ".TXT" (a card backup's "_TMB.BAK" into
// "_TXT.BAK"; ".TXT" added to any other name); the folder stays as it is.
QString Exportdateiname(const QString& strDateiname);

// The backup of a card file or export record: the path less its
// extension, then "_TMB.BAK" or "_TXT.BAK"; "" for any other file.
QString Sicherungsname(const QString& strDatei);

// Whether a card file's name (its path or the name alone, with ".tmb")
// can be saved: the name and those of its export record and of their
// backups beside it stay within the file system's 255 bytes a name, in
// the encoding of file names (UTF-8 here). A backup's name is 4 bytes
// longer than its file's.
bool PasstKartenname(const QString& kartendatei);

// A card file's name without ".tmb" ("M 03-11 Blinde Kuh"), cut short at
// its end until it passes PasstKartenname with ".tmb": the number and the
// start of the title stay. A name that passes comes back as it is.
QString KuerzenKartenname(const QString& name);

// The card file of a game list entry ("M 03-11 : Blinde Kuh" or with two
// blanks on each side of the colon): the file name and the folder under
// the card folder; the code of a number without material category names a
// folder of its own, as it always did. A name too long for a save to take
// is looked for under the name a save cuts it to (KuerzenKartenname)
// first, since that is where the card was saved last, and under its full
// name, as earlier versions saved names up to the file system's limit,
// where no file has the shortened one.
struct Listendatei {
  QString eintrag;  // the entry as a file name, with ".tmb"
  QString pfad;     // the path, found without regard to case where it exists
};
Listendatei DateiAusListeneintrag(const QString& listeneintrag, const QString& kartenordner);
