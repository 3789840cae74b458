// The printed PDF measured: a filled A6 card at the top of an A4 portrait
// sheet and the four-card sheet on A4 landscape, printed through the
// program's print commands into PDF files, rendered page by page, and the
// corner marks and heavy lines found where the card geometry puts them in
// millimetres on the paper, within 0.2 mm. A wrong page mapping, paper
// orientation or margin in the real output moves them.
#include "frame/Kartensatzbefehle.h"
#include "platform/modal.h"
#include "test_blatt_helfer.h"
#include "test_druck_helfer.h"

#include <QPdfDocument>
#include <QPainter>
#include <QTemporaryDir>
#include <optional>

namespace {

constexpr double kToleranz = 0.2;       // mm
constexpr double kPixelJeMm = 16;       // resolution of the rendered pages
constexpr double kPunktJeMm = 72 / 25.4;

// A printed page, rendered whole at 16 pixels to the millimetre.
class Pdfseite {
 public:
  explicit Pdfseite(const QString& datei) {
    dokument_.load(datei);
    if (seiten() < 1) return;
    const QImage bild = dokument_.render(0, (papier() * kPixelJeMm).toSize());
    // The page's transparent paper is white.
    bild_ = QImage(bild.size(), QImage::Format_RGB32);
    bild_.fill(Qt::white);
    QPainter(&bild_).drawImage(0, 0, bild);
  }
  int seiten() const { return dokument_.pageCount(); }
  // The paper in millimetres.
  QSizeF papier() const { return dokument_.pagePointSize(0) / kPunktJeMm; }

  // How dark the page is along a path, one sample to the pixel: from `von`
  // in the direction `richtung` (a unit step in x or y) over `laenge` mm,
  // each sample the darkest of the `band` pixels on either side across the
  // path. Darkness counts what a black line takes from the paper or from a
  // coloured background: 255 less the brightest channel.
  QList<double> profil(QPointF von, QPointF richtung, double laenge, int band = 0) const {
    const QPoint quer(richtung.x() == 0 ? 1 : 0, richtung.y() == 0 ? 1 : 0);
    QList<double> werte;
    for (int i = 0; i <= int(laenge * kPixelJeMm); ++i) {
      const QPointF mm = von + richtung * (i / kPixelJeMm);
      const QPoint p(qFloor(mm.x() * kPixelJeMm), qFloor(mm.y() * kPixelJeMm));
      double dunkel = 0;
      for (int j = -band; j <= band; ++j) {
        const QPoint q = p + quer * j;
        if (!bild_.rect().contains(q)) continue;
        const QRgb f = bild_.pixel(q);
        dunkel = std::max(dunkel, 255.0 - std::max({qRed(f), qGreen(f), qBlue(f)}));
      }
      werte << dunkel;
    }
    return werte;
  }

 private:
  QPdfDocument dokument_;
  QImage bild_;
};

// The middle of the darkest run across a line: where the darkness is above
// half its peak around the peak, weighted by how much it is above the
// lighter side. In mm from the start of the profile; nothing when the
// profile holds no line.
std::optional<double> Mitte(const QList<double>& p) {
  const auto spitze = std::max_element(p.begin(), p.end());
  const double grund = std::min(p.first(), p.last());
  if (*spitze - grund < 60) return std::nullopt;
  const double schwelle = grund + (*spitze - grund) / 2;
  qsizetype a = spitze - p.begin(), b = a;
  while (a > 0 && p[a - 1] > schwelle) --a;
  while (b < p.size() - 1 && p[b + 1] > schwelle) ++b;
  double summe = 0, moment = 0;
  for (qsizetype i = a; i <= b; ++i) {
    summe += p[i] - grund;
    moment += (p[i] - grund) * i;
  }
  return moment / summe / kPixelJeMm;
}

// Where a line that covers the start of the profile ends: the first point
// at which the darkness falls below half of the line's own.
std::optional<double> Ende(const QList<double>& p) {
  const double linie = p.first(), grund = p.last();
  if (linie - grund < 60) return std::nullopt;
  const double schwelle = (linie + grund) / 2;
  for (qsizetype i = 1; i < p.size(); ++i)
    if (p[i] < schwelle) return (i - 1 + (p[i - 1] - schwelle) / (p[i - 1] - p[i])) / kPixelJeMm;
  return std::nullopt;
}

// A straight line of the card, horizontal or vertical, from a to b, with
// its width in device dots (600 to the inch in the PDF).
struct Linie {
  std::string name;
  QPointF a, b;
  int punkte;
  bool ende = true;  // its end at b stands free
};

// Finds the line on the page: its middle across it, measured at the point
// t of its length (0 to 1), and its end at b, measured along its middle
// from half a millimetre before it to 0.6 mm beyond.
void Messen(Pdfseite& seite, const Linie& l, double t = 0.5) {
  SCOPED_TRACE(l.name);
  const bool waagrecht = l.a.y() == l.b.y();
  const QPointF laengs = waagrecht ? QPointF(l.b.x() > l.a.x() ? 1 : -1, 0) : QPointF(0, l.b.y() > l.a.y() ? 1 : -1);
  const QPointF quer(laengs.y() == 0 ? 0 : 1, laengs.x() == 0 ? 0 : 1);
  const QPointF stelle = l.a + (l.b - l.a) * t;
  constexpr double kSuchweite = 0.8;
  const std::optional<double> mitte = Mitte(seite.profil(stelle - quer * kSuchweite, quer, 2 * kSuchweite));
  ASSERT_TRUE(mitte.has_value()) << "no line found";
  const double abweichung = *mitte - kSuchweite;
  EXPECT_LE(std::abs(abweichung), kToleranz) << "lies " << abweichung << " mm off";

  // Along the line from just before b over its end; the round cap adds
  // half the line's width.
  const QPointF aufLinie = l.b + quer * abweichung;
  if (!l.ende) return;
  const std::optional<double> ende = Ende(seite.profil(aufLinie - laengs * 0.5, laengs, 1.1, 1));
  ASSERT_TRUE(ende.has_value()) << "no end found";
  const double kappe = l.punkte * 25.4 / 600 / 2;
  EXPECT_LE(std::abs(*ende - 0.5 - kappe), kToleranz) << "ends " << *ende - 0.5 - kappe << " mm off";
}

// The lines of a card with its top-left corner at (x, y) and the scale s,
// as the card geometry gives them: the eight arms of the corner marks
// (each from its corner outwards) and the six heavy lines.
QList<Linie> Kartenlinien(double x, double y, double s, int dick) {
  const double w = 148.5 * s, h = 105 * s, e = 5 * s;
  const double links = x + 14 * s, rechts = x + 142.5 * s;
  QList<Linie> l = {
      {"corner top left, across", {x, y}, {x + e, y}, 1},
      {"corner top left, down", {x, y}, {x, y + e}, 1},
      {"corner top right, across", {x + w, y}, {x + w - e, y}, 1},
      {"corner top right, down", {x + w, y}, {x + w, y + e}, 1},
      {"corner bottom left, across", {x, y + h}, {x + e, y + h}, 1},
      {"corner bottom left, up", {x, y + h}, {x, y + h - e}, 1},
      {"corner bottom right, across", {x + w, y + h}, {x + w - e, y + h}, 1},
      {"corner bottom right, up", {x + w, y + h}, {x + w, y + h - e}, 1},
  };
  for (const auto& [name, hoehe] : {std::pair{"title row top", 7.0}, {"players row top", 20.0},
                                    {"material row top", 31.0}, {"rule row top", 42.0}}) {
    l.append({std::string(name) + ", left end", {rechts, y + hoehe * s}, {links, y + hoehe * s}, dick});
    l.append({std::string(name) + ", right end", {links, y + hoehe * s}, {rechts, y + hoehe * s}, dick});
  }
  // The title box's sides end on the rules above and below them.
  l.append({"title box left", {x + 37 * s, y + 7 * s}, {x + 37 * s, y + 20 * s}, dick, false});
  l.append({"title box right", {x + 119.5 * s, y + 20 * s}, {x + 119.5 * s, y + 7 * s}, dick, false});
  return l;
}

void MessenKarte(Pdfseite& seite, double x, double y, double s, int dick) {
  for (const Linie& l : Kartenlinien(x, y, s, dick)) {
    // The heavy rules are measured near their ends, away from the texts
    // and pictograms of their rows.
    Messen(seite, l, l.punkte == 1 || !l.ende ? 0.5 : 0.02);
  }
}

struct Druckpdf : Blattfixture {
  void SetUp() override {
    Blattfixture::SetUp();
    ASSERT_TRUE(ordner.isValid());
    antworten.defaultAnswer = 6;  // print with missing fields, too
  }
  QTemporaryDir ordner;
  platform::ScriptedAnswers antworten;
};

}  // namespace

TEST_F(Druckpdf, AFilledA6CardAtTheTopOfAnA4PortraitSheet) {
  const QString datei = ordner.filePath("oben.pdf");
  frmKarteikarte& designer = platform::Form<frmKarteikarte>();
  Fuellen(designer, Beispielkarte("M 03-02"));
  designer.chkHintergrund->setValue(1);
  {
    Pdfdrucker pdf(datei);
    strPosition = "oben";
    sngBlattBreite = 210, sngBlattHoehe = 297, sngAusgabefaktor = 1;
    platform::Integer art = 1;
    Karteikartendruck::DruckenKarteikarte(art, designer);
  }
  Pdfseite seite(datei);
  ASSERT_EQ(seite.seiten(), 1);
  EXPECT_NEAR(seite.papier().width(), 210, 0.5);
  EXPECT_NEAR(seite.papier().height(), 297, 0.5);
  // Centred across the sheet, 5 mm above its middle.
  MessenKarte(seite, 105 - 148.5 / 2, 148.5 - 105 - 5, 1, 12);
}

TEST_F(Druckpdf, TheFourCardSheetOnA4Landscape) {
  const QString datei = ordner.filePath("vier.pdf");
  zeigenNormal();
  Karten::OeffnenVierKarteikarten();
  const char* nummern[] = {"M 03-02", "M 11-01", "M 01-01", "M 14-04"};
  for (int k = 1; k <= 4; ++k) Waehlen(k, QString::fromLatin1(nummern[k - 1]));
  {
    Pdfdrucker pdf(datei);
    Karteikartendruck::DruckenVierKarteikarten();
  }
  // The only notice names the file the print went into.
  ASSERT_EQ(antworten.asked().size(), 1);
  EXPECT_EQ(antworten.asked()[0].details.value("nummer"), 483);
  EXPECT_TRUE(antworten.asked()[0].text.contains("»vier.pdf«"));
  Pdfseite seite(datei);
  ASSERT_EQ(seite.seiten(), 1);
  EXPECT_NEAR(seite.papier().width(), 297, 0.5);
  EXPECT_NEAR(seite.papier().height(), 210, 0.5);
  // Window 1's 98 per cent; the cards meet at the sheet's middle.
  const double s = 0.98, w = 148.5 * s, h = 105 * s;
  const QPointF ecken[] = {{148.5 - w, 105 - h}, {148.5, 105 - h}, {148.5 - w, 105}, {148.5, 105}};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE("card " + std::to_string(k + 1));
    MessenKarte(seite, ecken[k].x(), ecken[k].y(), s, 12);
  }
}
