#pragma once
// Card files: opening a card file and showing it in a card window, saving
// the card with its completeness question and backups, and its export
// record beside the card file.
//
// The open and save commands of the main window reach LadenKarteikarte,
// SchreibenKarteikarte, SpeichernKarteikarte and SpeichernDatenbanksatz
// (declared in frame/Nachbarn.h). The current card file is strDateiname
// (full path, "/" between folders), strTxtDateiname (its export record) and
// strKarteikartenname (the file-name part); blnLaden is set while a card
// opened from the open dialog is read and shown (shared/Variablen.h).

#include "card/Karteikartensatz.h"
#include "platform/seqfile.h"
#include "platform/vbnumber.h"

#include <QByteArray>
#include <QString>
#include <functional>

class Kartenfenster;

// --- Opening and showing -------------------------------------------------------

// The filter of the open dialog and of the save-as dialog.
inline const QString kFilterLaden =
    QStringLiteral("Tumbolinkarte (*.tmb)|*.tmb|Sicherung (*.bak)|*.bak|Alle Dateien(*.*)|*.* ");
inline const QString kFilterSpeichern = QStringLiteral("Eingabeparameter (*.tmb)|*.tmb|Alle Dateien(*.*)|*.*");

// Reads the card file `datei` (opened from strDateiname) into the card
// record for the card window intFenster (0 the designer, 1 to 4 the sheet
// windows). The file is read whole into a record of its own first; only a
// file that reads whole is taken: then the window's marks are hidden, the
// record replaced, strSpielnummerAlt, arrSpieleartFenster(intFenster) and
// strTxtDateiname set and the captions of the window and of the main window
// renewed. A file that ends early, holds a value its item cannot take or a
// window number outside 0 to 4 raises its run-time error, and nothing has
// changed.
void LesenKarteikarte(platform::Integer& intFenster, platform::SeqReader& datei);

// Checks the record read from a card file beyond what reading it checks,
// by its values alone: a mark must be 0 or 1 and the kind of game 0 to 7,
// which an item too many or too few before them shifts out of place.
// Labels are not looked at: a file whose labels were edited, or written in
// another code page, reads as any other. Raises "invalid property value"
// when a value does not fit.
void PruefenKarteikartensatz(const Karteikartensatz& satz);

// Opens strDateiname (found without regard to case; an error in opening
// goes to the caller), reads it with LesenKarteikarte while blnLaden is set
// and shows it in the card window intFenster. A file that does not read
// whole is not shown: its error goes to the caller and the window keeps its
// card.
void OeffnenKarteikarte(platform::Integer& intFenster);

// Puts the card record into the controls of the card window frm, whose
// handlers run as if the user made each choice; the window ends showing the
// record as it was stored, and the card counts as unchanged.
void AnzeigenKarteikarte(Kartenfenster& frm, int intFenster = 0);

// Loads a card file into the card window intFenster by `laden`: the
// window's file names (strDateiname, strKarteikartenname) name `pfad`
// meanwhile. When `laden` fails, the window keeps its card and gets back its
// file names and caption, and the error goes on to the caller.
void LadenMitDateinamen(platform::Integer intFenster, const QString& pfad, const std::function<void()>& laden);

// --- Saving ------------------------------------------------------------------------

// The folder a card is saved into by default: the material folder of the
// card's material name under the card folder; a material name that is not
// one of the material folders gives "M 00 Spiele ohne Namen".
QString Ablageordner(const QString& kartenordner, const QString& materialname);

// The file name proposed for a card: number, a blank and title as the
// card file writes them (straight quotes as „ and “, which the save
// dialog would read as a list of names), made fit to stay in its folder.
QString Namensvorschlag(const QString& nummer, const QString& titel);

// Whether saving refuses the file name and asks for another one: no name,
// or a file name that still holds the default title "Spiel ohne Namen".
bool IstAbgelehnterName(const QString& dateiname);

// What the backup of a file to be overwritten does.
enum class Sicherung {
  Keine,          // the option is off
  BackUpGeoeffnet,  // the file is itself a backup: a notice, no copy
  Kopieren,       // the file exists: copy it to its backup name
  NichtVorhanden, // nothing to copy
};
Sicherung Sicherungsart(const QString& strDatei, bool backUp);

// How a destination that is a symbolic link is written.
enum class Verweis {
  Ersetzen,  // the file takes the link's place in the link's folder
  Folgen,    // a link that ends at an existing file is written through
             // (a card file the user linked to its name); any other is
             // replaced
};

// A file written whole beside its destination, as a hidden file of its
// own in the same folder with its bytes on the disk, that takes the
// destination's place only when it is put in: a file that could not be
// written whole never replaces anything. Writing raises 76 when the folder
// does not exist, 75 when the destination cannot be a file (a folder of
// that name), 70 when it may not be written, 61 when the disk is full or a
// file-size limit is reached, 57 or 75 for other failures; every short
// write and every failed sync or close counts. The object holds a lock on
// its hidden files while it lives, and the hidden file goes with it unless
// it was put in. Hidden files that killed saves left in the folder of the
// destination go first (AufraeumenEntwuerfe); not so in the folder that a
// link, followed, leads to.
class Dateientwurf {
 public:
  Dateientwurf(const QString& pfad, const QByteArray& bytes, Verweis verweis = Verweis::Ersetzen);
  ~Dateientwurf();
  Dateientwurf(const Dateientwurf&) = delete;
  Dateientwurf& operator=(const Dateientwurf&) = delete;
  // Puts the written file in the destination's place with its new name on
  // the disk; raises as above when it cannot, and the destination stays
  // as it was.
  void einsetzen();
  // The two halves of einsetzen, so that two files can take their places
  // one right after the other.
  void umbenennen();
  void ordnerSichern() const;
  // Keeps the destination's present file under a hidden name of its own
  // until the object goes, so that putting the new one in need not free
  // the old one's space; that waits until after.
  void altesFesthalten();

 private:
  QByteArray ziel_, entwurf_, altes_;
  int sperre_ = -1, altesSperre_ = -1;  // holding the locks on entwurf_ and altes_
  bool eingesetzt_ = false;
};

// Removes from the folder the hidden files of saves that were killed
// before they put them in: only plain files named as Dateientwurf names
// them, and of those only the ones no save holds locked: those of this
// machine at once, those of another machine or named by an earlier
// version without machine and process once they are a day old. A save
// running now, in this process or another, keeps its files; where the
// file system keeps no locks, only files a day old go. Returns how many
// went.
int AufraeumenEntwuerfe(const QString& ordner);

// Writes the bytes to the file as a whole or not at all (a Dateientwurf put
// in at once); raises as Dateientwurf does.
void SchreibenDateiSicher(const QString& pfad, const QByteArray& bytes, Verweis verweis = Verweis::Ersetzen);

// A text's straight double quotes as German quotes: an opening „ at the
// text's start or after a space, a line break, an opening bracket or a
// dash, and after other punctuation where it opens a word ("(ab)"Stopp"",
// "rief:"Stopp"") unless it closes the quote opened before; a closing “
// anywhere else ("Er rief "Stopp"!" gives „Stopp“). The card file's code
// page has both.
QString DeutscheAnfuehrungszeichen(const QString& text);

// The record as it goes into the card file and the export record: a double
// quote inside a text would end its item early when read back, so every
// text's straight quotes are written as German quotes
// (DeutscheAnfuehrungszeichen). Typographic quotes stay as they are.
Karteikartensatz OhneAnfuehrungszeichen(const Karteikartensatz& satz);

// Copies an existing card file or export record to its backup name before
// it is overwritten (with the option "Speichern mit BackUp"), whole or not
// at all. An error is reported as "DATEI : BackUp" and gives false: the
// file must then not be overwritten, or its last version would be lost.
// A link that the save replaces (`Verweis::Ersetzen`) is no file of the
// card folder: what it points to is not copied into the backup.
bool BackUp(const QString& strDatei, Verweis verweis = Verweis::Folgen);

// The notice that tells which typed characters the card file cannot keep
// (it writes "?" for them); "" when it keeps them all.
QString HinweisNichtHaltbareZeichen(const QStringList& zeichen);

// Before the designer's changed card is replaced or dropped (a card opened
// or picked into the designer, closing it, closing the main window,
// quitting) the user is asked whether to save it first, until the answer
// is Ja or Nein. The question's title names what the user chose: "Tumbolin
// wechseln" for another card picked from a list, "Tumbolin öffnen",
// "Tumbolin schließen", "Tumbolin beenden", "Fenster alle schließen". Ja
// saves the card file and its export record. Returns whether the caller
// may go on: at once for an unchanged card or a closed designer, after
// Nein, and after Ja when the card file was written; a save that wrote
// nothing keeps the card, and the caller stops.
bool FragenSpeichernVorWechsel(const QString& titel);
