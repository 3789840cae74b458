// Card printing on the recording printer: the printer routines, the
// filled card's frame, grid, marks, pictograms and background, and its
// texts with the word-wrapped rule text.
#include "test_druck_helfer.h"

#include "card/Spieleartfarben.h"
#include "print/Druckroutinen.h"

#include <QLabel>

using platform::PrintOp;

namespace {

struct Linie {
  QPointF a, b;
  int breite;
};

// The 82 lines of a card at (X, Y) with scale s, from the card's line
// table; f widens the five horizontal measures of a laminated card.
QList<Linie> ErwarteteLinien(double X, double Y, double s, double f, int dick, int normal, int duenn) {
  const double W = 148.5 * s * f, H = 105 * s, E = 5 * s * f, M = 3.5 * s;
  const double katLinks = X + 14 * s, katRechts = katLinks + 50 * s * f, katZelle = 50 * s * f / 8;
  const double matLinks = katRechts + 2.5 * s, matRechts = matLinks + 67.5 * s * f, matZelle = 67.5 * s * f / 15;
  const double artLinks = matRechts + 2.5 * s, textRechts = artLinks + 6 * s * f;
  const double spalte = X + W - M, oben = Y + 7 * s, unten = Y + 99 * s, Z = 92 * s / 12;
  QList<Linie> l;
  auto linie = [&](int b, double x1, double y1, double x2, double y2) { l.append({{x1, y1}, {x2, y2}, b}); };
  auto senkrecht3 = [&](double x, double y1) {
    for (double d : {-0.1, 0.0, 0.1}) linie(normal, x + d, y1, x + d, Y + M);
  };
  auto waagrecht3 = [&](double y) {
    for (double d : {-0.1, 0.0, 0.1}) linie(normal, spalte, y + d, spalte + M, y + d);
  };
  linie(duenn, X, Y, X + E, Y);
  linie(duenn, X, Y, X, Y + E);
  linie(duenn, X + W, Y, X + W - E, Y);
  linie(duenn, X + W, Y, X + W, Y + E);
  linie(duenn, X, Y + H, X + E, Y + H);
  linie(duenn, X, Y + H, X, Y + H - E);
  linie(duenn, X + W, Y + H, X + W - E, Y + H);
  linie(duenn, X + W, Y + H, X + W, Y + H - E);
  senkrecht3(katLinks, Y + 0.05);
  for (int i = 1; i <= 7; ++i) linie(normal, katLinks + i * katZelle, Y, katLinks + i * katZelle, Y + M);
  senkrecht3(katRechts, Y);
  senkrecht3(matLinks, Y);
  for (int i = 1; i <= 14; ++i) linie(normal, matLinks + i * matZelle, Y, matLinks + i * matZelle, Y + M);
  senkrecht3(matRechts, Y);
  senkrecht3(artLinks, Y);
  senkrecht3(textRechts, Y);
  for (int k : {0, 4, 5, 9, 10}) waagrecht3(oben + k * Z);
  waagrecht3(unten);
  for (int i = 1; i <= 11; ++i) linie(normal, spalte, oben + i * Z, spalte + M, oben + i * Z);
  linie(dick, katLinks, Y + 7 * s, textRechts, Y + 7 * s);
  linie(dick, katLinks, Y + 20 * s, textRechts, Y + 20 * s);
  linie(dick, X + 37 * s, Y + 7 * s, X + 37 * s, Y + 20 * s);
  linie(dick, textRechts - 23 * s, Y + 7 * s, textRechts - 23 * s, Y + 20 * s);
  linie(dick, katLinks, Y + 31 * s, textRechts, Y + 31 * s);
  linie(dick, katLinks, Y + 42 * s, textRechts, Y + 42 * s);
  return l;
}

void VergleichenLinien(const QList<PrintOp>& ist, const QList<Linie>& soll, int ab = 0) {
  ASSERT_GE(ist.size(), ab + soll.size());
  for (int i = 0; i < soll.size(); ++i) {
    const PrintOp& op = ist[ab + i];
    SCOPED_TRACE("line " + std::to_string(i + 1));
    EXPECT_TRUE(Nah(op.p1, soll[i].a)) << op.p1.x() << "," << op.p1.y();
    EXPECT_TRUE(Nah(op.p2, soll[i].b)) << op.p2.x() << "," << op.p2.y();
    EXPECT_EQ(op.width, soll[i].breite);
    EXPECT_EQ(op.style, 0);
    EXPECT_EQ(op.color, QColor(0, 0, 0));
  }
}

using Kartendruck = Druckfixture;

}  // namespace

// --- Printer routines -----------------------------------------------------------

TEST_F(Kartendruck, LineWidthsByCardSize) {
  for (bool a7 : {false, true}) {
    blnA7 = a7;
    SetzenSchriftgroessen();
    EXPECT_EQ(intLinieDick, a7 ? 9 : 12);
    EXPECT_EQ(intLinieNormal, a7 ? 1 : 2);
    EXPECT_EQ(intLinieDuenn, 1);
  }
}

TEST_F(Kartendruck, RuleFontShrinksForLongRuleTexts) {
  Testkartenfenster frm(0);
  sngAusgabefaktor = 0.8f;
  // 925 characters with the appended CR LF still take the larger size.
  for (const auto& [laenge, punkte] : {std::pair{923, 7.2}, {924, 6.4}}) {
    frm.txtSpielregel->setText(QString(laenge, QLatin1Char('x')));
    drucker.setFontBold(true);
    SetzenRegelschrift(frm);
    EXPECT_NEAR(drucker.fontSize(), punkte, 1e-4) << laenge;
    EXPECT_EQ(drucker.fontName(), "Trebuchet MS");
    EXPECT_FALSE(drucker.fontBold());
    EXPECT_EQ(vRegeltext, frm.txtSpielregel->text() + "\r\n");
  }
  SetzenTitelschrift();
  EXPECT_NEAR(drucker.fontSize(), 12.8, 1e-4);
  EXPECT_TRUE(drucker.fontBold());
}

TEST_F(Kartendruck, TextStylesAndThePrintPosition) {
  drucker.setScaleMode(platform::ScaleMillimeters);
  const struct {
    const char* art;
    double punkte;
    bool fett;
  } faelle[] = {{"U", 14, true}, {"S", 9, false}, {"T", 20, true}, {"t", 20, true}, {"", 20, true}};
  for (const auto& f : faelle) {
    DruckenText(drucker, QString::fromLatin1(f.art), QStringLiteral("Text"), 12.5f, 40, 1, 2, 3);
    const PrintOp op = drucker.ops().last();
    SCOPED_TRACE(f.art);
    EXPECT_EQ(op.fontSize, f.punkte);
    EXPECT_EQ(op.bold, f.fett);
    EXPECT_EQ(op.fontName, "Trebuchet MS");
    EXPECT_EQ(op.p1, QPointF(12.5, 40));
    EXPECT_EQ(op.color, QColor(1, 2, 3));
    // The print moves to the start of the next line.
    EXPECT_EQ(drucker.currentX(), 0);
    EXPECT_NEAR(drucker.currentY(), 40 + drucker.textHeight(), 1e-9);
  }
  // A text ending in a line break moves two lines down.
  DruckenText(drucker, QString(), QStringLiteral("Zeile\r\n"), 0, 10, 0, 0, 0);
  EXPECT_NEAR(drucker.currentY(), 10 + 2 * drucker.textHeight(), 1e-9);
  EXPECT_EQ(drucker.ops().last().text, "Zeile");
}

TEST_F(Kartendruck, LinesKeepTheirWidthAndStyleOnThePrinter) {
  drucker.setScaleMode(platform::ScaleMillimeters);
  ZeichnenLinie(drucker, 12, 2, 1, 2, 3, 4, 95, 96, 97);
  const PrintOp op = linien().last();
  EXPECT_EQ(op.p1, QPointF(1, 2));
  EXPECT_EQ(op.p2, QPointF(3, 4));
  EXPECT_EQ(op.width, 12);
  EXPECT_EQ(op.style, 2);
  EXPECT_EQ(op.color, QColor(95, 96, 97));
  EXPECT_EQ(drucker.drawWidth(), 12);
  EXPECT_EQ(drucker.drawStyle(), 2);
}

TEST_F(Kartendruck, PicturesStretchedOrAtTheirOwnSizeAndTheScaleModeKept) {
  QLabel bild, leer;
  bild.setPixmap(QPixmap(96, 48));
  drucker.setScaleMode(platform::ScaleTwips);
  DruckenBild(&bild, 10, 20, 8, 4);
  DruckenBild(&bild, 10, 20, 0, 5);  // own size: 96 x 48 pixels at 96 per inch
  DruckenBild(&leer, 10, 20, 8, 4);  // no picture: nothing
  DruckenBild(nullptr, 10, 20, 8, 4);
  ASSERT_EQ(bilder().size(), 2);
  EXPECT_EQ(bilder()[0].p1, QPointF(10, 20));
  EXPECT_TRUE(Nah(bilder()[0].p2, QPointF(18, 24)));
  EXPECT_TRUE(Nah(bilder()[1].p2, QPointF(10 + 25.4, 20 + 12.7)));
  EXPECT_EQ(drucker.scaleMode(), platform::ScaleTwips);
}

// --- Frame, grid, marks, pictograms, background -------------------------------

TEST_F(Kartendruck, The82LinesOfACardAtItsOrigin) {
  Testkartenfenster frm(0);
  // A6 at 100 %, at the top of an A4 portrait sheet.
  ZeichnenKarteikarte(frm, 38.5f, 30.75f, 0, 0);
  const QList<PrintOp> l = linien();
  ASSERT_EQ(l.size(), 82);
  VergleichenLinien(l, ErwarteteLinien(30.75, 38.5, 1, 1, 12, 2, 1));
  // The heavy rules in plain millimetres: from X + 14 to X + 142.5 at
  // Y + 7, 20, 31 and 42, the verticals at X + 37 and X + 119.5.
  for (int i : {76, 77, 80, 81}) {
    EXPECT_TRUE(Nah(l[i].p1.x(), 44.75));
    EXPECT_TRUE(Nah(l[i].p2.x(), 173.25));
  }
  EXPECT_TRUE(Nah(l[78].p1, QPointF(67.75, 45.5)));
  EXPECT_TRUE(Nah(l[79].p2, QPointF(150.25, 58.5)));
  EXPECT_EQ(drucker.documents(), 1) << "the last card of the sheet ends the document";
}

TEST_F(Kartendruck, CardSizeAndLaminationChangeOnlyTheMeasures) {
  const double a7 = 0.70710678;
  {
    Testkartenfenster frm(0);
    blnA7 = true;
    sngAusgabefaktor = float(a7);
    ZeichnenKarteikarte(frm, 10, 20, 0, 0);
    // Thinner heavy and grid lines; the 0.1 mm triples and the 0.05 mm
    // start of the category border stay absolute.
    VergleichenLinien(linien(), ErwarteteLinien(20, 10, a7, 1, 9, 1, 1));
  }
  drucker.clear();
  blnA7 = false;
  sngAusgabefaktor = 1;
  // The designer's lamination box decides for every card window.
  frmKarteikarte& designer = platform::Form<frmKarteikarte>();
  designer.chkLaminieren->setValue(1);
  sngAusgabefaktor = 1;
  Testkartenfenster blatt(2);
  ZeichnenKarteikarte(blatt, 0, 0, 0, 0);
  VergleichenLinien(linien(), ErwarteteLinien(0, 0, 1, 1.03f, 12, 2, 1));
  EXPECT_EQ(blatt.lblGroesse->text(), Groessentext(Kartenlayout(0, 0, 1, true)));
  // The right edge of the text column and the mark column.
  EXPECT_TRUE(Nah(linien()[45].p1.x(), 146.205));
  EXPECT_TRUE(Nah(linien()[47].p1.x(), 149.455));
}

TEST_F(Kartendruck, OnlyShownMarksArePaintedButEveryPictogram) {
  Testkartenfenster frm(0);
  for (QLabel* l : {frm.picGpKat[2], frm.picMatKat[15], frm.picBeteiligung[1], frm.picBeteiligungHell[1],
                    frm.picAnzahl[4], frm.picSpezial[2], frm.picSpieleart[3]})
    l->show();
  frm.picGpKat[3]->show();
  frm.picGpKat[3]->hide();
  frm.imgOrt2->hide();
  const qint64 hell = frm.picBeteiligungHell[1]->pixmap().cacheKey();
  const qint64 ort2 = frm.imgOrt2->pixmap().cacheKey();
  ZeichnenKarteikarte(frm, 38.5f, 30.75f, 0, 0);

  const double X = 30.75, Y = 38.5, Z = 92.0 / 12;
  const struct {
    double x, y, b, h;
  } marken[] = {
      {X + 14 + 6.25, Y, 6.25, 3.5},             // category 2
      {X + 66.5 + 14 * 4.5, Y, 4.5, 3.5},        // material 15
      {X + 145, Y + 7, 3.5, Z},                  // participation 1, full
      {X + 145, Y + 7, 3.5, Z},                  // and conditional, second
      {X + 145, Y + 7 + 8 * Z, 3.5, Z},          // group size 4
      {X + 145, Y + 7 + 11 * Z, 3.5, Z},         // special 2
      {X + 15, Y + 9.5, 8, 8},                   // the pictograms
      {X + 26, Y + 9.5, 8, 8},
      {X + 142.5 - 9, Y + 9.5, 8, 8},
      {X + 142.5 - 20, Y + 9.5, 8, 8},
      {X + 142.5 - 8, Y + 22.5, 6, 6},
      {X + 142.5 - 19, Y + 22.5, 6, 6},
      {X + 142.5 - 8, Y + 33.5, 6, 6},
      {X + 142.5 - 19, Y + 33.5, 6, 6},
  };
  const QList<PrintOp> b = bilder();
  ASSERT_EQ(b.size(), std::size(marken));
  for (size_t i = 0; i < std::size(marken); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(Nah(b[int(i)].p1, {marken[i].x, marken[i].y}));
    EXPECT_TRUE(Nah(b[int(i)].p2, {marken[i].x + marken[i].b, marken[i].y + marken[i].h}));
  }
  EXPECT_EQ(b[3].picture, hell);
  EXPECT_EQ(b[9].picture, ort2) << "a hidden pictogram prints too";
  // The game-type mark: a filled box in the mark's colour.
  ASSERT_EQ(flaechen().size(), 1);
  EXPECT_TRUE(Nah(flaechen()[0].p1, {X + 136.5, Y}));
  EXPECT_TRUE(Nah(flaechen()[0].p2, {X + 142.5, Y + 3.5}));
  EXPECT_EQ(flaechen()[0].color, Hintergrundfarbe(frm.picSpieleart[3]));
}

TEST_F(Kartendruck, BackgroundInThePrintColourOfTheGameType) {
  const struct {
    int haken, art, rand;
    double ueber;    // mm beyond the card; < 0: no background
    QColor farbe;    // the shared colour afterwards
  } faelle[] = {
      {1, 3, 0, 1, QColor(191, 255, 255)},
      {1, 5, 1, 0, QColor(255, 207, 111)},
      {0, 6, 0, -1, QColor(191, 255, 191)},
      // A card without game type has no colour, whatever was held before.
      {1, 0, 1, -1, QColor(255, 255, 255)},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.art);
    drucker.clear();
    intRot = 1, intGruen = 2, intBlau = 3;
    Testkartenfenster frm(1);
    frm.chkHintergrund->setValue(f.haken);
    ZeichnenKarteikarte(frm, 50, 10, platform::Integer(f.art), platform::Integer(f.rand));
    EXPECT_EQ(QColor(intRot, intGruen, intBlau), f.farbe);
    if (f.ueber < 0) {
      EXPECT_TRUE(flaechen().isEmpty());
      continue;
    }
    ASSERT_FALSE(drucker.ops().isEmpty());
    const PrintOp grund = drucker.ops().first();
    ASSERT_EQ(grund.kind, PrintOp::Box) << "the background comes first";
    EXPECT_TRUE(Nah(grund.p1, {10 - f.ueber, 50 - f.ueber}));
    EXPECT_TRUE(Nah(grund.p2, {158.5 + f.ueber, 155 + f.ueber}));
    EXPECT_EQ(grund.color, f.farbe);
  }
  // Any other value keeps the colour held.
  drucker.clear();
  intRot = 10, intGruen = 20, intBlau = 30;
  Testkartenfenster frm(1);
  frm.chkHintergrund->setValue(1);
  ZeichnenKarteikarte(frm, 0, 0, 9, 0);
  EXPECT_EQ(flaechen().value(0).color, QColor(10, 20, 30));
}

// --- Texts ---------------------------------------------------------------------

TEST_F(Kartendruck, TitleCentredNumberRightAlignedAndTheRows) {
  Testkartenfenster frm(0);
  frm.txtTitel->setText(QStringLiteral("Zeitungsstaffel"));
  frm.txtNr->setText(QStringLiteral("M 03-01"));
  frm.cmbSpielerzahl->setListIndex(2);
  frm.cmbMaterial->setText(QStringLiteral("Zeitungen"));
  ZeichnenKarteikarte(frm, 38.5f, 30.75f, 0, 0);
  const double X = 30.75, Y = 38.5;

  const PrintOp titel = text("Zeitungsstaffel");
  SetzenTitelschrift();
  const double titelbreite = drucker.textWidth(titel.text);
  EXPECT_NEAR(titel.p1.x() + titelbreite / 2, (44.75 + 173.25) / 2, 1e-3);
  EXPECT_NEAR(titel.p1.y(), Y + 10, 1e-3);
  EXPECT_EQ(titel.color, QColor(0, 0, 127));
  EXPECT_TRUE(titel.bold);
  EXPECT_EQ(titel.fontSize, 16);

  SetzenRegelschrift(frm);
  const PrintOp nummer = text("M 03-01");
  EXPECT_NEAR(nummer.p1.x() + drucker.textWidth(nummer.text), X + 142.5, 1e-3);
  EXPECT_NEAR(nummer.p1.y(), Y + 45.5, 1e-3);
  EXPECT_EQ(nummer.color, QColor(127, 0, 0));

  const struct {
    QString text;
    double x, y;
  } zeilen[] = {
      {"Spieler", X + 14, Y + 23.5},    {frm.cmbSpielerzahl->text(), X + 37, Y + 23.5},
      {"Material", X + 14, Y + 34.5},   {"Zeitungen", X + 37, Y + 34.5},
      {"Spielregel", X + 14, Y + 45.5},
  };
  for (const auto& z : zeilen) {
    const PrintOp op = text(z.text);
    EXPECT_TRUE(Nah(op.p1, {z.x, z.y})) << z.text.toStdString();
    EXPECT_EQ(op.color, QColor(0, 0, 0));
    EXPECT_FALSE(op.bold);
    EXPECT_EQ(op.fontSize, 9);
  }
  int doppelpunkte = 0;
  for (const PrintOp& op : texte()) {
    if (op.text != ":") continue;
    EXPECT_NEAR(op.p1.x(), X + 32, 1e-3);
    ++doppelpunkte;
  }
  EXPECT_EQ(doppelpunkte, 3);
}

TEST_F(Kartendruck, TextsPrintFromThePrintedWindowsOwnBoxes) {
  // The card record belongs to the card changed last, here another one:
  // each card still prints what its own boxes hold. A fresh window's title
  // and material boxes hold their prompts, which mean nothing entered.
  strTitel = QStringLiteral("Anderes Spiel");
  strSpielnummer.clear();
  strSpielerzahl.clear();
  strMaterial = QStringLiteral("anderes");
  Testkartenfenster frm(2);
  ASSERT_EQ(frm.txtTitel->text(), "Titel");
  ASSERT_EQ(frm.cmbMaterial->text(), "Material");
  frm.txtNr->setText(QStringLiteral("M 05-01"));
  frm.cmbSpielerzahl->setListIndex(3);
  ZeichnenKarteikarte(frm, 0, 0, 0, 1);
  QStringList gedruckt;
  for (const PrintOp& op : texte()) gedruckt << op.text;
  EXPECT_EQ(gedruckt, QStringList({"Spieler", ":", frm.cmbSpielerzahl->text(), "Material", ":", "Spielregel", ":",
                                   "M 05-01"}))
      << "no title, no material value, no rule text";
}

TEST_F(Kartendruck, RuleTextWrapsAtBlanksWithBoldKeywordLinesAndTighterSpacing) {
  Testkartenfenster frm(0);
  const QString lang = QStringLiteral(
      "Hinweis: Alle Spieler stehen im Kreis und werfen sich den Ball zu, wobei jeder vor dem Wurf den Namen des "
      "Fängers ruft und niemand zweimal hintereinander drankommt, bis alle einmal dran waren.");
  frm.txtSpielregel->setText(lang + "\r\nWertung: drei Punkte\r\n   \r\nMit Variationen\r\nhinweis: klein");
  const double s = 1, X = 30.75, Y = 38.5;
  ZeichnenKarteikarte(frm, float(Y), float(X), 0, 0);

  SetzenRegelschrift(frm);
  const double spalte = 128.5, L = drucker.textHeight();
  QList<PrintOp> regel;
  for (const PrintOp& op : texte())
    if (op.p1.y() > Y + 50) regel << op;
  ASSERT_GE(regel.size(), 6);
  const int umbrueche = int(regel.size()) - 5;  // lines of the first paragraph beyond its first
  ASSERT_GE(umbrueche, 1);

  // The first paragraph: wrapped lines end with their blank, never bold,
  // and no line without its trailing blanks is wider than the column.
  QString absatz;
  for (int i = 0; i <= umbrueche; ++i) {
    const PrintOp& op = regel[i];
    absatz += op.text;
    EXPECT_NEAR(op.p1.x(), X + 14, 1e-3);
    EXPECT_NEAR(op.p1.y(), Y + 51 * s + i * L, 1e-3);
    EXPECT_FALSE(op.bold) << i;
    if (i < umbrueche) {
      EXPECT_TRUE(op.text.endsWith(' ')) << op.text.toStdString();
    }
    EXPECT_LE(drucker.textWidth(op.text.trimmed()), spalte) << op.text.toStdString();
  }
  EXPECT_EQ(absatz, lang);
  // A wrapped line takes as many words as fit: the next word would not.
  EXPECT_GT(drucker.textWidth(regel[0].text + regel[1].text.section(' ', 0, 0)), spalte);

  const double ende = Y + 51 * s + umbrueche * L;
  const struct {
    const char* text;
    bool fett;
    double y;
  } folgende[] = {
      {"Wertung: drei Punkte", true, ende + 2 * L - 3 * s},
      {"   ", false, ende + 4 * L - 7 * s},           // after "Wertung:" 4 s up
      {"Mit Variationen", true, ende + 6 * L - 7 * s},  // an empty paragraph: two lines
      {"hinweis: klein", false, ende + 8 * L - 10 * s},  // "Variation" without colon: 3 s
  };
  for (int i = 0; i < 4; ++i) {
    const PrintOp& op = regel[umbrueche + 1 + i];
    SCOPED_TRACE(folgende[i].text);
    EXPECT_EQ(op.text, folgende[i].text);
    EXPECT_EQ(op.bold, folgende[i].fett);
    EXPECT_NEAR(op.p1.y(), folgende[i].y, 1e-3);
  }
}

TEST_F(Kartendruck, ARunWithoutBlanksWiderThanTheColumnIsBrokenAndTheDrawingEnds) {
  Testkartenfenster frm(0);
  const QString punkte(400, QLatin1Char('.'));
  frm.txtSpielregel->setText(QStringLiteral("Linie: ") + punkte + QStringLiteral(" Ende"));
  ZeichnenKarteikarte(frm, 0, 0, 0, 0);
  SetzenRegelschrift(frm);
  QString alles;
  int zeilen = 0;
  for (const PrintOp& op : texte())
    if (op.p1.y() > 50) {
      alles += op.text;
      ++zeilen;
      EXPECT_LE(drucker.textWidth(op.text.trimmed()), 128.5);
    }
  EXPECT_GE(zeilen, 3);
  EXPECT_EQ(alles, frm.txtSpielregel->text()) << "every character printed once";
  EXPECT_EQ(drucker.documents(), 1);
}

TEST_F(Kartendruck, FontSizesOfLongRuleTexts) {
  sngAusgabefaktor = 0.8f;  // 9 s = 7.2, 8 s = 6.4
  const struct {
    int laenge;  // of the rule text, CR LF not counted
    double regel, zeilen;
  } faelle[] = {{898, 7.2, 7.2}, {899, 8, 7.2}, {923, 8, 7.2}, {924, 8, 6.4}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.laenge);
    drucker.clear();
    Testkartenfenster frm(0);
    QString regel;
    while (regel.size() < f.laenge) regel += QStringLiteral("wort ");
    frm.txtSpielregel->setText(regel.left(f.laenge));
    frm.txtNr->setText(QStringLiteral("M 01-01"));
    ZeichnenKarteikarte(frm, 0, 0, 0, 0);
    EXPECT_NEAR(text("Spieler").fontSize, f.zeilen, 1e-4);
    EXPECT_NEAR(text("M 01-01").fontSize, f.zeilen, 1e-4);
    EXPECT_NEAR(texte().last().fontSize, f.regel, 1e-4);
    EXPECT_NEAR(drucker.fontSize(), f.zeilen, 1e-4) << "the rule font is set again at the end";
  }
}

// The material line of every sample card ends before the pictograms at the
// end of its row, on an A6 card as on every other size (all measures scale
// alike).
TEST_F(Kartendruck, EverySampleCardsMaterialEndsBeforeThePictogramsOfItsRow) {
  QDirIterator it(QStringLiteral(TUMBOLIN_SOURCE_DIR "/sample/Tumbolinkarten"), {QStringLiteral("*.tmb")},
                  QDir::Files, QDirIterator::Subdirectories);
  int karten = 0;
  while (it.hasNext()) {
    platform::SeqReader in = platform::SeqReader::open(it.next());
    Karte = LesenKarteikartensatz(in, Karteikartensatz{});
    SCOPED_TRACE(Karte.strSpielnummer.toStdString() + " " + Karte.strMaterial.toStdString());
    ++karten;
    Testkartenfenster frm(0);
    Fuellen(frm, Karte);
    drucker.clear();
    ZeichnenKarteikarte(frm, 0, 0, 0, 0);
    const PrintOp material = text(Karte.strMaterial);
    SetzenRegelschrift(frm);
    const double ende = material.p1.x() + drucker.textWidth(material.text);
    double piktogramme = 1e9;  // the left end of the row's pictograms
    for (const PrintOp& bild : bilder())
      if (Nah(bild.p1.y(), 33.5)) piktogramme = std::min(piktogramme, bild.p1.x());
    ASSERT_NEAR(piktogramme, 123.5, 1e-3);
    EXPECT_LT(ende, piktogramme - 1) << "the text ends " << ende << " mm from the card's left edge";
  }
  EXPECT_GE(karten, 28);
}
