// What the five card windows show alike: the size label holds its whole
// text in every card size, and the number box of the designer keeps a
// card number of any length while the sheet windows' locked box takes 8.
#include "card/Kartenfenster.h"
#include "card/frmKarteikarte.h"
#include "frame/Kartensatzbefehle.h"
#include "print/Kartenmasse.h"
#include "test_blatt_helfer.h"

#include <QFontMetrics>
#include <QLabel>

namespace {

struct Kartenfenstertest : Blattfixture {
  // The designer and the four sheet windows.
  QList<Kartenfenster*> AlleFuenf() {
    zeigenNormal();
    Karten::OeffnenVierKarteikarten();
    QList<Kartenfenster*> fenster{&platform::Form<frmKarteikarte>()};
    for (int k = 1; k <= 4; ++k) fenster << &Fenster(k);
    return fenster;
  }
};

}  // namespace

TEST_F(Kartenfenstertest, TheSizeLabelShowsItsWholeTextInAllFiveWindows) {
  const struct {
    const char* karte;
    double s;
    bool laminiert;
  } faelle[] = {
      {"A7 at 65 %", 0.65 * 0.70710678, false}, {"A6 at 98 %", 0.98, false}, {"A6", 1.0, false},
      {"A6 for laminating", 1.0, true},           {"A5", 1.414213562, false}, {"A5 for laminating", 1.414213562, true},
  };
  for (Kartenfenster* f : AlleFuenf()) {
    for (const auto& fall : faelle) {
      SCOPED_TRACE(f->objectName().toStdString() + ", " + fall.karte);
      sngAusgabefaktor = float(fall.s);
      fall.laminiert ? BerechnenKartenmasseLaminiert(f->lblGroesse) : BerechnenKartenmasse(f->lblGroesse);
      const QString text = f->lblGroesse->text();
      EXPECT_TRUE(text.endsWith(" mm")) << text.toStdString();
      EXPECT_LE(QFontMetrics(f->lblGroesse->font()).horizontalAdvance(text), f->lblGroesse->width())
          << text.toStdString();
    }
  }
}

TEST_F(Kartenfenstertest, TheDesignersNumberBoxKeepsANumberOfAnyLength) {
  const QString lang = QStringLiteral("M 02-07-10");
  for (Kartenfenster* f : AlleFuenf()) {
    SCOPED_TRACE(f->objectName().toStdString());
    f->txtNr->setText(lang);
    EXPECT_EQ(f->txtNr->text(), f->Fensterindex == 0 ? lang : lang.left(8));
  }
}
