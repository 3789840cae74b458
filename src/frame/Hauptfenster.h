#pragma once
// What the main window computes without needing a window: the card folder,
// the frame allowances, the revision text, the run time and the text of
// the file panel.

#include "platform/textfit.h"

#include <QDateTime>
#include <QFont>
#include <QList>
#include <QString>

// Sizes of the main window in twips, without the frame allowances: its
// start and default size, the width it takes when only the designer is
// open, and the room that panels 1 to 3 of the status bar take.
inline constexpr int kHauptfensterBreite = 16020;
inline constexpr int kHauptfensterHoehe = 9870;
inline constexpr int kHauptfensterBreiteDesigner = 13860;
inline constexpr int kStatuspanelsBreite = 3330;

// The card folder beside the program folder: the program folder's text up
// to and including its last "/", followed by "Tumbolinkarten"; "" when the
// text holds no "/". "/opt/Tumbolin" gives "/opt/Tumbolinkarten", the root
// "/" gives "/Tumbolinkarten".
QString ErmittelnKartenordner(const QString& strSpielepfad);

// Measures the frame allowances into intRahmenBreite (2 x SM_CXFRAME) and
// intRahmenHoehe (2 x SM_CYFRAME + SM_CYCAPTION), in twips. A product
// beyond the 16-bit range raises run-time error 6.
void MessenRahmen();

// The height, in twips, of the windows that stand at the left of the
// client area from top to bottom (the card-file browser and the help
// viewer): the main window's outer height less the frame allowance and
// 1065 twips for the menu bar, toolbar and status bar. The same at their
// opening and at every resize of the main window.
double HoeheAngedockt(double hoeheHauptfenster);

// "[ Rev. 2012.01.00 ]": major version with four digits, minor version and
// revision with two.
QString ErstellenRevisionstext(int major, int minor, int revision);
// The same for the program's own version numbers.
QString Revisionstext();

// Seconds since midnight, as the system timer counts them.
double SekundenSeitMitternacht(const QTime& zeit);

// The run time in seconds from the start to now. It keeps counting across
// midnight and over several days; a clock set back before the start gives 0.
double BerechnenLaufzeit(const QDateTime& start, const QDateTime& jetzt);

// The text of the file panel: the path shortened in its middle with
// KuerzenText to the panel's width in twips / 80, factor 1.05. Trims the
// caller's path in place, as KuerzenText does.
QString TextDateipanel(QString& strPfad, double breiteTwips);

// The font of the status bar's four panels: the window font, in the
// largest size up to its own at which each of the texts fits its room
// (the widest texts of panels 1 to 3 in their panels), one size for all.
QFont Statusschrift(const QList<platform::TextRoom>& texte);
