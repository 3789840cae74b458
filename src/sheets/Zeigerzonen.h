#pragma once
// The mouse pointers of the sheet windows: which group of marks lies under
// the pointer on the card picture, the pointer files that name them, and
// the pointer pictures themselves, drawn by the program (the files under
// "Icons/Cursor/" of the program folder and the pointers that the
// window's controls carry from the start).

#include <QCursor>
#include <QImage>
#include <QPoint>
#include <QString>

class QWidget;

// The groups of marks on the card picture.
enum class Zeigerzone { Standard, Kategorie, Material, Spieleart, Beteiligung, Anzahl, Spezial };

// The zone under a point of the card picture, in twips from its top-left
// corner. Bounds lie outside their zone; the right column counts only
// outside the top band.
Zeigerzone ZoneAufKartenbild(double x, double y);

// The pointer file of a zone, relative to the program folder: the window's
// own arrow ("Icons/Cursor/Pfeil_3.ico" for window 3) outside the zones.
QString Zeigerdatei(Zeigerzone zone, int fensterindex);
// The pointer over the form pictograms.
QString FormZeigerdatei();

// Makes the picture of a pointer file the window's pointer, with the hot
// spot at the arrow's tip; the file is read at every call. A file that
// cannot be read leaves the pointer as it was and returns false.
bool SetzenZeigerAusDatei(QWidget* fenster, const QString& relativ);

// The pointer pictures: an arrow pointing up and to the right, its tip at
// the hot spot, with the emblem of its field at the lower right. The print
// options carry one each: the card sizes, the sheets and the positions of
// the cards on the sheet.
enum class Zeigerbild {
  Fenster, Kategorie, Material, Spieleart, Beteiligung, Anzahl, Spezial, Form, Ort, Wann, Character, Spieler,
  KarteA7, KarteA6, KarteA5, BlattA4Hoch, BlattA4Quer, BlattA3Quer, Oben, Beide, Unten, Vier
};
inline constexpr QPoint kZeigerspitze{18, 13};
QImage ZeichnenZeiger(Zeigerbild bild, int fensterindex = 0);
QCursor Zeiger(Zeigerbild bild);
