#pragma once
// The changed state of the current card, shown on the main window's Save
// button, and the check of the card fields that must be filled in.

#include "platform/controls.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <variant>

class Kartenfenster;

// Enables the main toolbar's Save button (6) and item 6 of mnuDatei; then,
// unless blnNeuAnlage is set, a value that equals True marks the card
// changed (blnGeaendert, the Save button's changed picture) and any other
// value marks it unchanged (blnGeaendert false, the resting picture). The
// save commands and their picture are the designer's: for a sheet window's
// card only its changed flag follows.
// Marking the card unchanged also notes the card as it is now
// (KarteOhneAenderung).
void SetzenGeaendert(const QVariant& vGeaendert);

// Notes the current card as the one its window created, opened or saved;
// for a card that a window sets up anew.
void MerkenKarteOhneAenderung();

// Whether the user has changed the current card since it was created,
// opened or saved: it is marked changed and differs from the card noted
// then. Only such a card is worth the question whether to save or discard
// it; a card the program set up, with its changed mark, is not.
bool VomBenutzerGeaendert();

// One required field of a card window: its control, the check text and
// the prompts the program writes into it, all of which mean that nothing
// has been entered.
struct Pflichtfeld {
  using Feld = std::variant<platform::VbComboBox* Kartenfenster::*, platform::VbTextBox* Kartenfenster::*,
                            platform::VbTextArea* Kartenfenster::*>;
  const char* name;
  Feld feld;
  QString pruefText;
  QStringList eingabeaufforderungen;
};

// The 13 fields in the order the check walks them.
const QList<Pflichtfeld>& Pflichtfelder();

// Whether a field's text means that nothing has been entered: empty, or
// exactly its check text or one of its prompts (same case).
bool FehltAngabe(const Pflichtfeld& feld, const QString& text);

// The text a field of the window shows.
QString Feldtext(const Kartenfenster& frm, const Pflichtfeld& feld);
QWidget* Feldelement(const Kartenfenster& frm, const Pflichtfeld& feld);

// Counts the missing fields of a card window into intFehlendeAngaben and
// paints each of them red; fields that are filled keep their colour.
void MarkierenFehlendeAngaben(Kartenfenster& frm);
