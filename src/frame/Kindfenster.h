#pragma once
// Child windows of the main window and the operations that the main
// window's commands apply to any open window.
//
// A window that opens inside the main window is handed to
// EinfuegenKindfenster once, in its constructor (its Load):
//
//   frmSpielesuche::frmSpielesuche() {
//     EinfuegenKindfenster(this, QStringLiteral("..."));  // Tag, may be empty
//     ...
//   }
//
// It is then wrapped in a sub-window of the main window's workspace and
// listed in the platform's window registry in load order. Closing it (by
// its close box, by SchliessenFenster or with the main window) runs its
// closeEvent, its Unload, and takes it off the registry at once.
//
// The operations below take the window itself (the widget registered in
// the registry) and act on its sub-window where it has one, so that they
// work for child windows and for top-level windows alike.

#include <QString>

class QMdiSubWindow;
class QWidget;

// Puts the window into the main window's workspace and registers it with
// its Tag; without a main window it stays a top-level window and is only
// registered. Returns the sub-window (nullptr without a main window). The
// window is not shown.
QMdiSubWindow* EinfuegenKindfenster(QWidget* fenster, const QString& tag = {});

// The frame to move, size and close: the sub-window around the window, or
// the window itself.
QWidget* Fensterrahmen(QWidget* fenster);

// Shows the window (modeless) on top of the other windows and activates it.
void ZeigenVorne(QWidget* fenster);
// Window states: normal, minimized, maximized.
void SetzenNormal(QWidget* fenster);
void SetzenMinimiert(QWidget* fenster);
void SetzenMaximiert(QWidget* fenster);

// Unloads the window: closes it (its closeEvent may refuse) and takes it
// off the registry. Returns false when it refused.
bool SchliessenFenster(QWidget* fenster);

// Position and size of the window's frame in twips, in the main window's
// client area for a child window.
void SetzenPositionTwips(QWidget* fenster, double left, double top);
void SetzenHoeheTwips(QWidget* fenster, double hoehe);
double LinksTwips(QWidget* fenster);
double ObenTwips(QWidget* fenster);
double BreiteTwips(QWidget* fenster);
double HoeheTwips(QWidget* fenster);

// The open window of a form: found by its class name or its object name
// ("frmKarteikarte2"), walking the registry from the last window down to the
// second; nullptr when it is not open.
QWidget* GeladenesFenster(const QString& formname);
