#pragma once
// The commands that change which card windows exist, and quitting: a new
// card in a freshly opened designer, opening and closing the four sheet
// windows, and ending the program after a question.

#include <QString>
#include <functional>

class QWidget;

namespace Karten {

// Asks first when the user changed the open designer's card (Nein keeps it); then
// resets the card, closes the designer and opens it anew.
void BeginnenNeueKarteikarte();
// Sets the main window to its normal state and four-card size, then opens
// the sheet windows 4, 3, 2 and 1 (window 1 in front) and switches on the
// commands that work on them.
void OeffnenVierKarteikarten();
// Closes the four sheet windows after one question and switches their
// commands off; every failing step is passed over.
void SchliessenVierKarteikarten();
// Ends the program at once after the question, without running any
// window's Unload; a changed card in the designer is offered for saving
// before that question, and a save that writes nothing ends nothing.
void BeendenProgramm();
// Before the main window closes: offers the designer's changed card for
// saving, the question titled with the command the user chose, and then
// closes the designer. Returns false, with the designer and its card left
// as they are, when a save wrote nothing.
bool FreigebenDesigner(const QString& titel);
// Closes a window as SchliessenFenster does, for a command of the main
// window: the designer offers its changed card for saving under the
// command's name.
bool SchliessenFensterFuer(QWidget* fenster, const QString& befehl);
// The main toolbar's close command: presses the designer's discard button.
void frmKarteikarte_cmdAbbrechen_Click();

// What ending the program does; tests put something else in its place,
// and an empty function puts the real end back.
void SetzenProgrammende(std::function<void()> ende);

}  // namespace Karten
