// The handlers of a sheet window's controls: the category and material
// marks with the number proposal, the number box, the kind of game with
// its background box, the pictograms, the participation and group-size
// marks, the print format options of window 1 and the others, and the
// pointer zones of the card picture.
#include "card/Auswahlregeln.h"
#include "card/Kartenformat.h"
#include "card/Kartenlayout.h"
#include "card/Piktogramme.h"
#include "frame/Kartensatzbefehle.h"
#include "platform/modal.h"
#include "platform/paths.h"
#include "sheets/Zeigerzonen.h"
#include "test_blatt_helfer.h"

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTemporaryDir>

using namespace dateitest;
using platform::ScriptedAnswers;

namespace {

// Runs the base setup before opening the four sheet windows, so every test in this file starts
// with all four windows open.
struct Blattauswahl : Blattfixture {
  void SetUp() override {
    Blattfixture::SetUp();
    Karten::OeffnenVierKarteikarten();
  }
  // Rows chosen one after the other, each running the list's handler.
  static void Zeilen(platform::VbComboBox* liste, std::initializer_list<int> zeilen) {
    // Rows are picked in the order given, so each later pick sees the marks and globals that the
    // earlier picks left behind.
    for (int z : zeilen) WaehlenZeile(liste, z);
  }
  // Collects the indices of the visible marks in ascending order, starting at 1 so that element 0
  // never counts. For example, visible marks 1, 3 and 8 give {1, 3, 8}, and an empty list means no
  // mark is shown.
  static QList<int> Gezeigt(const QVector<QLabel*>& marken) {
    QList<int> g;
    for (int i = 1; i < marken.size(); ++i)
      if (!marken[i]->isHidden()) g << i;
    return g;
  }
};

// Converts to one common format before comparing, because QImage equality also fails when only the
// format differs. A GIF loaded from disk and a pixmap built in code can have different formats
// even when their pixels match.
QImage Bild(const QLabel* l) { return l->pixmap().toImage().convertToFormat(QImage::Format_RGB32); }
// Same conversion for pixmaps that are not taken from a label, such as reference files and
// pictograms built in code.
QImage Bild(const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_RGB32); }

}  // namespace

// The picks 3, 3, 1, 8 show that a repeated row neither hides its mark nor clears its slot. Each
// picked row keeps its own slot set to 1.
TEST_F(Blattauswahl, CategoryAndMaterialMarksAreOnlyEverSetAndProposeANumber) {
  Blattfenster& f = Fenster(2);
  const ImKartenfenster karte(f);
  Zeilen(f.cmbGruKat, {3, 3, 1, 8});
  EXPECT_EQ(Gezeigt(f.picGpKat), QList<int>({1, 3, 8})) << "picking a row again leaves its mark";
  EXPECT_EQ(arrGruKat[3], 1);
  EXPECT_EQ(Hintergrundfarbe(f.cmbGruKat), QColor(255, 255, 191));
  // Slot 0 is preset to 5 so that the row-0 pick below can be shown to zero only slots 1 to 8.
  arrGruKat[0] = 5;
  Zeilen(f.cmbGruKat, {0});
  EXPECT_TRUE(Gezeigt(f.picGpKat).isEmpty());
  EXPECT_EQ(arrGruKat, (std::array<platform::Integer, 9>{5, 0, 0, 0, 0, 0, 0, 0, 0}));

  // Outside a file load the material proposes the start of the number.
  f.txtNr->setText("M 03-11");
  // Material row 3 replaces the complete "M 03-11" with the proposal "M 03-". Because that
  // proposal is incomplete, the box turns red with white text and the adjust label appears.
  Zeilen(f.cmbMatKat, {3});
  EXPECT_EQ(Gezeigt(f.picMatKat), QList<int>({3}));
  EXPECT_EQ(f.txtNr->text(), "M 03-");
  EXPECT_EQ(strSpielnummer, "M 03-");
  EXPECT_EQ(strMaterialname, "M 03 Zeitungen");
  EXPECT_EQ(Hintergrundfarbe(f.txtNr), QColor(255, 0, 0));
  EXPECT_EQ(Schriftfarbe(f.txtNr), QColor(255, 255, 255));
  EXPECT_FALSE(f.lblNrAnpassen->isHidden());

  // During a file load the material pick still adds its mark and sets the material name, but it
  // leaves the number unchanged.
  blnLaden = true;
  Zeilen(f.cmbMatKat, {5});
  EXPECT_EQ(Gezeigt(f.picMatKat), QList<int>({3, 5}));
  EXPECT_EQ(strSpielnummer, "M 03-") << "a file load keeps the number";
  EXPECT_EQ(strMaterialname, "M 05 Würfel");
  blnLaden = false;

  // Row 16 shows no mark and clears the material name. The marks from earlier picks stay visible.
  Zeilen(f.cmbMatKat, {16});
  EXPECT_EQ(Gezeigt(f.picMatKat), QList<int>({3, 5}));
  EXPECT_EQ(strMaterialname, "");
  // Row 0 hides every material mark and proposes "M 00-". That proposal is incomplete again, so
  // the warning colours return.
  Zeilen(f.cmbMatKat, {0});
  EXPECT_TRUE(Gezeigt(f.picMatKat).isEmpty());
  EXPECT_EQ(f.txtNr->text(), "M 00-");
  EXPECT_EQ(strSpielnummer, "M 00-");
  EXPECT_EQ(Hintergrundfarbe(f.txtNr), QColor(255, 0, 0));
  EXPECT_FALSE(f.lblNrAnpassen->isHidden());
}

// Setting the text runs the box's handler, which copies the text into strSpielnummer. A number is
// complete with two or more digits after the dash: "M 03-1" and the empty string warn, while "M
// 03-11" and "M 03-111" do not.
TEST_F(Blattauswahl, TheNumberBoxWarnsWhileTheNumberIsIncomplete) {
  const struct {
    const char* nummer;
    bool vollstaendig;
  } faelle[] = {{"M 03-11", true}, {"M 03-1", false}, {"", false}, {"M 03-111", true}};
  Blattfenster& f = Fenster(1);
  const ImKartenfenster karte(f);
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.nummer);
    f.txtNr->setText(fall.nummer);
    EXPECT_EQ(strSpielnummer, fall.nummer);
    EXPECT_EQ(Hintergrundfarbe(f.txtNr), fall.vollstaendig ? QColor(223, 223, 223) : QColor(255, 0, 0));
    EXPECT_EQ(Schriftfarbe(f.txtNr), fall.vollstaendig ? QColor(0, 0, 0) : QColor(255, 255, 255));
    EXPECT_EQ(f.lblNrAnpassen->isHidden(), fall.vollstaendig);
  }
}

TEST_F(Blattauswahl, WindowOneReportsNoChangeOfItsClassification) {
  // Each pick in windows 2 to 4 marks the card changed; in window 1 only
  // the pictograms, the card size and the output size do.
  const struct {
    const char* name;
    std::function<void(Blattfenster&)> tun;
    bool auchFenster1;
  } faelle[] = {
      {"category", [](Blattfenster& f) { WaehlenZeile(f.cmbGruKat, 2); }, false},
      {"material", [](Blattfenster& f) { WaehlenZeile(f.cmbMatKat, 2); }, false},
      {"number", [](Blattfenster& f) { f.txtNr->setText("M 02-01"); }, false},
      {"player count", [](Blattfenster& f) { WaehlenZeile(f.cmbSpielerzahl, 4); }, false},
      {"kind of game", [](Blattfenster& f) { WaehlenZeile(f.cmbSpieleart, 2); }, false},
      {"participation", [](Blattfenster& f) { WaehlenZeile(f.cmbBeteiligung, 1); }, false},
      {"group size", [](Blattfenster& f) { WaehlenZeile(f.cmbAnzahl, 1); }, false},
      {"special", [](Blattfenster& f) { WaehlenZeile(f.cmbSpezial, 1); }, false},
      {"A3 landscape", [](Blattfenster& f) { f.optA3Quer->setValue(true); }, false},
      {"pictogram", [](Blattfenster& f) { WaehlenZeile(f.cmbOrt2, 3); }, true},
      {"card size", [](Blattfenster& f) { f.optA7->setValue(true); }, true},
      {"output size", [](Blattfenster& f) { WaehlenZeile(f.cmbAusgabegroesse, 3); }, true},
  };
  // Each case runs in window 1 and then in window 2. The changed flag is cleared first, so only
  // this one pick can set it.
  for (const auto& fall : faelle) {
    for (int k : {1, 2}) {
      SCOPED_TRACE(std::string(fall.name) + " in window " + std::to_string(k));
      const ImKartenfenster karte(k);
      SetzenGeaendert(false);
      fall.tun(Fenster(k));
      // The flag is expected in window 2 for every case, and in window 1 only for the cases marked
      // auchFenster1.
      EXPECT_EQ(blnGeaendert, k == 2 || fall.auchFenster1);
    }
  }
  // Window 2's card still holds the player-count pick of row 4 made in the loop, even though later
  // cases touched other fields.
  const ImKartenfenster karte(2);
  EXPECT_EQ(strSpielerzahl, "ab 8 Spieler  (ab 4 Spieler)");
  EXPECT_EQ(intSpielerzahl, 4);
}

TEST_F(Blattauswahl, KindOfGameAndBackgroundBoxColourTheCard) {
  Blattfenster& f = Fenster(3);
  const ImKartenfenster karte(f);
  // The background choice is set to false and kept in a copy, so the test can later check that
  // picking a kind leaves it alone.
  const QVariant vorher = vHintergrund = QVariant(false);
  WaehlenZeile(f.cmbSpieleart, 3);
  EXPECT_FALSE(f.chkHintergrund->isHidden());
  EXPECT_EQ(f.chkHintergrund->value(), 2) << "greyed until it first changes";
  // The card picture switches to layout 3, the one numbered like the picked kind.
  EXPECT_EQ(Bild(f.imgKarteikarte), Bild(QPixmap(platform::programFolder() + "/Bitmap/Karteikartenlayout3.gif")));
  // With the box in its greyed state, the print-option widgets take the tint of kind 3.
  for (QWidget* w : std::initializer_list<QWidget*>{f.chkHintergrund, f.picDruckverdeck, f.fraFormat, f.optVier})
    EXPECT_EQ(Hintergrundfarbe(w), QColor(183, 210, 210)) << w->objectName().toStdString();
  EXPECT_EQ(Gezeigt(f.picSpieleart), QList<int>({3}));
  EXPECT_EQ(vHintergrund, vorher) << "the kind leaves the background choice alone";
  // Calling the mouse-move handler directly sets the tooltip from the box's current value, here
  // the greyed value 2.
  f.chkHintergrund_MouseMove();
  EXPECT_EQ(f.chkHintergrund->toolTip(), " Karteikarte ohne farbigen Hintergrund drucken ");

  // Unticked with kind 5: no coloured layout, yet the kind's screen colour.
  WaehlenZeile(f.cmbSpieleart, 5);
  // Unticking with kind 5 gives layout 0 and the plain window background on the format frame. The
  // colour globals still hold kind 5's colour 255, 207, 111.
  f.chkHintergrund->setValue(0);
  EXPECT_EQ(Bild(f.imgKarteikarte), Bild(QPixmap(platform::programFolder() + "/Bitmap/Karteikartenlayout0.gif")));
  EXPECT_EQ(Hintergrundfarbe(f.fraFormat), Fensterhintergrund());
  EXPECT_EQ(vHintergrund.toBool(), false);
  EXPECT_EQ(QColor(intRot, intGruen, intBlau), QColor(255, 207, 111));
  f.chkHintergrund->setValue(1);
  EXPECT_EQ(vHintergrund.toBool(), true);
  f.chkHintergrund_MouseMove();
  EXPECT_EQ(f.chkHintergrund->toolTip(), " Karteikarte mit farbigem Hintergrund drucken ");

  // Row 0 hides the box, which keeps its value for the next kind.
  WaehlenZeile(f.cmbSpieleart, 0);
  EXPECT_TRUE(f.chkHintergrund->isHidden());
  EXPECT_TRUE(Gezeigt(f.picSpieleart).isEmpty());
  // Picking kind 3 again shows the box with the value 1 it kept while it was hidden.
  WaehlenZeile(f.cmbSpieleart, 3);
  EXPECT_EQ(f.chkHintergrund->value(), 1);
}

TEST_F(Blattauswahl, PictogramsFollowTheBackgroundBoxAtTheirPick) {
  Blattfenster& f = Fenster(2);
  const ImKartenfenster karte(f);
  WaehlenZeile(f.cmbSpieleart, 3);
  f.chkHintergrund->setValue(0);
  WaehlenZeile(f.cmbOrt1, 3);  // "Wald"
  EXPECT_EQ(intOrt1, 3);
  // Row 3 draws pictogram 4 of the Ort group, since the pictogram number is the row plus one. The
  // set is 0 because the box was unticked when the pick was made.
  EXPECT_EQ(Bild(f.imgOrt1), Bild(PiktogrammPixmap(Piktogrammgruppe::Ort, 4, 0)));
  EXPECT_EQ(Hintergrundfarbe(f.picOrt1), QColor(255, 255, 255));
  EXPECT_EQ(Hintergrundfarbe(f.cmbOrt1), QColor(255, 223, 191));

  // Ticking redraws nothing; the next pick draws the kind's set.
  f.chkHintergrund->setValue(1);
  EXPECT_EQ(Hintergrundfarbe(f.picOrt1), QColor(255, 255, 255));
  WaehlenZeile(f.cmbOrt1, 3);
  // The re-pick after ticking draws set 3, the picked kind's set, along with the kind's tint on
  // the picture box.
  EXPECT_EQ(Bild(f.imgOrt1), Bild(PiktogrammPixmap(Piktogrammgruppe::Ort, 4, 3)));
  EXPECT_EQ(Hintergrundfarbe(f.picOrt1), QColor(191, 255, 255));

  WaehlenZeile(f.cmbForm1, 9);
  // Row 9 gives pictogram 10, following the same row-plus-one rule, in set 3.
  EXPECT_EQ(Bild(f.imgForm1), Bild(PiktogrammPixmap(Piktogrammgruppe::Form, 10, 3)));
  // No row: the global says so and the pictogram stays.
  f.cmbForm1->setListIndex(-1);
  EXPECT_EQ(intForm1, -1);
  EXPECT_EQ(Bild(f.imgForm1), Bild(PiktogrammPixmap(Piktogrammgruppe::Form, 10, 3)));
}

TEST_F(Blattauswahl, ParticipationAndGroupSizeMarksSwitchWithinTheirGroup) {
  const struct {
    const char* name;
    QList<int> zeilen;
    QList<int> hell, voll;  // groups shown
    std::array<platform::Integer, 9> feld;
  } faelle[] = {
      {"a row shows its mark", {1}, {1}, {}, {0, 1, 0, 0, 0, 0, 0, 0, 0}},
      {"the same row again hides it", {1, 1}, {}, {}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"the other mark of the group replaces it", {1, 2}, {}, {1}, {0, 0, 1, 0, 0, 0, 0, 0, 0}},
      {"groups are independent", {1, 5}, {1}, {2}, {0, 1, 0, 0, 1, 0, 0, 0, 0}},
      {"separators change nothing", {11, 3, 6, 9}, {}, {4}, {0, 0, 0, 0, 0, 0, 0, 0, 1}},
      {"row 0 clears every group", {1, 5, 0}, {}, {}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  // The same window is reused for every case, so all marks are hidden and both arrays zeroed
  // first. The same rows go to both lists, which is why one expectation table serves both.
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Blattfenster& f = Fenster(4);
    const ImKartenfenster karte(f);
    for (int g = 1; g <= 4; ++g) {
      f.picBeteiligung[g]->hide();
      f.picBeteiligungHell[g]->hide();
      f.picAnzahl[g]->hide();
      f.picAnzahlHell[g]->hide();
    }
    arrBeteiligung = arrAnzahl = {};
    for (int z : fall.zeilen) {
      // Rows 3, 6 and 9 separate four groups of two. Row 5, for example, is the second row of
      // group 2: it sets slot 4 and shows group 2's full mark, while row 11 sets slot 8 and shows
      // group 4's full mark.
      WaehlenZeile(f.cmbBeteiligung, z);
      WaehlenZeile(f.cmbAnzahl, z);
    }
    EXPECT_EQ(Gezeigt(f.picBeteiligungHell), fall.hell);
    EXPECT_EQ(Gezeigt(f.picBeteiligung), fall.voll);
    EXPECT_EQ(Gezeigt(f.picAnzahlHell), fall.hell);
    EXPECT_EQ(Gezeigt(f.picAnzahl), fall.voll);
    EXPECT_EQ(arrBeteiligung, fall.feld);
    EXPECT_EQ(arrAnzahl, fall.feld);
    EXPECT_EQ(Hintergrundfarbe(f.cmbBeteiligung), QColor(255, 191, 191));
    EXPECT_EQ(Hintergrundfarbe(f.cmbAnzahl), QColor(191, 191, 255));
  }
  // Both marks of a group on one spot, groups 480 twips apart.
  EXPECT_EQ(Fenster(4).picAnzahlHell[3]->geometry(), platform::twipsRect(10440, 4260, 210, 465));
  EXPECT_EQ(Fenster(4).picAnzahl[3]->geometry(), platform::twipsRect(10440, 4260, 210, 465));
  EXPECT_EQ(Fenster(4).picBeteiligungHell[2]->geometry(), platform::twipsRect(10440, 1380, 210, 465));

  Blattfenster& f = Fenster(4);
  const ImKartenfenster karte(f);
  // A second pick of special row 2 hides its mark and zeroes slot 2, so these marks toggle.
  Zeilen(f.cmbSpezial, {2});
  EXPECT_EQ(Gezeigt(f.picSpezial), QList<int>({2}));
  Zeilen(f.cmbSpezial, {2});
  EXPECT_TRUE(Gezeigt(f.picSpezial).isEmpty());
  EXPECT_EQ(arrSpezial[2], 0);
}

TEST_F(Blattauswahl, WindowOnesPrintOptions) {
  Blattfenster& eins = Fenster(1);
  const ImKartenfenster karte(eins);
  // In window 1, row 26 is the "90,6 %" entry, which sets the output size to 0.906.
  WaehlenZeile(eins.cmbAusgabegroesse, 26);
  EXPECT_FLOAT_EQ(sngAusgabegroesse, 0.906f);
  EXPECT_EQ(eins.lblGroesse->text(), Groessentext(Kartenlayout(0, 0, 0.906f, false)));

  // A7 offers laminating; the tick shows "90,6 %" and changes nothing else.
  eins.optA7->setValue(true);
  EXPECT_TRUE(eins.chkLaminieren->isEnabled());
  // The factor is kept here to show that ticking laminating changes it even though the size label
  // stays the same.
  const float skala = sngAusgabefaktor;
  WaehlenZeile(eins.cmbAusgabegroesse, 30);
  const QString etikett = eins.lblGroesse->text();
  eins.chkLaminieren->setValue(1);
  EXPECT_EQ(eins.cmbAusgabegroesse->text(), "90,6 %");
  EXPECT_EQ(eins.lblGroesse->text(), etikett);
  EXPECT_NE(sngAusgabefaktor, skala);
  // Choosing A6 disables laminating and also unticks it.
  eins.optA6->setValue(true);
  EXPECT_FALSE(eins.chkLaminieren->isEnabled());
  EXPECT_EQ(eins.chkLaminieren->value(), 0);
  EXPECT_TRUE(blnA7 && blnA6) << "flags are only ever set";

  // The gap box: 97 % with a notice, unticked 100 %.
  {
    // The scripted answers record every question asked within this block. Ticking the gap box asks
    // notice 5 once; unticking asks nothing more, so the count stays at 1.
    ScriptedAnswers antworten;
    eins.chkAbstand->setValue(1);
    EXPECT_EQ(eins.cmbAusgabegroesse->text(), "97 %");
    ASSERT_EQ(antworten.asked().size(), 1);
    EXPECT_EQ(antworten.asked()[0].details.value("nummer"), 5);
    EXPECT_EQ(antworten.asked()[0].details.value("knopf").toString(), "Danke für den Hinweis.");
    eins.chkAbstand->setValue(0);
    EXPECT_EQ(eins.cmbAusgabegroesse->text(), "100 %");
    EXPECT_EQ(antworten.asked().size(), 1);
  }

  // The four-card print selects A4 portrait and then landscape in window
  // 1: window 1's 98 % is in force again, whatever was chosen before; the
  // other windows' sizes are their own.
  WaehlenZeile(Fenster(3).cmbAusgabegroesse, 10);
  // The portrait-then-landscape pair runs twice to show that repeating it gives the same result.
  for (int druck = 0; druck < 2; ++druck) {
    eins.optA4Hoch->setValue(true);
    eins.optA4Quer->setValue(true);
    EXPECT_FLOAT_EQ(sngAusgabegroesse, 0.98f);
    EXPECT_FLOAT_EQ(sngAusgabefaktor, 0.98f);
    EXPECT_FLOAT_EQ(sngBlattBreite, 297);
    EXPECT_FALSE(eins.optA5->isEnabled());
  }
}

TEST_F(Blattauswahl, SheetOptionsOfTheCoveredWindows) {
  Blattfenster& zwei = Fenster(2);
  const ImKartenfenster karte(zwei);
  // A3 landscape enables A5, relabels the four-card option and sets the sheet width to 420 while
  // keeping row 34.
  zwei.optA3Quer->setValue(true);
  EXPECT_TRUE(zwei.optA5->isEnabled());
  EXPECT_EQ(zwei.optVier->text(), "4 * auf A3 quer");
  EXPECT_EQ(zwei.cmbAusgabegroesse->listIndex(), 34) << "A3 keeps the output size";
  EXPECT_FLOAT_EQ(sngBlattBreite, 420);
  zwei.optA5->setValue(true);
  // A5 scales the window's own output size by the square root of two.
  EXPECT_NEAR(sngAusgabefaktor, sngAusgabegroesse * 1.414213562, 1e-5) << "the window's own output size";
  zwei.optA4Quer->setValue(true);
  // A4 landscape greys A5 but leaves it chosen, so the factor keeps its A5 scaling: 0.99 × 1.414 ≈
  // 1.400.
  EXPECT_FALSE(zwei.optA5->isEnabled());
  EXPECT_TRUE(zwei.optA5->value()) << "A5 stays chosen, greyed";
  EXPECT_EQ(zwei.optVier->text(), "4 * auf A4 quer");
  EXPECT_NEAR(sngAusgabefaktor, 0.99 * 1.414213562, 1e-5) << "row 34 of window 2 with A5";

  // A position chooses its sheet and shows its preview.
  zwei.optOben->setValue(true);
  EXPECT_TRUE(zwei.optA4Hoch->value());
  EXPECT_EQ(strPosition, "oben");
  EXPECT_FALSE(zwei.imgOben->isHidden());
  EXPECT_TRUE(zwei.imgA4quer->isHidden());
  // After the position pick the gap box is disabled in window 2.
  EXPECT_FALSE(zwei.chkAbstand->isEnabled());
}

TEST_F(Blattauswahl, PointerZonesOfTheCardPicture) {
  const struct {
    double x, y;
    Zeigerzone zone;
  } punkte[] = {
      {1000, 284, Zeigerzone::Kategorie},  {1000, 285, Zeigerzone::Standard}, {750, 200, Zeigerzone::Standard},
      {751, 76, Zeigerzone::Kategorie},    {3870, 200, Zeigerzone::Standard}, {4005, 200, Zeigerzone::Standard},
      {4006, 200, Zeigerzone::Material},   {8474, 200, Zeigerzone::Material}, {8475, 200, Zeigerzone::Standard},
      {8626, 200, Zeigerzone::Spieleart},  {8985, 200, Zeigerzone::Standard}, {10400, 200, Zeigerzone::Standard},
      {10400, 871, Zeigerzone::Beteiligung}, {10400, 2790, Zeigerzone::Standard},
      {10400, 3286, Zeigerzone::Anzahl},   {10400, 5190, Zeigerzone::Standard}, {10400, 5686, Zeigerzone::Spezial},
      {10400, 6630, Zeigerzone::Standard}, {10335, 1000, Zeigerzone::Standard}, {10530, 1000, Zeigerzone::Standard},
      {5000, 5000, Zeigerzone::Standard},
  };
  for (const auto& p : punkte) EXPECT_EQ(ZoneAufKartenbild(p.x, p.y), p.zone) << p.x << ", " << p.y;
  // The standard pointer's file carries the number passed in, while any other zone gives its own
  // named file.
  EXPECT_EQ(Zeigerdatei(Zeigerzone::Standard, 3), "Icons/Cursor/Pfeil_3.ico");
  EXPECT_EQ(Zeigerdatei(Zeigerzone::Beteiligung, 3), "Icons/Cursor/Pfeil_Beteiligung.ico");

  // Moves over the card picture set the window's pointer from its file.
  auto bewegen = [](QWidget* w, double x, double y) {
    // Divides by 15 to turn twips into pixels, at 15 twips per pixel.
    QMouseEvent e(QEvent::MouseMove, QPointF(x / 15, y / 15), QPointF(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
  };
  Blattfenster& drei = Fenster(3);
  bewegen(drei.imgKarteikarte, 1500, 150);
  EXPECT_EQ(drei.property("Zeigerdatei").toString(), "Icons/Cursor/Pfeil_Kategorie.ico");
  EXPECT_EQ(drei.cursor().hotSpot(), kZeigerspitze);
  // A move anywhere over imgForm2 picks the form arrow in window 3.
  bewegen(drei.imgForm2, 100, 100);
  EXPECT_EQ(drei.property("Zeigerdatei").toString(), "Icons/Cursor/Pfeil_Form.ico");
  // In window 1 a move over imgForm2 keeps the standard pointer set by the move before it.
  bewegen(Fenster(1).imgKarteikarte, 5000, 5000);
  bewegen(Fenster(1).imgForm2, 100, 100);
  EXPECT_EQ(Fenster(1).property("Zeigerdatei").toString(), "Icons/Cursor/Pfeil_1.ico") << "window 1 has no form arrow";

  // Without the pointer files the pointer stays as it was.
  const QString ordner = platform::programFolder();
  // An empty temporary folder stands in as the program folder, so no pointer file can be found.
  // The real folder is restored before the check, so later tests load from it again.
  QTemporaryDir leer;
  platform::setProgramFolder(leer.path());
  bewegen(drei.imgKarteikarte, 10400, 1000);
  platform::setProgramFolder(ordner);
  EXPECT_EQ(drei.property("Zeigerdatei").toString(), "Icons/Cursor/Pfeil_Form.ico");
}

TEST_F(Blattauswahl, EachPrintOptionShowsItsOwnPointerInAllFourWindows) {
  QList<QImage> erstes;
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    Blattfenster& f = Fenster(k);
    QList<QImage> bilder;
    for (QWidget* o : std::initializer_list<QWidget*>{f.optA7, f.optA6, f.optA5, f.optA4Hoch, f.optA4Quer, f.optA3Quer,
                                                      f.optOben, f.optBeide, f.optUnten, f.optVier}) {
      // ASSERT ends this window's checks at the first option without a bitmap pointer, because the
      // pixmap comparisons after it would be meaningless.
      ASSERT_EQ(o->cursor().shape(), Qt::BitmapCursor) << o->objectName().toStdString();
      EXPECT_EQ(o->cursor().hotSpot(), kZeigerspitze);
      const QImage bild = o->cursor().pixmap().toImage();
      // Collecting the images shows that no two options in one window share a pointer picture.
      EXPECT_FALSE(bilder.contains(bild)) << o->objectName().toStdString() << " has a pointer of its own";
      EXPECT_NE(bild, f.cursor().pixmap().toImage()) << "not the window's";
      bilder << bild;
    }
    // Window 1's images become the reference that windows 2 to 4 must match in the same order.
    if (k == 1) erstes = bilder;
    else EXPECT_EQ(bilder, erstes) << "the same set in every window";
  }
}
