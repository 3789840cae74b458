// The four-card print through the main window's command, with the real
// sheet windows: each card from its own window, in its own colour, on one
// A4 landscape sheet.
#include "card/Spieleartfarben.h"
#include "frame/Kartensatzbefehle.h"
#include "frame/Nachbarn.h"
#include "platform/modal.h"
#include "platform/printsurface.h"
#include "print/Karteikartendruck.h"
#include "test_blatt_helfer.h"

using platform::PrintOp;

namespace {

struct Vierkartendruck : Blattfixture {
  platform::RecordingPrinter drucker;
};

}  // namespace

TEST_F(Vierkartendruck, EachSheetWindowPrintsItsOwnCardInItsQuarter) {
  Karten::OeffnenVierKarteikarten();
  const char* nummern[] = {"M 03-01", "M 14-02", "M 01-01", "M 11-01"};
  for (int k = 1; k <= 4; ++k) Waehlen(k, QString::fromLatin1(nummern[k - 1]));
  // Window 3 printed without background.
  Fenster(3).chkHintergrund->setValue(0);
  // Window 1 left on A4 portrait: the print selects landscape itself.
  Fenster(1).optA4Hoch->setValue(true);

  DruckenVierKarteikarten();

  // The sheet and the card scale are window 1's.
  const ImKartenfenster karte(1);
  EXPECT_EQ(sngBlattBreite, 297);
  EXPECT_EQ(sngBlattHoehe, 210);
  EXPECT_EQ(drucker.orientation(), platform::OrientationLandscape);
  EXPECT_EQ(drucker.documents(), 1);
  const QList<PrintOp> linien = drucker.ops(PrintOp::Line);
  ASSERT_EQ(linien.size(), 4 * 82);
  const double w = 148.5 * sngAusgabefaktor, h = 105 * sngAusgabefaktor;
  const QPointF ecken[] = {{148.5 - w, 105 - h}, {148.5, 105 - h}, {148.5 - w, 105}, {148.5, 105}};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k + 1);
    EXPECT_NEAR(linien[82 * k].p1.x(), ecken[k].x(), 1e-3);
    EXPECT_NEAR(linien[82 * k].p1.y(), ecken[k].y(), 1e-3);
    // The card's title, printed inside its own quarter.
    bool titel = false;
    for (const PrintOp& op : drucker.ops(PrintOp::Text))
      if (op.text == Fenster(k + 1).txtTitel->text() && op.color == QColor(0, 0, 127)) {
        titel = true;
        EXPECT_GT(op.p1.x(), ecken[k].x());
        EXPECT_LT(op.p1.x(), ecken[k].x() + w);
        EXPECT_GT(op.p1.y(), ecken[k].y());
        EXPECT_LT(op.p1.y(), ecken[k].y() + h);
      }
    EXPECT_TRUE(titel);
  }
  // Backgrounds cover their cards exactly, each in its own kind's colour.
  QList<QColor> farben;
  for (const PrintOp& op : drucker.ops(PrintOp::Box))
    if (op.p2.x() - op.p1.x() > 100) farben << op.color;
  QList<QColor> erwartet;
  for (int k : {1, 2, 4})
    if (Fenster(k).chkHintergrund->value() == 1)
      erwartet << *Spieleartfarben(arrSpieleartFenster[size_t(k)])->druck;
  EXPECT_EQ(farben, erwartet);
  EXPECT_FALSE(erwartet.isEmpty());
}
