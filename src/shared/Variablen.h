#pragma once
// The program's public globals. Each is set by the code named beside it
// and read wherever it is needed.

#include "platform/vbnumber.h"

#include <QString>

using platform::Integer;
using platform::Long;

// Folders: the program folder (without closing "/") and the card folder,
// the program folder's parent plus "Tumbolinkarten"; set when the main
// window loads.
inline QString strSpielepfad;
inline QString strKarteikartenpfad;

// Frame allowances of a sizable window, in twips: 2 x SM_CXFRAME, and
// 2 x SM_CYFRAME + SM_CYCAPTION; one horizontal frame border, SM_CYFRAME.
inline Integer intRahmenBreite = 0;
inline Integer intRahmenHoehe = 0;
inline Integer intRahmenY = 0;

// Options of the options menu.
inline bool blnMeldungenImmer = false;
inline bool blnBackUp = false;
inline bool blnSound = false;
inline bool blnSprache = false;
inline bool blnSpezialmeldungen = false;

// Answer code of the last question box: Ja 6, Nein 7, Abbrechen 2, OK 1,
// Nochmal 8, Ignorieren 9; 0 for a box closed from its title bar.
inline Integer intAntwort = 0;

// The current game-type colour: the screen colour written by
// SetzenSpieleartfarbe, the print colour written by the card drawing.
inline Integer intRot = 0;
inline Integer intGruen = 0;
inline Integer intBlau = 0;

// The notice that the notice window shows, written by ZeigenMeldung; its
// length is noted by the window's Load.
inline QString strMeldungstext;
inline Integer intMeldungsnummer = 0;
inline Integer intMeldungssymbol = 0;
inline QString strMeldungsknopf;
inline Integer intMeldungslaenge = 0;

// The question that the question box asks, written by ZeigenNachricht: its
// text, button set (0 to 5), symbol, number as text (" 11", "-5") and the
// extra text shown when the box is enlarged.
inline QString strNachrichtentext;
inline Integer intNachrichtenknoepfe = 0;
inline Integer intNachrichtensymbol = 0;
inline QString strNachrichtennummer;
inline QString strZusatztext;

// The current card file's full path ("" for a new card), and the file last
// picked in the card-file browser, upper-cased ("" until one is picked);
// the run-time error reporter names them in its file notices.
inline QString strDateiname;
inline QString strGewaehlteDatei;
// The file-name part of the current card file (after its last "/").
inline QString strKarteikartenname;

// Main window: the start time (seconds since midnight at start-up) and the
// run time since then in seconds, refreshed by the clock; the output size
// as a fraction, 1.0 from start-up on.
inline double vStartzeit = 0;
inline double dblLaufzeit = 0;
inline float sngAusgabegroesse = 0;

// Set by the toolbar's new-card command around BeginnenNeueKarteikarte;
// true after a save that wrote no card file (its completeness question
// answered Nein, the save dialog cancelled, or writing failed); the save
// commands then write no export record.
inline bool blnNeuAnlage = false;
inline bool blnSpeichernAbbruch = false;

// The card designer and its helpers: the current card has unsaved changes
// (written only by SetzenGeaendert); the count of missing fields left by
// the last MarkierenFehlendeAngaben; saving skips that check after a
// refused file name until a card window loads again; the card-file
// browser is docked at the left of the main window; the export record of
// the current card file ("" for none).
inline bool blnGeaendert = false;
inline Integer intFehlendeAngaben = 0;
inline bool blnOhnePruefung = false;
inline bool blnAngedockt = false;
inline QString strTxtDateiname;

// Where the print goes ("oben", "beide", "Mitte", "MitteQuer", "unten",
// "vier"; "" until a position is chosen) and the sheet's size in mm (0
// until a sheet is chosen), set by the card format options.
inline QString strPosition;
inline float sngBlattBreite = 0;
inline float sngBlattHoehe = 0;

// True while a card file opened through the open dialog or the card-file
// browser is read and shown; the material-category handlers then leave
// the card number alone.
inline bool blnLaden = false;
