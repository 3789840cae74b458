#pragma once
// The pictures of the notice window and the question box, drawn by code:
// the picture buttons in their three looks (written as "Button/<Name>-Up.gif",
// "-Move.gif" and "-Down.gif" into the program folder, from where the
// windows load them at every change), the symbols, the two backgrounds,
// the mouse pointers and the window icon.

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

namespace Meldungsbilder {

// The three looks of a picture button: at rest, pointer over it, pressed.
enum class Aussehen { Up, Move, Down };

// "-Up.gif", "-Move.gif", "-Down.gif".
QString Dateiendung(Aussehen aussehen);
// "Button/<name><ending>", relative to the program folder.
QString Knopfdatei(const QString& name, Aussehen aussehen);

// The picture buttons: Kenntnis (the notice's button), the seven answers
// Ja, Nein, Abbrechen, Hilfe, OK, Nochmal, Ignorieren, and Unten and Oben.
QStringList Knopfnamen();
// 310 x 23 for Kenntnis, 29 x 29 for Unten and Oben, 102 x 29 for the answers.
QSize Knopfgroesse(const QString& name);
// One look of a picture button; a null image for an unknown name.
QImage Knopf(const QString& name, Aussehen aussehen);
// The notice button's start picture: a raised outline, transparent inside.
QImage Knopfumriss();

// The notice window's symbols 0 to 8 (32 x 32, symbol 5: 33 x 33) and the
// question box's symbols 0 to 7 (32 x 32, symbol 6: 33 x 33); a null image
// for any other number.
QImage Meldungssymbol(int index);
QImage Nachrichtensymbol(int index);

// The backgrounds: the notice card (337 x 187) and the question box's
// picture (445 x 140).
QImage Meldungshintergrund();
QImage Nachrichtenhintergrund();
// The colour of the notice card's field, around the notice button.
QColor Meldungsfeldfarbe();

// Mouse pointers: the notice window's feathered arrow, the question box's
// small arrow, and the pointing hand over a picture button (a green cuff
// for OK, a blue one for the others).
QCursor Federpfeil();
QCursor KleinerPfeil();
QCursor Zeigehand(bool gruen);

// The question box's window icon: a small index card.
QIcon Karteikartensymbol();

}  // namespace Meldungsbilder
