#pragma once
// The game search: the criteria search of the search window, the count of
// the chosen criteria, the reset of the criteria and the page switch. All
// of them work on the search window's one instance.

#include <QVariant>

#include "platform/vbnumber.h"

class frmSpielesuche;

// The number of criteria chosen at the last count; set True by the search
// window's reset button, False again by the next search.
inline platform::Integer intAnzahlKriterien = 0;
inline bool blnKriterienGeleert = false;

// Reads the game database, lists every game, then narrows the list by every
// chosen criterion, group by group, and counts the criteria. A missing
// database gives its notice, and the list stays as it was.
void FilternSpieleliste();
void FilternSpieleliste(frmSpielesuche& frm);

// Counts the chosen criteria (box 0 and option 0 of a group do not count)
// into intAnzahlKriterien and writes the count into the info line.
void ZaehlenKriterien();
void ZaehlenKriterien(frmSpielesuche& frm);

// After a question, clears every criterion and lists all games again.
void AufhebenKriterien();
void AufhebenKriterien(frmSpielesuche& frm);

// Makes page vIndex (0 to 7) the only visible criteria page.
void AktivesTabb(const QVariant& vIndex);

// Lists every game of the database in the window's result list, each as
// the trimmed number, "  :  " and the trimmed title, on the given colour;
// returns false (after the notices) when the database is missing or cannot
// be read. The caption of the list frame is left alone.
bool ListenAlleSpiele(frmSpielesuche& frm, const QColor& farbe, qsizetype* anzahl = nullptr);
