#pragma once
// The small routines with which the card drawings put everything on the
// printer: the fonts of the card title and of the rule text, the print
// line widths for the card size, a line, a picture and a text in one of
// three fixed styles. Coordinates are millimetres on the page, font sizes
// points, line widths device dots of the printer.

#include "platform/printsurface.h"
#include "platform/vbnumber.h"

#include <QString>

class Kartenfenster;
class QLabel;

// The font of every text on a card. The printer draws it in its free
// stand-in of about the same widths, Clear Sans, on every machine alike
// (platform/fonts.h).
inline const QString kKartenschrift = QStringLiteral("Trebuchet MS");

// Print line widths in device dots, set by SetzenSchriftgroessen: heavy
// lines (title box, row rules), grid lines (mark band, mark column), thin
// lines (corner marks, writing lines of the draft card).
inline platform::Integer intLinieDick = 0;
inline platform::Integer intLinieNormal = 0;
inline platform::Integer intLinieDuenn = 0;

// The rule text of the card window printed last, with CR LF appended; set
// by SetzenRegelschrift.
inline QString vRegeltext;

// The rule-text font: Trebuchet MS, 9 s points (8 s when the rule text
// with CR LF is longer than 925 characters), neither bold nor italic;
// s = sngAusgabefaktor. Also sets vRegeltext.
void SetzenRegelschrift(const Kartenfenster& frm);
// The title font: Trebuchet MS, 16 s points, bold.
void SetzenTitelschrift();
// The line widths by card size: 9, 1, 1 for an A7 card, else 12, 2, 1.
void SetzenSchriftgroessen();

// A line from (x1, y1) to (x2, y2) in RGB(r, g, b), width in dots and
// style (0 solid, 2 dotted); both stay set on the printer.
void ZeichnenLinie(platform::PrintSurface& obj, int intBreite, int intStil, float sngX1, float sngY1, float sngX2,
                   float sngY2, int intRot, int intGruen, int intBlau);

// Paints the picture of a picture box or image control with its top-left
// corner at (x, y): stretched to width x height when both are above 0,
// else at its own size. Any error is passed over; the printer's scale mode
// is the same afterwards.
void DruckenBild(const QLabel* pic, float sngX, float sngY, float sngBreite, float sngHoehe);

// Prints a text as one line with its top-left at (x, y) in RGB(r, g, b),
// in style "U" (14 pt bold), "S" (9 pt) or "T" (20 pt bold), all Trebuchet
// MS; any other style keeps the font as it is.
void DruckenText(platform::PrintSurface& obj, const QString& strArt, const QString& strText, float sngX, float sngY,
                 int intRot, int intGruen, int intBlau);
