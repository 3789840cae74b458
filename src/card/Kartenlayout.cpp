/*
 * Shows a card window's layout picture and tints its background box and print-option controls to
 * match. The picture is loaded first, then chkHintergrund's colour is settled, and the panel
 * copies that colour.
 */
#include "card/Kartenlayout.h"

#include "card/Karteikartensatz.h"
#include "card/Kartenfenster.h"
#include "card/Spieleartfarben.h"
#include "platform/paths.h"
#include "platform/vberror.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>

using namespace platform;

QColor Fensterhintergrund() { return QApplication::palette().color(QPalette::Window); }

void SetzenKartenlayout(Kartenfenster& frm) {
  if (!frm.chkHintergrund || !frm.imgKarteikarte) raiseError(err::ObjectRequired);
  // An unchecked box picks picture 0, a checked one the game type: with game type 3 and the box
  // checked, Karteikartenlayout3.gif is loaded.
  const int n = frm.chkHintergrund->value() == 0 ? 0 : intSpieleart;
  const QString datei =
      findCaseInsensitive(joinPath(programFolder(), QStringLiteral("Bitmap/Karteikartenlayout%1.gif").arg(n)));
  const QPixmap bild(datei);
  if (bild.isNull()) raiseError(err::FileNotFound, datei);
  frm.imgKarteikarte->setPixmap(bild);

  if (const Spieleartfarbe* farbe = Spieleartfarben(intSpieleart))
    SetzenHintergrundfarbe(frm.chkHintergrund, farbe->feld ? *farbe->feld : Fensterhintergrund());
  // This comes after the game-type colour so that an unchecked box ends on the window's default
  // colour.
  if (frm.chkHintergrund->value() == 0) SetzenHintergrundfarbe(frm.chkHintergrund, Fensterhintergrund());

  ResumeNext weiter;
  const QList<QWidget*> feld = {frm.picDruckverdeck, frm.fraKarteiFormat, frm.optA7, frm.optA6, frm.optA5,
                                frm.fraKarteikartengroesse, frm.chkLaminieren, frm.fraFormat, frm.optA4Hoch,
                                frm.optA4Quer, frm.optA3Quer, frm.fraAbstand, frm.chkAbstand, frm.fraAusdrucke,
                                frm.optOben, frm.optMitte, frm.optUnten, frm.optBeide, frm.optVier};
  // Each control reads the colour now on chkHintergrund, so this loop must follow the two steps
  // above.
  for (QWidget* w : feld) weiter([&] { SetzenHintergrundfarbe(w, Hintergrundfarbe(frm.chkHintergrund)); });
}
