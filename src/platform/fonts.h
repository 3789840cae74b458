#pragma once
// The fonts of the program. The original program was made for two Windows
// fonts that a free system does not have: "Trebuchet MS" on the printed
// cards and "MS Sans Serif" in the windows. Two free fonts of about the
// same widths stand in for them, on every machine the same, so that a card
// prints alike everywhere and its texts fit as the layout measures them:
//
//   "Trebuchet MS"  -> "Clear Sans" (Debian fonts-clear-sans): German text
//                      runs 1.5 % narrower, bold titles 1 %
//   "MS Sans Serif" -> "FreeSans"   (Debian fonts-freefont-ttf): 1 to 2 %
//                      wider at 8.25 points than the Windows screen font
//
// The program asks for the stand-ins by name, also where the Windows font
// is installed. The Makefile installs both packages with the program.
//
// The program's FreeSans has the ascent of MS Sans Serif: one em, which
// holds the dots of Ä, Ö and Ü (11 pixels at 8.25 points, 13 in all); its
// lines keep FreeSans's distance. fontFamilyFor() and windowFont() set it
// up the first time they give FreeSans.

#include <QFont>
#include <QString>

namespace platform {

inline const QString kTrebuchetErsatz = QStringLiteral("Clear Sans");
inline const QString kSansSerifErsatz = QStringLiteral("FreeSans");

// The font family the program draws with for a font name its code uses:
// the stand-in for "Trebuchet MS" and "MS Sans Serif" (any case), the name
// itself for any other font.
QString fontFamilyFor(const QString& name);

// The window font: the stand-in for MS Sans Serif in the pixel size that
// the given point size has on a screen of 96 dots per inch (8.25 points,
// the windows' usual size, are 11 pixels).
QFont windowFont(double points = 8.25, bool bold = false);

}  // namespace platform
