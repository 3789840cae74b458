/*
 * Sets fonts and line widths on the printer and puts lines, pictures and styled text on it for the
 * card drawings. The font setters and ZeichnenLinie leave their settings on the printer for the
 * calls that follow, while DruckenBild puts back the scale mode it changed.
 */
#include "print/Druckroutinen.h"

#include "card/Karteikartensatz.h"
#include "card/Kartenfenster.h"
#include "platform/vberror.h"
#include "print/Kartenmasse.h"

#include <QLabel>

using namespace platform;

void SetzenRegelschrift(const Kartenfenster& frm) {
  PrintSurface& drucker = Printer();
  drucker.setFontName(kKartenschrift);
  drucker.setFontSize(9 * double(sngAusgabefaktor));
  if (!frm.txtSpielregel) raiseError(err::ObjectRequired);
  vRegeltext = frm.txtSpielregel->text() + QStringLiteral("\r\n");
  // vRegeltext already holds the appended CR LF, so a rule text of 924 characters (926 with CR LF)
  // gets the smaller size.
  if (vRegeltext.size() > 925) drucker.setFontSize(8 * double(sngAusgabefaktor));
  drucker.setFontBold(false);
  drucker.setFontItalic(false);
}

void SetzenTitelschrift() {
  PrintSurface& drucker = Printer();
  drucker.setFontName(kKartenschrift);
  drucker.setFontSize(16 * double(sngAusgabefaktor));
  drucker.setFontBold(true);
  drucker.setFontItalic(false);
}

void SetzenSchriftgroessen() {
  intLinieDick = blnA7 ? 9 : 12;
  intLinieNormal = blnA7 ? 1 : 2;
  intLinieDuenn = 1;
}

void ZeichnenLinie(PrintSurface& obj, int intBreite, int intStil, float sngX1, float sngY1, float sngX2, float sngY2,
                   int intRot, int intGruen, int intBlau) {
  obj.setDrawWidth(intBreite);
  obj.setDrawStyle(intStil);
  obj.line(sngX1, sngY1, sngX2, sngY2, QColor(intRot, intGruen, intBlau));
}

void DruckenBild(const QLabel* pic, float sngX, float sngY, float sngBreite, float sngHoehe) {
  // Each step runs on its own, so a missing picture or a failed paint still lets the last step
  // restore the scale mode.
  ResumeNext weiter;
  PrintSurface& drucker = Printer();
  // If reading the mode fails, the restore sets millimetres.
  int bisher = ScaleMillimeters;
  weiter([&] { bisher = drucker.scaleMode(); });
  weiter([&] { drucker.setScaleMode(ScaleMillimeters); });
  weiter([&] {
    if (!pic) raiseError(err::ObjectRequired);
    if (sngBreite <= 0 || sngHoehe <= 0)
      drucker.paintPicture(pic->pixmap(), sngX, sngY);
    else
      drucker.paintPicture(pic->pixmap(), sngX, sngY, sngBreite, sngHoehe);
  });
  weiter([&] { drucker.setScaleMode(bisher); });
}

void DruckenText(PrintSurface& obj, const QString& strArt, const QString& strText, float sngX, float sngY,
                 int intRot, int intGruen, int intBlau) {
  obj.setCurrentX(sngX);
  obj.setCurrentY(sngY);
  struct Stil {
    const char* art;
    double punkte;
    bool fett;
  };
  // These sizes are plain points, not scaled by sngAusgabefaktor as the title and rule fonts are.
  static constexpr Stil kStile[] = {{"U", 14, true}, {"S", 9, false}, {"T", 20, true}};
  for (const Stil& stil : kStile) {
    if (strArt != QLatin1String(stil.art)) continue;
    obj.setFontName(kKartenschrift);
    obj.setFontSize(stil.punkte);
    obj.setFontBold(stil.fett);
    obj.setFontItalic(false);
  }
  obj.setForeColor(QColor(intRot, intGruen, intBlau));
  obj.print(strText);
}
