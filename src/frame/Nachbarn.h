#pragma once
// What the main window's commands call in the rest of the program: the
// card files, printing, the game search, the four-card sheets, the help
// viewer and the web page window.
//
// Procedures that are not built yet have a stand-in in Nachbarn.cpp that
// shows the notice "noch nicht verfügbar"; whoever builds one defines it in
// its own module and deletes the stand-in (the linker reports a procedure
// defined twice). Windows are reached by their form name through
// Formular(); a window registers how it is created with
// RegistrierenFormular, until then a reference opens a stand-in window.

#include "platform/vbnumber.h"

#include <QString>
#include <functional>

class QWidget;

// --- Windows ---------------------------------------------------------------

// Registers how a window is created (loaded); call it from a static
// initialiser in the window's module:
//   static const int registriert = RegistrierenFormular(
//       QStringLiteral("frmSpielesuche"), [] { return new frmSpielesuche; });
int RegistrierenFormular(const QString& formname, std::function<QWidget*()> laden);

// The one instance of a window, by its form name: "frmKarteikarte" (the
// designer), "frmKarteikarte1" to "frmKarteikarte4" (sheet windows),
// "frmSpielesuche", "frmSpieledateien", "frmBrowser" (help viewer),
// "frmHomepage" (web page window). A window that is not open is created and
// loaded by this reference, but not shown.
QWidget& Formular(const QString& formname);

// --- Card designer and card files --------------------------------------------

// The open dialog; the chosen card file goes into the card window of that
// number (0 the designer).
void LadenKarteikarte(platform::Integer& intFenster);
// Saves the current card to strDateiname after the completeness question;
// Nein sets blnSpeichernAbbruch.
void SchreibenKarteikarte();
// Save as: the save dialog, then SchreibenKarteikarte.
void SpeichernKarteikarte();
// Writes the export record of the current card file.
void SpeichernDatenbanksatz();
// Save (SchreibenKarteikarte, then SpeichernDatenbanksatz when the card
// file was written) or, with `unter`, save as (SpeichernKarteikarte, then
// SpeichernDatenbanksatz): the card file and its export record are both
// written to the disk before either replaces its old file.
void SpeichernMitDatensatz(bool unter);
// Tiles the four sheet windows two by two.
void AnordnenVierKarteikarten();
// The designer's discard button (asks when the card is changed, then closes
// the designer).
void frmKarteikarte_cmdAbbrechen_Click();

// --- Card printing -----------------------------------------------------------

// Prints the card of a card window: intArt 1 the filled card, 0 a blank one.
void DruckenKarteikarte(platform::Integer& intArt, QWidget& frm);
// Prints the cards of the four sheet windows on one landscape sheet.
void DruckenVierKarteikarten();

// --- Game database and search --------------------------------------------------

// Show the search window and the card-file browser modeless, in front.
void ZeigenSpielesuche();
void ZeigenSpieledateien();

// --- Card-set commands, quit, help -------------------------------------------

void BeginnenNeueKarteikarte();
void OeffnenVierKarteikarten();
void BeendenProgramm();
// Offers the designer's changed card for saving, with the title of the
// command the user chose, and closes the designer; false when the card was
// to be saved and was not.
bool FreigebenDesigner(const QString& titel);
// Closes a window (SchliessenFenster) for the command of that name: the
// designer offers its changed card for saving under it.
bool SchliessenFensterFuer(QWidget* fenster, const QString& befehl);
void OeffnenHilfeProgramm();
void OeffnenHilfeLayout();
