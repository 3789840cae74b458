// The print jobs on the recording printer: where the cards of a sheet
// land, the questions and notices before printing, the blank draft card,
// the four-card sheet; and real PDF output of the program's printer.
#include "kindprozess.h"
#include "test_druck_helfer.h"

#include "platform/modal.h"
#include "platform/printer.h"
#include "platform/sound.h"
#include "print/Druckroutinen.h"

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using platform::PrintOp;
using platform::ScriptedAnswers;

namespace {

struct Druckauftrag : Druckfixture {
  // The sheet and card as the designer's format options set them.
  static void Format(const char* position, double breite, double hoehe, float s = 1) {
    strPosition = QString::fromLatin1(position);
    sngBlattBreite = float(breite);
    sngBlattHoehe = float(hoehe);
    sngAusgabefaktor = s;
  }
  // The top-left corners of the cards drawn: the start of each card's
  // first corner mark.
  QList<QPointF> ursprung(int linienJeKarte) const {
    QList<QPointF> u;
    const QList<PrintOp> l = linien();
    for (int i = 0; i < l.size(); i += linienJeKarte) u << l[i].p1;
    return u;
  }
  static bool Gleich(const QList<QPointF>& ist, const QList<QPointF>& soll) {
    if (ist.size() != soll.size()) return false;
    for (int i = 0; i < ist.size(); ++i)
      if (!Nah(ist[i], soll[i])) return false;
    return true;
  }
  static std::string Text(const QList<QPointF>& punkte) {
    std::string t;
    for (const QPointF& p : punkte) t += "(" + std::to_string(p.x()) + ", " + std::to_string(p.y()) + ") ";
    return t;
  }
  // The document was ended once, after everything else.
  void EinBlatt() const {
    EXPECT_EQ(drucker.documents(), 1);
    ASSERT_FALSE(drucker.ops().isEmpty());
    EXPECT_EQ(drucker.ops().last().kind, PrintOp::EndDoc);
    for (const PrintOp& op : drucker.ops()) EXPECT_EQ(op.document, 1);
  }
};

constexpr int kGefuellt = 82;     // lines of a filled card
constexpr int kEntwurf = 82 + 9;  // and of a draft card with its writing lines
constexpr double kA5 = 1.414213562;

}  // namespace

TEST_F(Druckauftrag, CardsOfEverySheetPosition) {
  const struct {
    const char* position;
    double breite, hoehe;
    float s;
    int abstand;  // gap box
    int art;      // 1 filled, 0 draft
    int ausrichtung;
    QList<QPointF> ursprung;
  } faelle[] = {
      {"oben", 210, 297, 1, 0, 1, 1, {{30.75, 38.5}}},
      {"oben", 210, 297, 1, 0, 0, 1, {{30.75, 38.5}}},
      {"unten", 210, 297, 1, 0, 1, 1, {{30.75, 153.5}}},
      {"Mitte", 210, 297, 1, 0, 1, 1, {{30.75, 96}}},
      {"beide", 210, 297, 1, 1, 1, 1, {{30.75, 41.5}, {30.75, 150.5}}},
      {"beide", 210, 297, 1, 1, 0, 1, {{30.75, 33.5}, {30.75, 168.5}}},
      {"MitteQuer", 297, 210, 1, 0, 1, 2, {{74.25, 52.5}}},
      {"MitteQuer", 297, 210, 1, 0, 0, 2, {{74.25, 67.5}}},
      // A3 landscape, A5 card in the middle.
      {"MitteQuer", 420, 297, float(kA5), 0, 1, 2, {{210 - 148.5 * kA5 / 2, 148.5 - 105 * kA5 / 2}}},
      // Four A6 cards touching at the centre of A4 landscape; with the gap
      // (at 90 %) 2 mm off each centre line.
      {"vier", 297, 210, 1, 0, 1, 2, {{148.5, 0}, {0, 0}, {148.5, 105}, {0, 105}}},
      {"vier", 297, 210, 0.9f, 1, 1, 2, {{150.5, 8.5}, {12.85, 8.5}, {150.5, 107}, {12.85, 107}}},
      {"vier", 297, 210, 0.9f, 1, 0, 2, {{148.5, 10.5}, {14.85, 10.5}, {148.5, 105}, {14.85, 105}}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::string(f.position) + (f.art == 1 ? " filled" : " draft"));
    drucker.clear();
    drucker.setOrientation(3 - f.ausrichtung);
    platform::Form<frmKarteikarte>();  // the draft card reads the designer
    Testkartenfenster frm(0);
    frm.chkAbstand->setValue(f.abstand);
    Format(f.position, f.breite, f.hoehe, f.s);
    ScriptedAnswers antworten;
    antworten.defaultAnswer = 6;  // "print all the same", and every name as offered
    platform::Integer art = platform::Integer(f.art);
    Karteikartendruck::DruckenKarteikarte(art, frm);

    const QList<QPointF> u = ursprung(f.art == 1 ? kGefuellt : kEntwurf);
    EXPECT_TRUE(Gleich(u, f.ursprung)) << Text(u);
    EXPECT_EQ(drucker.orientation(), f.ausrichtung);
    EXPECT_EQ(intAbstand, 2 * f.abstand);
    EXPECT_EQ(intBlattende, 2);
    EXPECT_EQ(drucker.ops().first().paper, QSizeF(std::min(f.breite, f.hoehe), std::max(f.breite, f.hoehe)));
    EinBlatt();
  }
}

TEST_F(Druckauftrag, NoPositionOrCardsTooWideGiveANoticeAndNoSheet) {
  const struct {
    const char* position;
    float s;
    int abstand;
    int nummer;
  } faelle[] = {
      {"", 1, 0, 117},
      // A6 cards on A4 landscape fill the width exactly; a gap is too much.
      {"vier", 1, 1, 33},
  };
  for (const auto& f : faelle)
    for (int art : {1, 0}) {
      SCOPED_TRACE(std::string(f.position) + std::to_string(art));
      drucker.clear();
      drucker.setOrientation(1);
      Testkartenfenster frm(0);
      frm.chkAbstand->setValue(f.abstand);
      Format(f.position, 297, 210, f.s);
      ScriptedAnswers antworten;
      antworten.defaultAnswer = 6;
      platform::Integer a = platform::Integer(art);
      Karteikartendruck::DruckenKarteikarte(a, frm);
      EXPECT_TRUE(drucker.ops().isEmpty());
      EXPECT_EQ(drucker.orientation(), 1);
      ASSERT_FALSE(antworten.asked().isEmpty());
      const platform::ModalRequest& meldung = antworten.asked().last();
      EXPECT_EQ(meldung.kind, "frmMeldung");
      EXPECT_EQ(meldung.details.value("nummer").toInt(), f.nummer);
      if (f.nummer == 117) {
        EXPECT_EQ(antworten.asked().size(), 1) << "no question without a position";
        EXPECT_EQ(meldung.text, "An welcher Stelle auf dem Blatt soll ich drucken?");
        EXPECT_EQ(meldung.details.value("knopf").toString(), "Wähle ich sofort aus!");
      } else {
        EXPECT_EQ(meldung.text, "Blattgröße und Karteikartengröße passen evtl. nicht zusammen!");
        EXPECT_EQ(meldung.details.value("knopf").toString(), "Dann brich ab - ich kontrolliere das noch mal");
      }
    }
}

TEST_F(Druckauftrag, MissingFieldsAreMarkedAndAskedAbout) {
  frmKarteikarte& designer = platform::Form<frmKarteikarte>();
  Format("oben", 210, 297);
  intAbstand = 7;
  {
    ScriptedAnswers antworten;
    antworten.then(0).then(7);  // a box closed without an answer asks again
    platform::Integer art = 1;
    Karteikartendruck::DruckenKarteikarte(art, designer);
    ASSERT_EQ(antworten.asked().size(), 2);
    const platform::ModalRequest& frage = antworten.asked()[0];
    EXPECT_EQ(frage.kind, "frmNachricht");
    EXPECT_EQ(frage.title, "Tumbolinkarte drucken");
    EXPECT_EQ(frage.text, QStringLiteral("Mir fehlen ca. %1 Angaben!\r\n(Siehe rot markierte Felder.)\r\n\r\n"
                                         "Soll ich die Tumbolinkarte trotzdem drucken?")
                              .arg(intFehlendeAngaben));
    EXPECT_GT(intFehlendeAngaben, 0);
    EXPECT_EQ(frage.details.value("knoepfe").toInt(), 1);
    EXPECT_EQ(frage.details.value("nummer").toInt(), 11);
    EXPECT_EQ(Hintergrundfarbe(designer.txtSpielregel), QColor(255, 0, 0));
    EXPECT_TRUE(drucker.ops().isEmpty());
    EXPECT_EQ(intAbstand, 7) << "Nein ends the job before anything else";
  }
  ScriptedAnswers antworten;
  antworten.then(6);
  platform::Integer art = 1;
  Karteikartendruck::DruckenKarteikarte(art, designer);
  EXPECT_EQ(antworten.asked().size(), 1);
  EXPECT_EQ(linien().size(), kGefuellt);
  // A blank card asks nothing about missing fields.
  drucker.clear();
  ScriptedAnswers namen;
  art = 0;
  Karteikartendruck::DruckenKarteikarte(art, designer);
  ASSERT_EQ(namen.asked().size(), 1);
  EXPECT_EQ(namen.asked()[0].kind, "InputBox");
}

TEST_F(Druckauftrag, TheDesignersCardInItsOwnGameTypeColour) {
  frmKarteikarte& designer = platform::Form<frmKarteikarte>();
  designer.cmbSpieleart->setListIndex(4);
  designer.chkHintergrund->setValue(1);
  Format("oben", 210, 297);
  // A sheet card printed before left another colour behind.
  intRot = 191, intGruen = 255, intBlau = 191;
  for (int art : {1, 0}) {
    drucker.clear();
    ScriptedAnswers antworten;
    antworten.defaultAnswer = 6;
    platform::Integer a = platform::Integer(art);
    Karteikartendruck::DruckenKarteikarte(a, designer);
    ASSERT_FALSE(flaechen().isEmpty());
    EXPECT_EQ(flaechen()[0].color, QColor(207, 207, 255)) << art;
    EXPECT_TRUE(Nah(flaechen()[0].p1, {29.75, 37.5})) << "1 mm beyond the card";
  }
}

TEST_F(Druckauftrag, LaminatedCardsOfASheetLineUp) {
  frmKarteikarte& designer = platform::Form<frmKarteikarte>();
  designer.chkLaminieren->setValue(1);
  Testkartenfenster frm(0);
  Format("beide", 210, 297);
  ScriptedAnswers antworten;
  antworten.defaultAnswer = 6;
  platform::Integer art = 1;
  Karteikartendruck::DruckenKarteikarte(art, frm);
  // Both cards centred with the widened width, the first one too.
  const double x = 105 - 148.5 * 1.03 / 2;
  EXPECT_TRUE(Gleich(ursprung(kGefuellt), {{x, 43.5}, {x, 148.5}})) << Text(ursprung(kGefuellt));
}

TEST_F(Druckauftrag, DraftCardsOfAnA5Card) {
  const struct {
    bool a4Hoch;
    double hoehe;  // the sheet
    int namen;     // name questions
    QList<QPointF> ursprung;
  } faelle[] = {
      // On A4 portrait the two cards meet at the centre line, without names.
      {true, 297, 0, {{105 - 148.5 * kA5 / 2, 148.5 - 105 * kA5}, {105 - 148.5 * kA5 / 2, 148.5}}},
      {false, 420, 2, {{105 - 148.5 * kA5 / 2, 210 - 105 * kA5 - 10}, {105 - 148.5 * kA5 / 2, 230}}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.a4Hoch);
    drucker.clear();
    platform::Form<frmKarteikarte>();
    blnA5 = true;
    blnA4Hoch = f.a4Hoch;
    Format("beide", 210, f.hoehe, float(kA5));
    ScriptedAnswers antworten;
    antworten.defaultAnswer = QString();
    platform::Integer art = 0;
    Karteikartendruck::DruckenKarteikarte(art, platform::Form<frmKarteikarte>());
    ASSERT_GE(antworten.asked().size(), 1);
    EXPECT_EQ(antworten.asked()[0].kind, "frmMeldung");
    EXPECT_EQ(antworten.asked()[0].details.value("nummer").toInt(), 32);
    EXPECT_EQ(antworten.asked()[0].details.value("knopf").toString(), "Drucke trotzdem weiter");
    EXPECT_EQ(antworten.asked().size(), 1 + f.namen);
    EXPECT_TRUE(Gleich(ursprung(kEntwurf), f.ursprung)) << Text(ursprung(kEntwurf));
  }
}

TEST_F(Druckauftrag, TheDraftCard) {
  frmKarteikarte& designer = platform::Form<frmKarteikarte>();
  designer.cmbSpieleart->setListIndex(2);
  designer.chkHintergrund->setValue(1);
  Format("oben", 210, 297);
  ScriptedAnswers antworten;
  antworten.then(QStringLiteral("Spielentwurf :"));
  platform::Integer art = 0;
  Karteikartendruck::DruckenKarteikarte(art, designer);

  ASSERT_EQ(antworten.asked().size(), 1);
  const platform::ModalRequest& frage = antworten.asked()[0];
  EXPECT_EQ(frage.kind, "InputBox");
  EXPECT_EQ(frage.title, "Name des Spieles");
  EXPECT_EQ(frage.text, "Gib einen griffigen Namen für das Spiel ein!\r\n(Du kannst den Namen auch weglassen.)");
  EXPECT_EQ(frage.details.value("default").toString(), "Spielentwurf :");

  // Background 1 mm beyond the card, in the print colour of its game type.
  ASSERT_EQ(flaechen().size(), 1);
  EXPECT_TRUE(Nah(flaechen()[0].p1, {29.75, 37.5}));
  EXPECT_TRUE(Nah(flaechen()[0].p2, {180.25, 144.5}));
  EXPECT_EQ(flaechen()[0].color, QColor(255, 255, 159));
  EXPECT_TRUE(bilder().isEmpty());

  const PrintOp name = text("Spielentwurf :");
  EXPECT_TRUE(Nah(name.p1, {44.75, 20.5}));
  EXPECT_EQ(name.color, QColor(159, 159, 159));
  EXPECT_EQ(name.fontSize, 20);
  EXPECT_TRUE(name.bold);
  for (const auto& [beschriftung, y] : {std::pair{"Spieler", 62.0}, {"Material", 73.0}, {"Spielregel", 84.0}}) {
    const PrintOp op = text(QString::fromUtf8(beschriftung));
    EXPECT_TRUE(Nah(op.p1, {44.75, y})) << beschriftung;
    EXPECT_TRUE(op.bold);
    EXPECT_EQ(op.fontSize, 9);
    EXPECT_EQ(op.color, QColor(0, 0, 0));
  }

  // The card's lines, then nine dotted writing lines.
  const QList<PrintOp> l = linien();
  ASSERT_EQ(l.size(), kEntwurf);
  EXPECT_TRUE(Nah(l[0].p1, {30.75, 38.5}));
  EXPECT_TRUE(Nah(l[81].p1, {44.75, 80.5}));
  for (int k = 0; k < 9; ++k) {
    const PrintOp& op = l[82 + k];
    EXPECT_TRUE(Nah(op.p1, {44.75, 93.5 + 5.5 * k})) << k;
    EXPECT_TRUE(Nah(op.p2, {173.25, 93.5 + 5.5 * k})) << k;
    EXPECT_EQ(op.width, 1);
    EXPECT_EQ(op.style, 2);
    EXPECT_EQ(op.color, QColor(95, 95, 95));
  }
  EinBlatt();
  // The printer is left in the rule font.
  EXPECT_FALSE(drucker.fontBold());
  EXPECT_EQ(drucker.fontSize(), 9);

  // A cancelled name prints none; the labels still come out bold.
  drucker.clear();
  designer.chkHintergrund->setValue(0);
  ScriptedAnswers abbruch;
  abbruch.then(QString());
  Karteikartendruck::DruckenKarteikarte(art, designer);
  EXPECT_EQ(texte().size(), 6);
  EXPECT_TRUE(text("Spieler").bold);
  EXPECT_TRUE(flaechen().isEmpty());
}

TEST_F(Druckauftrag, TheFourCardSheet) {
  std::array<Testkartenfenster*, 4> blatt = {new Testkartenfenster(1), new Testkartenfenster(2),
                                             new Testkartenfenster(3), new Testkartenfenster(4)};
  // Window 1's sheet options as its handlers set them: A4 landscape, 98 %
  // of the card size chosen.
  QStringList gewaehlt;
  float kartenfaktor = 1;
  const QObject mitschrift;  // the handlers end with what they write to
  QObject::connect(blatt[0]->optA4Hoch, &platform::VbOptionButton::Click, &mitschrift, [&] { gewaehlt << "A4Hoch"; });
  QObject::connect(blatt[0]->optA4Quer, &platform::VbOptionButton::Click, &mitschrift, [&] {
    gewaehlt << "A4Quer";
    sngBlattBreite = 297;
    sngBlattHoehe = 210;
    sngAusgabefaktor = 0.98f * kartenfaktor;
  });
  blatt[0]->optA4Quer->setValue(true);
  gewaehlt.clear();
  arrSpieleartFenster = {0, 1, 3, 0, 7};
  for (int k : {0, 1, 2}) blatt[size_t(k)]->chkHintergrund->setValue(1);
  blatt[3]->chkHintergrund->setValue(0);
  strPosition = "oben";  // plays no part here
  intRot = 1, intGruen = 2, intBlau = 3;

  Karteikartendruck::DruckenVierKarteikartenAuftrag({blatt[0], blatt[1], blatt[2], blatt[3]});
  EXPECT_EQ(gewaehlt, QStringList({"A4Hoch", "A4Quer"}));
  const double w = 148.5 * 0.98, h = 105 * 0.98;
  EXPECT_TRUE(Gleich(ursprung(kGefuellt), {{148.5 - w, 105 - h}, {148.5, 105 - h}, {148.5 - w, 105}, {148.5, 105}}))
      << Text(ursprung(kGefuellt));
  EXPECT_EQ(drucker.orientation(), 2);
  EinBlatt();
  // Each background covers its card exactly, in its own game type's colour;
  // a card without game type gets none, nor one with the box unticked.
  ASSERT_EQ(flaechen().size(), 2);
  EXPECT_TRUE(Nah(flaechen()[0].p1, {148.5 - w, 105 - h}));
  EXPECT_TRUE(Nah(flaechen()[0].p2, {148.5, 105}));
  EXPECT_EQ(flaechen()[0].color, QColor(255, 159, 159));
  EXPECT_TRUE(Nah(flaechen()[1].p1, {148.5, 105 - h}));
  EXPECT_TRUE(Nah(flaechen()[1].p2, {148.5 + w, 105}));
  EXPECT_EQ(flaechen()[1].color, QColor(191, 255, 255));
  EXPECT_EQ(QColor(intRot, intGruen, intBlau), QColor(191, 191, 191)) << "the last card's colour stays";

  // A5 cards do not fit: nothing printed.
  drucker.clear();
  kartenfaktor = float(kA5);
  ScriptedAnswers antworten;
  Karteikartendruck::DruckenVierKarteikartenAuftrag({blatt[0], blatt[1], blatt[2], blatt[3]});
  EXPECT_TRUE(drucker.ops().isEmpty());
  ASSERT_EQ(antworten.asked().size(), 1);
  EXPECT_EQ(antworten.asked()[0].details.value("nummer").toInt(), 31);
  EXPECT_EQ(intBlattende, 1);
  for (auto* b : blatt) delete b;
}

TEST_F(Druckauftrag, FailuresAreReportedNotPassedOn) {
  platform::RecordingSound klang;
  Testkartenfenster frm(0);
  Format("oben", 210, 297);
  {
    // A printer that refuses the document.
    drucker.refuse = true;
    ScriptedAnswers antworten;
    antworten.defaultAnswer = 6;
    platform::Integer art = 0;
    Karteikartendruck::DruckenKarteikarte(art, frm);
    EXPECT_TRUE(drucker.ops().isEmpty());
    ASSERT_FALSE(antworten.asked().isEmpty());
    EXPECT_EQ(antworten.asked().last().kind, "frmMeldung");
    EXPECT_EQ(antworten.asked().last().details.value("nummer").toInt(), 482);
    EXPECT_TRUE(antworten.asked().last().text.startsWith("Die Tumbolinkarte ist nicht gedruckt worden."));
    drucker.refuse = false;
  }
  {
    // A window that is not a card window: the job's error is reported.
    QWidget keinKartenfenster;
    ScriptedAnswers antworten;
    platform::Integer art = 1;
    Karteikartendruck::DruckenKarteikarte(art, keinKartenfenster);
    ASSERT_EQ(antworten.asked().size(), 1);
    EXPECT_EQ(antworten.asked()[0].kind, "frmMeldung");
    EXPECT_TRUE(antworten.asked()[0].text.startsWith("KARTEIKARTENDRUCK : DruckenKarteikarte"));
    EXPECT_TRUE(drucker.ops().isEmpty());
  }
}

TEST_F(Druckauftrag, APrintCommandWhileAJobRunsDoesNothing) {
  // The question before printing lets other commands run; a second print
  // then must not draw into the first one's sheet.
  struct Nochmal : platform::ModalScript {
    platform::ModalScript* vorher = platform::modalScript();
    Kartenfenster* frm = nullptr;
    int gefragt = 0;
    Nochmal() { platform::setModalScript(this); }
    ~Nochmal() override { platform::setModalScript(vorher); }
    QVariant answer(const platform::ModalRequest& r) override {
      if (r.kind == "frmNachricht" && ++gefragt == 1) {
        platform::Integer art = 1;
        Karteikartendruck::DruckenKarteikarte(art, *frm);
      }
      return 6;
    }
  };
  Testkartenfenster frm(0);
  Format("oben", 210, 297);
  Nochmal skript;
  skript.frm = &frm;
  platform::Integer art = 1;
  Karteikartendruck::DruckenKarteikarte(art, frm);
  EXPECT_EQ(skript.gefragt, 1);
  EXPECT_EQ(linien().size(), kGefuellt);
  EinBlatt();
}

// --- Real output ------------------------------------------------------------------

namespace {

// Pages and the size of the first page (points) of a PDF file, read with
// Qt alone.
struct Pdfseiten {
  int seiten = 0;
  QSizeF groesse;
};
Pdfseiten LesenPdf(const QString& pfad) {
  QFile f(pfad);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QString inhalt = QString::fromLatin1(f.readAll());
  Pdfseiten p;
  p.seiten = int(inhalt.count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b(?!s)"))));
  const QRegularExpressionMatch box = QRegularExpression(
      QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]")).match(inhalt);
  if (box.hasMatch()) p.groesse = QSizeF(box.captured(1).toDouble(), box.captured(2).toDouble());
  return p;
}

// The designer's sample card "M 14-01" printed at the top of an A4
// portrait sheet, the question about missing fields answered with Ja:
// the boxes shown.
QList<platform::ModalRequest> DruckenBeispielkarte() {
  frmKarteikarte& designer = platform::Form<frmKarteikarte>();
  Fuellen(designer, Beispielkarte("M 14-01"));
  strPosition = "oben";
  sngBlattBreite = 210, sngBlattHoehe = 297, sngAusgabefaktor = 1;
  ScriptedAnswers antworten;
  antworten.defaultAnswer = 6;
  platform::Integer art = 1;
  Karteikartendruck::DruckenKarteikarte(art, designer);
  return antworten.asked();
}

}  // namespace

TEST(Kartendruck_Pdf, PrintedCardsMakeOnePageOfTheSheetsPaper) {
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  platform::WindowRegistry::instance().reset();
  Karte = {};
  // The first goes into a documents folder that does not exist yet.
  const QString a4hoch = ordner.filePath("Dokumente/a4hoch.pdf"), a3quer = ordner.filePath("a3quer.pdf"),
                vier = ordner.filePath("vier.pdf");
  frmKarteikarte& designer = platform::Form<frmKarteikarte>();
  Fuellen(designer, Beispielkarte("M 14-01"));
  ScriptedAnswers antworten;
  antworten.defaultAnswer = 6;
  {
    // A filled A6 card at the top of an A4 portrait sheet.
    Pdfdrucker pdf(a4hoch);
    strPosition = "oben";
    sngBlattBreite = 210, sngBlattHoehe = 297, sngAusgabefaktor = 1;
    platform::Integer art = 1;
    Karteikartendruck::DruckenKarteikarte(art, designer);
  }
  {
    // A blank A5 card in the middle of an A3 landscape sheet.
    Pdfdrucker pdf(a3quer);
    strPosition = "MitteQuer";
    sngBlattBreite = 420, sngBlattHoehe = 297, sngAusgabefaktor = float(kA5);
    platform::Integer art = 0;
    Karteikartendruck::DruckenKarteikarte(art, designer);
  }
  {
    // Four sample cards on an A4 landscape sheet.
    std::array<Testkartenfenster*, 4> blatt{};
    const char* nummern[] = {"M 03-02", "M 11-01", "M 01-01", "M 14-04"};
    for (int k = 0; k < 4; ++k) {
      blatt[size_t(k)] = new Testkartenfenster(k + 1);
      const Karteikartensatz satz = Beispielkarte(QString::fromLatin1(nummern[k]));
      Fuellen(*blatt[size_t(k)], satz);
      arrSpieleartFenster[size_t(k + 1)] = satz.intSpieleart;
    }
    QObject::connect(blatt[0]->optA4Quer, &platform::VbOptionButton::Click, [] {
      sngBlattBreite = 297, sngBlattHoehe = 210, sngAusgabefaktor = 0.98f;
    });
    Pdfdrucker pdf(vier);
    Karteikartendruck::DruckenVierKarteikartenAuftrag({blatt[0], blatt[1], blatt[2], blatt[3]});
    for (auto* b : blatt) delete b;
  }
  for (const auto& [datei, breite, hoehe] :
       {std::tuple{a4hoch, 595.0, 842.0}, {a3quer, 1191.0, 842.0}, {vier, 842.0, 595.0}}) {
    SCOPED_TRACE(datei.toStdString());
    const Pdfseiten p = LesenPdf(datei);
    EXPECT_EQ(p.seiten, 1);
    EXPECT_NEAR(p.groesse.width(), breite, 1);
    EXPECT_NEAR(p.groesse.height(), hoehe, 1);
    EXPECT_GT(QFileInfo(datei).size(), 3000) << "more than an empty page";
  }
  platform::WindowRegistry::instance().reset();
}

// Without a printer the sheet goes into a PDF file: each print into a new
// numbered file beside the earlier ones, and a notice names the file and
// its folder.
TEST(Kartendruck_Pdf, EachPrintIntoAFileKeepsTheEarlierOnesAndIsNamed) {
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  platform::WindowRegistry::instance().reset();
  Karte = {};
  const QString gewaehlt = ordner.filePath("Dokumente/Tumbolinkarte.pdf");
  Pdfdrucker pdf(gewaehlt);
  QByteArray erster;
  for (const QString& name : {QStringLiteral("Tumbolinkarte.pdf"), QStringLiteral("Tumbolinkarte 2.pdf")}) {
    SCOPED_TRACE(name.toStdString());
    const QList<platform::ModalRequest> gefragt = DruckenBeispielkarte();
    const QString datei = ordner.filePath("Dokumente/" + name);
    EXPECT_EQ(LesenPdf(datei).seiten, 1);
    // the printer's settings keep the name chosen
    EXPECT_EQ(pdf.drucker.outputFileName(), gewaehlt);
    const platform::ModalRequest* meldung = nullptr;
    for (const platform::ModalRequest& m : gefragt)
      if (m.kind == "frmMeldung" && m.details.value("nummer").toInt() == 483) meldung = &m;
    ASSERT_NE(meldung, nullptr);
    // a long folder is shortened in its middle
    QString ordnertext = QDir::toNativeSeparators(ordner.filePath("Dokumente"));
    if (ordnertext.size() >= 48) ordnertext = ordnertext.left(23) + " ... " + ordnertext.right(23);
    EXPECT_EQ(meldung->text,
              "Gedruckt! Das Blatt steht in der PDF-Datei\r\n»" + name + "«\r\nim Ordner\r\n" + ordnertext);
    EXPECT_EQ(meldung->details.value("symbol").toInt(), 8);
    QFile f(ordner.filePath("Dokumente/Tumbolinkarte.pdf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    if (erster.isEmpty())
      erster = f.readAll();
    else
      EXPECT_EQ(f.readAll(), erster) << "the first print stays as it was";
  }
  platform::WindowRegistry::instance().reset();
}

namespace {

// The sample card printed into the PDF file given, in a child process
// whose files may not grow beyond the number of bytes given (none when
// 0); the signal the system sends when a write meets the limit is
// ignored, so that the write fails as on a full disk. Each notice shown
// is reported as its number and its text, line ends as "|".
const bool kDruckenMitGrenze = kindprozess::Registrieren("drucken-mit-grenze", [](const QStringList& a) -> int {
  Pdfdrucker pdf(a.value(0));
  if (const rlim_t grenze = a.value(1).toULongLong(); grenze > 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit r{};
    getrlimit(RLIMIT_FSIZE, &r);
    r.rlim_cur = grenze;
    if (setrlimit(RLIMIT_FSIZE, &r) != 0) return 2;
  }
  for (const platform::ModalRequest& m : DruckenBeispielkarte())
    if (m.kind == "frmMeldung")
      kindprozess::Melden(m.details.value("nummer").toByteArray() + ' ' + m.text.toUtf8().replace("\r\n", "|"));
  platform::WindowRegistry::instance().reset();
  return 0;
});

}  // namespace

// A print whose PDF file cannot be written whole ends with the notice that
// the card was not printed, and why; it leaves no file, not even a hidden
// one, and the earlier prints as they were. The next print that can be
// written takes the next number.
TEST(Kartendruck_Pdf, APrintThatCannotBeWrittenWholeIsReportedAndLeavesNoFile) {
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  platform::WindowRegistry::instance().reset();
  Karte = {};
  const QString dokumente = ordner.filePath("Dokumente");
  Pdfdrucker pdf(dokumente + "/Tumbolinkarte.pdf");
  QMap<QString, QByteArray> fruehere;
  for (const QString name : {"Tumbolinkarte.pdf", "Tumbolinkarte 2.pdf"}) {
    DruckenBeispielkarte();
    QFile f(dokumente + "/" + name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    fruehere[name] = f.readAll();
  }
  constexpr rlim_t kGrenze = 8192;
  ASSERT_GT(fruehere.first().size(), qsizetype(kGrenze)) << "a sheet needs more than the limit";
  ASSERT_TRUE(QFile(ordner.filePath("Datei")).open(QIODevice::WriteOnly)) << "a file where a folder would go";

  struct Fall {
    const char* name;
    QString gewaehlt;
    rlim_t grenze;
    bool schreibgeschuetzt;  // the prints' folder; root may write there all the same
    QString grund;
  };
  const Fall faelle[] = {
      {"a full disk", dokumente + "/Tumbolinkarte.pdf", kGrenze, false, "Auf dem Datenträger ist kein Platz mehr."},
      {"a folder that cannot be made", ordner.filePath("Datei/Dokumente/Tumbolinkarte.pdf"), 0, false,
       "Der Ordner »" + QDir::toNativeSeparators(ordner.filePath("Datei/Dokumente")) +
           "« kann nicht angelegt werden."},
      {"a folder that cannot be written", dokumente + "/Tumbolinkarte.pdf", 0, true,
       "Der Ordner »" + QDir::toNativeSeparators(dokumente) + "« kann nicht beschrieben werden."},
  };
  const QFile::Permissions offen = QFile::permissions(dokumente);
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    if (f.schreibgeschuetzt && ::geteuid() == 0) continue;
    const auto offenLassen = qScopeGuard([&] { QFile::setPermissions(dokumente, offen); });
    if (f.schreibgeschuetzt) QFile::setPermissions(dokumente, QFile::ReadOwner | QFile::ExeOwner);
    QProcess kind;
    ASSERT_TRUE(kindprozess::Starten(kind, "drucken-mit-grenze", {f.gewaehlt, QString::number(f.grenze)}));
    QStringList meldungen;
    while (const std::optional<QByteArray> zeile = kindprozess::ZeileLesen(kind)) meldungen << QString::fromUtf8(*zeile);
    ASSERT_TRUE(kind.state() == QProcess::NotRunning || kind.waitForFinished(30000));
    EXPECT_EQ(kind.exitCode(), 0);
    EXPECT_EQ(meldungen.join("\n").toStdString(),
              ("482 Die Tumbolinkarte ist nicht gedruckt worden.|" + f.grund).toStdString());
    QStringList dateien = QDir(dokumente).entryList(QDir::Files | QDir::Hidden | QDir::System);
    dateien.sort();
    EXPECT_EQ(dateien.join(" | ").toStdString(), QStringList(fruehere.keys()).join(" | ").toStdString());
    for (auto it = fruehere.cbegin(); it != fruehere.cend(); ++it) {
      QFile alt(dokumente + "/" + it.key());
      EXPECT_TRUE(alt.open(QIODevice::ReadOnly) && alt.readAll() == it.value()) << it.key().toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(ordner.filePath("Datei/Dokumente")));
  }

  const QList<platform::ModalRequest> gefragt = DruckenBeispielkarte();
  ASSERT_FALSE(gefragt.isEmpty());
  EXPECT_EQ(gefragt.last().details.value("nummer").toInt(), 483);
  EXPECT_TRUE(gefragt.last().text.contains("»Tumbolinkarte 3.pdf«")) << gefragt.last().text.toStdString();
  EXPECT_EQ(LesenPdf(dokumente + "/Tumbolinkarte 3.pdf").seiten, 1);
  platform::WindowRegistry::instance().reset();
}
