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
