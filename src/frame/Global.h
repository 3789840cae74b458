#pragma once
// Small routines that every window uses: pixels to twips, the height of a
// drop-down list, selecting a text box's text, the parts of a path, the
// elapsed-time text, shortening a long text in its middle and dragging a
// window without caption.

#include "platform/vbnumber.h"

#include <QPoint>
#include <QString>
#include <QVariant>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

// Converts both values from pixels to twips, in place. Into 16-bit
// integers the products are rounded; beyond their range they raise
// run-time error 6.
void UmrechnenPixelInTwips(platform::Integer& vX, platform::Integer& vY);
void UmrechnenPixelInTwips(double& vX, double& vY);

// The window height in pixels that lets a drop-down list open for
// lngZeilen rows of a font of fontSize points: (rows + 1) x 26 x size /
// twips per pixel, rounded. (rows + 1) x 26 is 32-bit arithmetic.
platform::Long Listenhoehe(platform::Long lngZeilen, double fontSize);
// Makes the combo box's drop-down list open for about lngZeilen + 1 rows;
// its place, width, rows and selection stay as they are.
void SetzenListenhoehe(QComboBox* cmb, platform::Long lngZeilen);

// Selects the whole text of a text box.
void MarkierenText(QLineEdit* txt);
void MarkierenText(QPlainTextEdit* txt);

// The text after the last "/" of a path (the whole text when it has none).
// Any error inside gives "" (a text too long for a 16-bit position).
QString ErmittelnDateiname(const QVariant& vPfad);
// The same for a string, without length limit.
QString ErmittelnDateinameAusPfad(const QString& strPfad);
// The folder part with its closing "/", or "" when there is none.
QString ErmittelnOrdnerAusPfad(const QString& strPfad);

// Seconds as "hh:mm:ss" (hours with as many digits as needed).
QString FormatierenZeit(double vSekunden);

// Shortens a text in its middle to fit a width: trims vText in place,
// raises a fractional vBreite by 1 in place, and when the length times
// vFaktor reaches vBreite returns the first n - 1 characters, " ... " and
// the last n - 1 characters, n = vBreite / vFaktor / 2 rounded. Errors give "".
QString KuerzenText(QString& vText, double& vBreite, double vFaktor);

// Lets the user drag a window by a press anywhere on it: called from a
// mouse-press handler with the press's place on the screen (the event's,
// not the pointer's now: a quick drag may be over before the press is
// handled). Once the pointer moves with a button held, beyond the system's
// drag distance, the window moves by the pointer's whole way from the
// press until the button is released; a click or a double click without
// moving moves nothing.
void VerschiebenFenster(QWidget* obj, const QPoint& druck);
