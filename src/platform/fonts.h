#pragma once
// The fonts of the program. The original program was made for two Windows
// fonts that a free system does not have: "Trebuchet MS" on the printed
// cards and "MS Sans Serif" in the windows. Two free fonts of about the
// same widths stand in for them, on every machine the same, so that a card
// prints alike everywhere and its texts fit as the layout measures them:
//
//   "Trebuchet MS"  -> "Clear Sans"    (Debian fonts-clear-sans): German
//                                       text runs 1.5 % narrower, bold
//                                       titles 1 %
//   "MS Sans Serif" -> "Tumbolin Sans" FreeSans (Debian fonts-freefont-ttf)
//                                       with the lines of MS Sans Serif,
//                                       1 to 2 % wider at 8.25 points than
//                                       the Windows screen font
//
// The program asks for the stand-ins by name, also where the Windows font
// is installed. The Makefile installs both packages with the program.
//
// "Tumbolin Sans" is made by the build (tools/schrift/fensterschrift.py)
// from FreeSans's regular and bold faces into the program folder's folder
// "Schrift": its ascent of one em holds the dots of Ä, Ö and Ü, and at
// 8.25 points (11 pixels) its lines are those of MS Sans Serif: ascent 11,
// descent 2, 13 pixels from line to line. fontFamilyFor() and windowFont()
// load it from there the first time they give it. Where its files are
// missing or do not load, the windows take FreeSans itself, with its own
// lines, and the program says so on its standard error.

#include <QFont>
#include <QString>

namespace platform {

inline const QString kTrebuchetErsatz = QStringLiteral("Clear Sans");
inline const QString kSansSerifErsatz = QStringLiteral("Tumbolin Sans");
// The font "Tumbolin Sans" is made of, in its place where that is missing.
inline const QString kSansSerifQuelle = QStringLiteral("FreeSans");

// The files of "Tumbolin Sans" in the program folder.
inline const QString kFensterschriftDateien[] = {QStringLiteral("Schrift/TumbolinSans.ttf"),
                                                 QStringLiteral("Schrift/TumbolinSans-Bold.ttf")};

// The font family the program draws with for a font name its code uses:
// the stand-in for "Trebuchet MS" and "MS Sans Serif" (any case), the name
// itself for any other font.
QString fontFamilyFor(const QString& name);

// The window font: the stand-in for MS Sans Serif in the pixel size that
// the given point size has on a screen of 96 dots per inch (8.25 points,
// the windows' usual size, are 11 pixels).
QFont windowFont(double points = 8.25, bool bold = false);

}  // namespace platform
