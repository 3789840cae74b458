// The designer window: its set-up, its mark pictures, its frame (size,
// place, discard and clear), the reset of the card, the changed state and
// the missing-field check, and the print format boxes.
#include "card/Karteikarte.h"
#include "card/Karteikartensatz.h"
#include "card/Kartenlayout.h"
#include "card/Kartenzustand.h"
#include "card/Spieleartfarben.h"
#include "card/frmKarteikarte.h"
#include "frame/Befehle.h"
#include "frame/Kartensatzbefehle.h"
#include "frame/Kindfenster.h"
#include "platform/disabledlook.h"
#include "platform/modal.h"
#include "platform/registry.h"
#include "platform/sound.h"
#include "platform/twips.h"
#include "platform/vbnumber.h"
#include "print/Kartenmasse.h"
#include "shared/Variablen.h"
#include "beschriftung_helfer.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using platform::Form;
using platform::FormIfLoaded;
using platform::ScriptedAnswers;
using platform::twipsRect;
using platform::WindowRegistry;

namespace {

// Each test starts with no window registered, fresh command states, an empty card and known
// globals. strDateiname and strTxtDateiname hold "x" so that clearing them can be seen.
// intFehlendeAngaben holds -1 so the check must write its count.
struct Designer : ::testing::Test {
  void SetUp() override {
    WindowRegistry::instance().reset();
    Befehle::instanz().zuruecksetzen();
    platform::setFrameMetrics({4, 4, 19});
    Karte = {};
    blnGeaendert = blnNeuAnlage = blnAngedockt = blnOhnePruefung = false;
    sngAusgabegroesse = 1.0f;
    sngAusgabefaktor = 0;
    strPosition.clear();
    strDateiname = strTxtDateiname = QStringLiteral("x");
    intFehlendeAngaben = -1;
  }
  void TearDown() override {
    WindowRegistry::instance().reset();
    blnSound = blnSoundAlt;
    blnSprache = blnSpracheAlt;
  }
  // These are read when the fixture is built, before any test changes the sound and speech flags,
  // so TearDown can put them back.
  bool blnSoundAlt = blnSound, blnSpracheAlt = blnSprache;

  static QStringList zeilen(const platform::VbComboBox* cmb) {
    QStringList z;
    for (int i = 0; i < cmb->count(); ++i) z << cmb->itemText(i);
    return z;
  }
  static QRect platz(const QWidget* w) { return w->geometry(); }
};

// Both images are converted to ARGB32, so label pixmaps and reference pictograms compare pixel by
// pixel whatever format they were stored in.
QImage Bild(const QLabel* l) { return l->pixmap().toImage().convertToFormat(QImage::Format_ARGB32); }
QImage Bild(Piktogrammgruppe g, int bild, int satz) {
  return Piktogramm(g, bild, satz).convertToFormat(QImage::Format_ARGB32);
}

// Back colours of the 13 required fields, by name.
QColor Farbe(const Kartenfenster& frm, const char* name) {
  for (const Pflichtfeld& f : Pflichtfelder())
    if (QByteArray(f.name) == name) return Hintergrundfarbe(Feldelement(frm, f));
  // A name that is not a required field gives an invalid colour.
  return {};
}

}  // namespace

TEST_F(Designer, SetUpFillsEveryListAndLeavesNoRowChosen) {
  frmKarteikarte& d = Form<frmKarteikarte>();
  const struct {
    const char* name;
    platform::VbComboBox* cmb;
    QStringList zeilen;
    int sichtbar;    // rows shown: maxVisibleItems = rows + 1
    QString text;    // text shown
  } listen[] = {
      {"cmbGruKat", d.cmbGruKat, Listeneintraege(Auswahlliste::GruKat), 10, ""},
      {"cmbMatKat", d.cmbMatKat, Listeneintraege(Auswahlliste::Materialkategorie), 16, ""},
      {"cmbSpieleart", d.cmbSpieleart, Listeneintraege(Auswahlliste::Spieleart), 16, ""},
      {"cmbForm1", d.cmbForm1, Listeneintraege(Auswahlliste::Form), 12, "Form des Spieles (1. Wahl)"},
      {"cmbForm2", d.cmbForm2, Listeneintraege(Auswahlliste::Form), 12, "Form des Spieles (2. Wahl)"},
      {"cmbOrt1", d.cmbOrt1, Listeneintraege(Auswahlliste::Ort), 10, "Ort des Spieles (1. Wahl)"},
      {"cmbOrt2", d.cmbOrt2, Listeneintraege(Auswahlliste::Ort), 10, "Ort des Spieles (2. Wahl)"},
      {"cmbWann1", d.cmbWann1, Listeneintraege(Auswahlliste::Wann), 10, "Wann und wie (1. Wahl)"},
      {"cmbWann2", d.cmbWann2, Listeneintraege(Auswahlliste::Wann), 10, "Wann und wie (2. Wahl)"},
      {"cmbCharacter1", d.cmbCharacter1, Listeneintraege(Auswahlliste::Character), 10, "Spielcharacter (1. Wahl)"},
      {"cmbCharacter2", d.cmbCharacter2, Listeneintraege(Auswahlliste::Character), 10, "Spielcharacter (2. Wahl)"},
      {"cmbSpielerzahl", d.cmbSpielerzahl, Listeneintraege(Auswahlliste::Spielerzahl), 10, ""},
      {"cmbBeteiligung", d.cmbBeteiligung, Listeneintraege(Auswahlliste::Beteiligung), 12, "Beteiligung"},
      {"cmbAnzahl", d.cmbAnzahl, Listeneintraege(Auswahlliste::Anzahl), 12, "Anzahl"},
      {"cmbSpezial", d.cmbSpezial, Listeneintraege(Auswahlliste::Spezial), 6, "Spezial"},
      {"cmbAusgabegroesse", d.cmbAusgabegroesse, Ausgabegroessen(), 52, "100 %"},
  };
  for (const auto& l : listen) {
    SCOPED_TRACE(l.name);
    EXPECT_EQ(zeilen(l.cmb), l.zeilen);
    EXPECT_EQ(l.cmb->maxVisibleItems(), l.sichtbar + 1);
    EXPECT_EQ(l.cmb->text(), l.text);
    // No row is chosen even where the box shows a prompt text.
    EXPECT_EQ(l.cmb->listIndex(), -1);
  }
  // The exact rows the handlers count on.
  EXPECT_EQ(d.cmbGruKat->itemText(3), "  2   Einer oder mehrere der Gruppe gegenüber");
  // The material list holds 17 rows, with "M 15" in row 15.
  EXPECT_EQ(d.cmbMatKat->count(), 17);
  EXPECT_EQ(d.cmbMatKat->itemText(15), "M 15 ohne besonderes Material");
  EXPECT_EQ(d.cmbSpieleart->itemText(4), "4  Aufteilungs- und Kennenlernspiele");
  EXPECT_EQ(d.cmbForm1->itemText(4), "2 Grupen gegenüber stehend");
  EXPECT_EQ(d.cmbForm1->count(), 11);
  EXPECT_EQ(d.cmbOrt1->count(), 9);
  EXPECT_EQ(d.cmbWann1->count(), 7);
  EXPECT_EQ(d.cmbCharacter1->count(), 10);
  EXPECT_EQ(d.cmbSpielerzahl->itemText(4), "ab 8 Spieler  (ab 4 Spieler)");
  EXPECT_EQ(d.cmbBeteiligung->itemText(6), "------------------------");
  EXPECT_EQ(d.cmbAnzahl->itemText(1), "--   bis 5 Spieler");
  EXPECT_EQ(d.cmbAnzahl->itemText(7), "--  11-20 Spieler");
  EXPECT_EQ(d.cmbAusgabegroesse->itemText(kZeile97), "97 %");
  // Drop-down widths in pixels: 4200 and 2280 twips.
  EXPECT_EQ(Listenbreite(d.cmbGruKat), 280);
  EXPECT_EQ(Listenbreite(d.cmbForm1), 152);
  EXPECT_EQ(Listenbreite(d.cmbForm2), 152);

  // A second designer after closing the first has the same rows, not doubled.
  platform::WindowRegistry::instance().reset();
  frmKarteikarte& zweiter = Form<frmKarteikarte>();
  EXPECT_EQ(zweiter.cmbMatKat->count(), 17);
  EXPECT_EQ(zweiter.cmbGruKat->count(), 9);
}

TEST_F(Designer, SetUpDefaultsAndCommands) {
  Befehle& b = Befehle::instanz();
  // The four-card print state is recorded before the designer opens, to show that opening leaves
  // it untouched.
  const bool vierkartenKnopf = b.knopfAktiv(10), vierkartenEintrag = b.eintragAktiv(Menue::Drucken, 2);
  frmKarteikarte& d = Form<frmKarteikarte>();

  EXPECT_EQ(intRahmenBreite, 120);
  EXPECT_EQ(intRahmenHoehe, 405);
  EXPECT_EQ(d.windowTitle(), " Karteikarte");
  EXPECT_EQ(WindowRegistry::tag(&d), "Karteikarte");
  EXPECT_EQ(d.Fensterindex, 0);
  EXPECT_EQ(d.size(), QSize(916, 553));
  EXPECT_EQ(strTitel, "Spiel ohne Namen");
  EXPECT_EQ(d.txtTitel->text(), "Spiel ohne Namen");
  EXPECT_EQ(d.lblName->text(), "Spiel ohne Namen");
  EXPECT_EQ(Hintergrundfarbe(d.txtTitel), QColor(255, 255, 191));
  EXPECT_EQ(strSpielnummer, "M 00-00");
  EXPECT_EQ(d.txtNr->text(), "Nr.");
  EXPECT_EQ(vHintergrund, QVariant(true));
  EXPECT_FALSE(blnOhnePruefung);
  EXPECT_EQ(Hintergrundfarbe(d.txtSpielregel), QColor(239, 239, 239));

  // Format defaults: A6 on A4 portrait at the top.
  EXPECT_TRUE(d.optA6->value());
  EXPECT_TRUE(d.optA4Hoch->value());
  EXPECT_TRUE(d.optOben->value());
  EXPECT_TRUE(blnA6 && blnA4Hoch && blnOben);
  EXPECT_EQ(strPosition, "oben");
  EXPECT_EQ(sngBlattBreite, 210);
  EXPECT_EQ(sngBlattHoehe, 297);
  // SetUp sets the output size to 1.0, and the scale takes that over.
  EXPECT_FLOAT_EQ(sngAusgabefaktor, 1.0f);
  for (auto* o : {d.optOben, d.optBeide, d.optMitte, d.optUnten}) EXPECT_TRUE(o->isEnabled());
  // With A6 on A4 portrait, the four-per-sheet option, lamination and the gap box are all
  // disabled.
  EXPECT_FALSE(d.optVier->isEnabled());
  EXPECT_FALSE(d.chkLaminieren->isEnabled());
  EXPECT_EQ(d.chkLaminieren->value(), 0);
  EXPECT_FALSE(d.chkAbstand->isEnabled());
  EXPECT_FALSE(d.imgOben->isHidden());
  for (QLabel* v : {d.imgOundU, d.imgMitte, d.imgMitteQuer, d.imgUnten, d.imgA4quer}) EXPECT_TRUE(v->isHidden());
  for (QLabel* v : {d.imgOben, d.imgOundU, d.imgMitte, d.imgUnten}) EXPECT_EQ(v->pos(), platform::twipsPoint(180, 270));
  for (QLabel* v : {d.imgA4quer, d.imgMitteQuer}) EXPECT_EQ(v->pos(), platform::twipsPoint(90, 270));
  EXPECT_EQ(d.lblGroesse->text(), Groessentext(Kartenlayout(0, 0, 1, false)));
  EXPECT_TRUE(blnGeaendert) << "opened by hand, the new card counts as changed";

  // Places set by the Load.
  EXPECT_EQ(platz(d.lstSpiele), twipsRect(10740, 4020, 2940, 3765));
  EXPECT_TRUE(d.lstSpiele->isHidden());
  for (QWidget* k : {d.cmdListeAus, d.cmdListeGross, d.cmdListeKlein}) EXPECT_EQ(k->y(), 524);
  EXPECT_EQ(platz(d.imgKarteikarte), twipsRect(60, 60, 10620, 9510));

  // Commands switched on; the four-card print stays as it was.
  for (int knopf : {4, 6, 7, 9, 11, 16}) EXPECT_TRUE(b.knopfAktiv(knopf)) << knopf;
  for (int eintrag : {4, 6, 7}) EXPECT_TRUE(b.eintragAktiv(Menue::Datei, eintrag)) << eintrag;
  for (int eintrag : {0, 1, 3}) EXPECT_TRUE(b.eintragAktiv(Menue::Drucken, eintrag)) << eintrag;
  EXPECT_EQ(b.knopfAktiv(10), vierkartenKnopf);
  EXPECT_EQ(b.eintragAktiv(Menue::Drucken, 2), vierkartenEintrag);
  // The new card counts as changed, so the save button shows the red picture.
  EXPECT_EQ(b.knopfbild(6), kBildSpeichernRot);
}

TEST_F(Designer, SetUpScaleAndTheChangedMarkOfANewCard) {
  // The output size in force carries over into the scale of the new card;
  // a scale of 0 becomes 1.
  sngAusgabegroesse = 0.8f;
  // The new-card command sets blnNeuAnlage. Opening then leaves blnGeaendert false and the save
  // button blue.
  blnNeuAnlage = true;
  blnGeaendert = false;
  Form<frmKarteikarte>();
  EXPECT_FLOAT_EQ(sngAusgabefaktor, 0.8f);
  EXPECT_FALSE(blnGeaendert) << "the new-card command keeps the changed mark";
  EXPECT_EQ(Befehle::instanz().knopfbild(6), kBildSpeichernBlau);

  WindowRegistry::instance().reset();
  sngAusgabegroesse = 0;
  Form<frmKarteikarte>();
  EXPECT_FLOAT_EQ(sngAusgabefaktor, 1.0f);
}

TEST_F(Designer, MarkPicturesAreHiddenCopiesAtTheirPlaces) {
  frmKarteikarte& d = Form<frmKarteikarte>();
  const struct {
    const char* name;
    const QVector<QLabel*>& feld;
    int anzahl;
    std::function<QPoint(int)> platz;
    QColor farbe;
  } marken[] = {
      {"picGpKat", d.picGpKat, 8, [](int k) { return platform::twipsPoint(855 + (k - 1) * 390, 90); },
       QColor(128, 0, 128)},
      {"picMatKat", d.picMatKat, 15, [](int k) { return platform::twipsPoint(4095 + (k - 1) * 300, 90); },
       QColor(64, 64, 0)},
      {"picSpieleart", d.picSpieleart, 7, [](int) { return platform::twipsPoint(8715, 90); }, QColor()},
      {"picBeteiligungHell", d.picBeteiligungHell, 4,
       [](int k) { return platform::twipsPoint(10440, 900 + (k - 1) * 480); }, QColor(255, 128, 128)},
      {"picBeteiligung", d.picBeteiligung, 4, [](int k) { return platform::twipsPoint(10440, 900 + (k - 1) * 480); },
       QColor(255, 0, 0)},
      {"picAnzahlHell", d.picAnzahlHell, 4, [](int k) { return platform::twipsPoint(10440, 3300 + (k - 1) * 480); },
       QColor(128, 128, 255)},
      {"picAnzahl", d.picAnzahl, 4, [](int k) { return platform::twipsPoint(10440, 3300 + (k - 1) * 480); },
       QColor(0, 0, 255)},
      {"picSpezial", d.picSpezial, 2, [](int k) { return platform::twipsPoint(10440, 5700 + (k - 1) * 480); },
       QColor(0, 146, 58)},
  };
  for (const auto& m : marken) {
    SCOPED_TRACE(m.name);
    // The arrays are one longer than the count, because index 0 is the template.
    ASSERT_EQ(m.feld.size(), m.anzahl + 1);
    EXPECT_TRUE(m.feld[0]->isHidden());
    for (int k = 1; k <= m.anzahl; ++k) {
      SCOPED_TRACE(k);
      ASSERT_NE(m.feld[k], nullptr);
      EXPECT_TRUE(m.feld[k]->isHidden());
      EXPECT_EQ(m.feld[k]->pos(), m.platz(k));
      EXPECT_EQ(m.feld[k]->size(), m.feld[0]->size());
      // Colours are sampled at pixel (3, 3). All Spieleart copies share one place and have no
      // common colour, so copy 3 is checked on its own.
      if (m.farbe.isValid()) {
        EXPECT_EQ(m.feld[k]->pixmap().toImage().pixelColor(3, 3), m.farbe);
      }
    }
  }
  // The copies of the light participation marks stand 240 twips right of their template.
  EXPECT_EQ(d.picBeteiligungHell[0]->pos(), platform::twipsPoint(10200, 900)) << "the template stays where it is";
  EXPECT_EQ(d.picSpieleart[3]->pixmap().toImage().pixelColor(0, 0), QColor(0, 192, 192));

  // Tool tips: the listed ones, not the template's.
  EXPECT_EQ(d.picGpKat[5]->toolTip(),
            " gruppenpädagogische Kategorie : Zwei oder mehrere Spieler im Wettkampf vor der Gruppe ");
  EXPECT_EQ(d.picMatKat[15]->toolTip(), " Spiel ohne besonderem Material ");
  EXPECT_EQ(d.picSpieleart[4]->toolTip(), " Aufteilungs- und Kennenlernspiele ");
  EXPECT_EQ(d.picBeteiligung[1]->toolTip(), " Beteiligung : alle Spieler ");
  EXPECT_EQ(d.picBeteiligungHell[4]->toolTip(), " bedingte Beteiligung : einzelne Spieler ");
  EXPECT_EQ(d.picAnzahl[2]->toolTip(), " 6-10 Spieler ");
  EXPECT_EQ(d.picAnzahlHell[3]->toolTip(), " bedingt 11-20 Spieler ");
  EXPECT_EQ(d.picSpezial[2]->toolTip(), " andere Einteilung 2 ");
}

TEST_F(Designer, ChangedStateOnTheSaveButton) {
  Befehle& b = Befehle::instanz();
  const struct {
    QVariant wert;
    bool neuAnlage;
    bool geaendertVorher;
    bool geaendert;
    int bild;
  } faelle[] = {
      {true, false, false, true, kBildSpeichernRot},  {false, false, true, false, kBildSpeichernBlau},
      {0, false, true, false, kBildSpeichernBlau},    {-1, false, false, true, kBildSpeichernRot},
      {true, true, false, false, kBildSpeichernBlau}, {false, true, true, true, kBildSpeichernRot},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE((f.wert.toString() + (f.neuAnlage ? " new card" : "")).toStdString());
    b.zuruecksetzen();
    blnGeaendert = f.geaendertVorher;
    // The button picture is set to match the earlier state so that a change of picture can be
    // seen.
    b.setzenKnopfbild(6, f.geaendertVorher ? kBildSpeichernRot : kBildSpeichernBlau);
    blnNeuAnlage = f.neuAnlage;
    SetzenGeaendert(f.wert);
    EXPECT_EQ(blnGeaendert, f.geaendert);
    EXPECT_EQ(b.knopfbild(6), f.bild);
    EXPECT_TRUE(b.knopfAktiv(6));
    EXPECT_TRUE(b.eintragAktiv(Menue::Datei, 6));
  }
}

TEST_F(Designer, MissingFieldsAreCountedAndPaintedRed) {
  frmKarteikarte& d = Form<frmKarteikarte>();
  const QColor rot(255, 0, 0);
  // A designer just opened: every field shows nothing or a prompt, the
  // title only is filled.
  MarkierenFehlendeAngaben(d);
  // Twelve of the 13 required fields are missing, since only the title is filled.
  EXPECT_EQ(intFehlendeAngaben, 12);
  EXPECT_NE(Farbe(d, "txtTitel"), rot);
  for (const char* name : {"cmbGruKat", "cmbForm1", "cmbOrt1", "cmbWann1", "cmbCharacter1", "cmbSpielerzahl",
                           "cmbMaterial", "txtSpielregel", "cmbBeteiligung", "cmbAnzahl"})
    EXPECT_EQ(Farbe(d, name), rot) << name;
  MarkierenFehlendeAngaben(d);
  EXPECT_EQ(intFehlendeAngaben, 12) << "counts are not added up";

  // Fill everything: the count drops to 0, and the check paints nothing
  // back.
  d.cmbGruKat->setListIndex(2);
  d.cmbMatKat->setListIndex(3);
  d.cmbSpieleart->setListIndex(1);
  d.cmbForm1->setListIndex(1);
  d.cmbOrt1->setListIndex(4);  // out of doors: the time list keeps "am hellen Tag"
  d.cmbWann1->setListIndex(1);
  d.cmbCharacter1->setListIndex(1);
  d.cmbSpielerzahl->setText(QStringLiteral("ab 4 Spieler"));
  d.cmbMaterial->setText(QStringLiteral("1 Luftballon"));
  d.txtSpielregel->setText(QStringLiteral("Alle laufen los."));
  d.cmbBeteiligung->setListIndex(2);
  d.cmbAnzahl->setListIndex(2);
  // Colours painted beforehand must survive. The check paints missing fields red and leaves the
  // colour of filled ones as it is.
  SetzenHintergrundfarbe(d.cmbAnzahl, rot);
  SetzenHintergrundfarbe(d.cmbOrt1, QColor(1, 2, 3));
  MarkierenFehlendeAngaben(d);
  EXPECT_EQ(intFehlendeAngaben, 0);
  EXPECT_EQ(Farbe(d, "cmbAnzahl"), rot);
  EXPECT_EQ(Farbe(d, "cmbOrt1"), QColor(1, 2, 3));

  // Blanks and other letter case count as entered; a prompt or check text
  // as missing.
  d.txtTitel->setText(QStringLiteral("   "));
  d.cmbMaterial->setText(QStringLiteral("material"));
  d.cmbAnzahl->setText(QStringLiteral("Anzahl"));
  d.cmbForm1->setText(QStringLiteral("Form (1. Wahl)"));
  d.cmbCharacter1->setText(QStringLiteral("Spielcharacter (rechts)"));
  MarkierenFehlendeAngaben(d);
  EXPECT_EQ(intFehlendeAngaben, 3);

  // After the reset, the title is empty as well.
  LeerenKarteikarte();
  MarkierenFehlendeAngaben(d);
  // Once the title is empty too, all 13 fields are missing.
  EXPECT_EQ(intFehlendeAngaben, 13);
}

TEST_F(Designer, ResetGivesAnEmptyUnchangedCard) {
  frmKarteikarte& d = Form<frmKarteikarte>();
  d.cmbGruKat->setListIndex(3);
  d.picGpKat[3]->show();
  d.txtTitel->setText(QStringLiteral("Luftballonrennen"));
  d.txtNr->setText(QStringLiteral("M 01-07"));
  d.txtSpielregel->setText(QStringLiteral("Jeder pustet."));
  d.cmbMaterial->setText(QStringLiteral("pro Mitspieler 1 Luftballon"));
  d.cmbForm2->setListIndex(2);
  d.optA5->setValue(true);
  d.optBeide->setEnabled(true);
  // The centre option, the position and the A5 flag are recorded so the reset can be shown to
  // leave them alone.
  const bool mitteVorher = d.optMitte->value();
  const QString positionVorher = strPosition;
  const bool a5Vorher = blnA5;

  LeerenKarteikarte();

  for (const Ruecksetzschritt& s : Ruecksetztabelle()) {
    // Steps for the format options are skipped here. The options are checked one by one below.
    if (s.optionen) continue;
    SCOPED_TRACE(s.name);
    std::visit(
        [&](auto zeiger) {
          // Each step holds a member pointer to one widget type. Applying it to the designer gives
          // the widget, and its type chooses which check applies.
          auto* w = d.*zeiger;
          using T = std::remove_pointer_t<decltype(w)>;
          if constexpr (std::is_same_v<T, platform::VbComboBox>) {
            if (w->isEditable()) {
              EXPECT_EQ(w->text(), s.text);
            } else {
              EXPECT_EQ(w->listIndex(), 0) << "a pure list refuses the prompt and stays on its empty row";
              EXPECT_EQ(w->text(), "");
            }
          } else {
            EXPECT_EQ(w->text(), s.text);
          }
          // The number box's own handler paints "Nr." red.
          EXPECT_EQ(Hintergrundfarbe(w), QByteArray(s.name) == "txtNr" ? QColor(255, 0, 0) : s.farbe);
        },
        s.feld);
  }
  EXPECT_EQ(strTitel, "Spiel ohne Namen");
  EXPECT_EQ(strSpielnummer, "M 00-00");
  // The reset puts "xxx" into the material global, while the rule text becomes empty.
  EXPECT_EQ(strMaterial, "xxx");
  EXPECT_EQ(strSpielregel, "");
  EXPECT_EQ(d.lblName->text(), "");
  EXPECT_FALSE(d.lblNrAnpassen->isHidden());
  for (auto* o : {d.optA7, d.optA6, d.optA5, d.optA4Hoch, d.optA4Quer, d.optA3Quer, d.optOben, d.optBeide, d.optUnten,
                  d.optVier})
    EXPECT_FALSE(o->value()) << o->objectName().toStdString();
  EXPECT_EQ(d.optMitte->value(), mitteVorher) << "the reset leaves the centre alone";
  EXPECT_EQ(strPosition, positionVorher) << "the format globals stay";
  EXPECT_EQ(blnA5, a5Vorher);
  EXPECT_FALSE(blnGeaendert);
  EXPECT_EQ(Befehle::instanz().knopfbild(6), kBildSpeichernBlau);
}

TEST_F(Designer, ResetOpensTheDesignerWhenItIsClosed) {
  ASSERT_EQ(FormIfLoaded<frmKarteikarte>(), nullptr);
  LeerenKarteikarte();
  // The reset loads a designer that was not open, and the new window shows the reset card.
  frmKarteikarte* d = FormIfLoaded<frmKarteikarte>();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->txtNr->text(), "Nr.");
  EXPECT_FALSE(blnGeaendert);
}

TEST_F(Designer, DiscardAsksOnlyForAChangedCard) {
  // Sounds played are recorded instead of heard. The speech flag is off, so one chime is expected.
  platform::RecordingSound klang;
  blnSound = true;
  blnSprache = false;
  const struct {
    const char* name;
    bool geaendert;
    QList<QVariant> antworten;
    bool geschlossen;
  } faelle[] = {
      {"unchanged", false, {}, true},
      {"changed, Ja", true, {6}, true},
      {"changed, closed from the title bar, then Nein", true, {0, 7}, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    klang.played.clear();
    frmKarteikarte& d = Form<frmKarteikarte>();
    // QPointer turns null if the window is deleted, so the kept designer can be used safely
    // afterwards.
    QPointer<frmKarteikarte> zeiger(&d);
    d.txtTitel->setText(QStringLiteral("Eierlauf"));
    SetzenGeaendert(f.geaendert);
    ScriptedAnswers antworten;
    for (const QVariant& a : f.antworten) antworten.then(a);
    d.cmdAbbrechen->click();
    EXPECT_EQ(antworten.asked().size(), f.antworten.size());
    for (const auto& frage : antworten.asked()) {
      EXPECT_EQ(frage.kind, "frmNachricht");
      EXPECT_EQ(frage.title, "Tumbolin schließen");
      EXPECT_EQ(frage.text, "\r\nMöchtest du die Tumbolinkarte wirklich verwerfen?");
      EXPECT_EQ(frage.details.value("nummer"), 14);
    }
    EXPECT_EQ(FormIfLoaded<frmKarteikarte>() == nullptr, f.geschlossen);
    if (f.geschlossen) {
      EXPECT_FALSE(blnGeaendert);
      ASSERT_EQ(klang.played.size(), 1);
      EXPECT_TRUE(klang.played[0].file.endsWith("/Sound/clink.wav"));
      EXPECT_EQ(strDateiname, "");
      EXPECT_EQ(strTxtDateiname, "");
      Befehle& b = Befehle::instanz();
      // A closed card switches its commands off, but printer setup stays.
      for (int knopf : {4, 6, 7, 9, 11, 16}) EXPECT_FALSE(b.knopfAktiv(knopf)) << knopf;
      for (int eintrag : {4, 6, 7}) EXPECT_FALSE(b.eintragAktiv(Menue::Datei, eintrag)) << eintrag;
      EXPECT_FALSE(b.eintragAktiv(Menue::Drucken, 1));
      EXPECT_FALSE(b.eintragAktiv(Menue::Drucken, 3));
      EXPECT_TRUE(b.eintragAktiv(Menue::Drucken, 0)) << "printer setup stays on";
    } else {
      EXPECT_TRUE(blnGeaendert);
      EXPECT_TRUE(klang.played.isEmpty());
      ASSERT_TRUE(zeiger);
      EXPECT_EQ(zeiger->txtTitel->text(), "Eierlauf");
    }
    // The registry is cleared after each case, so every case opens a fresh designer.
    WindowRegistry::instance().reset();
  }
}

TEST_F(Designer, ClearAsksAlwaysAndResetsOnJa) {
  frmKarteikarte& d = Form<frmKarteikarte>();
  // Even an unchanged card asks before clearing.
  SetzenGeaendert(false);
  {
    ScriptedAnswers antworten;
    antworten.then(7);
    d.txtTitel->setText(QStringLiteral("Eierlauf"));
    SetzenGeaendert(false);
    d.cmdLeeren->click();
    ASSERT_EQ(antworten.asked().size(), 1);
    EXPECT_EQ(antworten.asked()[0].title, "Tumbolin leeren");
    EXPECT_EQ(antworten.asked()[0].text, "\r\nMöchtest du wirklich alle Eingaben und Einstellungen löschen ?");
    EXPECT_EQ(antworten.asked()[0].details.value("zusatz"),
              "Alle bisherigen Eingaben und Einstellungen der aktuellen Tumbolinkarte werden gelöscht bzw. "
              "zurückgesetzt.");
    EXPECT_EQ(d.txtTitel->text(), "Eierlauf");
  }
  {
    ScriptedAnswers antworten;
    antworten.then(6);
    d.txtTitel->setText(QStringLiteral("Eierlauf"));
    d.cmdLeeren->click();
    EXPECT_EQ(antworten.asked().size(), 1);
    // With Ja, the box is emptied and the title global goes back to its default, but the window
    // stays open.
    EXPECT_EQ(d.txtTitel->text(), "");
    EXPECT_EQ(strTitel, "Spiel ohne Namen");
    EXPECT_FALSE(blnGeaendert);
    EXPECT_EQ(FormIfLoaded<frmKarteikarte>(), &d) << "the window stays open";
  }
}

TEST_F(Designer, ResizeKeepsSizeAndPlaceBesideADockedBrowser) {
  frmKarteikarte& d = Form<frmKarteikarte>();
  d.show();
  d.move(200, 100);
  // Undocked, the resize moves the window back to (0, 0) and restores its size.
  d.Form_Resize();
  EXPECT_EQ(d.pos(), QPoint(0, 0));
  EXPECT_EQ(d.size(), QSize(916, 553));

  // A docked browser: the designer sits at its right edge.
  QWidget browser;
  platform::WindowRegistry::instance().add(&browser, QStringLiteral("Spieledateien"));
  browser.setGeometry(30, 40, 300, 400);
  blnAngedockt = true;
  d.move(500, 300);
  d.Form_Resize();
  // The designer stands at the browser's right edge: 30 + 300 = 330 across, and at the browser's
  // top of 40.
  EXPECT_EQ(d.pos(), QPoint(330, 40));

  // A browser that has been closed counts as undocked.
  platform::WindowRegistry::instance().remove(&browser);
  d.Form_Resize();
  EXPECT_EQ(d.pos(), QPoint(0, 0));

  // Closing the designer undocks a loaded browser.
  platform::WindowRegistry::instance().add(&browser, QStringLiteral("Spieledateien"));
  // The card is marked unchanged so that closing asks no question.
  SetzenGeaendert(false);
  d.close();
  EXPECT_FALSE(blnAngedockt);
  platform::WindowRegistry::instance().remove(&browser);
}

TEST_F(Designer, PointerOverTheWindowIsLoadedFromTheProgramFolder) {
  frmKarteikarte& d = Form<frmKarteikarte>();
  EXPECT_EQ(d.cursor().shape(), Qt::ArrowCursor);
  d.Form_MouseMove();
  // Moving over the window loads a 32 × 32 bitmap pointer in place of the arrow.
  EXPECT_EQ(d.cursor().shape(), Qt::BitmapCursor);
  EXPECT_EQ(d.cursor().pixmap().size(), QSize(32, 32));
}

TEST_F(Designer, BackgroundBoxRedrawsThePictograms) {
  frmKarteikarte& d = Form<frmKarteikarte>();
  d.cmbForm1->setListIndex(1);
  d.cmbOrt1->setListIndex(3);
  d.cmbCharacter2->setListIndex(9);  // the last, empty row has no picture
  const QImage vorher = Bild(d.imgCharacter2);
  intSpieleart = 3;
  // The card is marked unchanged beforehand, so any change mark seen afterwards could only come
  // from the background box.
  SetzenGeaendert(false);

  // Ticking first makes the untick a real change of value.
  d.chkHintergrund->setValue(1);
  d.chkHintergrund->setValue(0);  // unticked: the plain set on white
  EXPECT_EQ(vHintergrund, QVariant(false));
  // Pictures are numbered one above the list row, so row 1 shows picture 2 and row 3 shows picture
  // 4. Set 0 is the plain set.
  EXPECT_EQ(Bild(d.imgForm1), Bild(Piktogrammgruppe::Form, 2, 0));
  EXPECT_EQ(Bild(d.imgOrt1), Bild(Piktogrammgruppe::Ort, 4, 0));
  EXPECT_EQ(Hintergrundfarbe(d.picOrt1), QColor(255, 255, 255));
  d.chkHintergrund->setValue(1);  // ticked: the set of game type 3 on its colour
  EXPECT_EQ(vHintergrund, QVariant(true));
  // With the tick, the set follows intSpieleart, here 3.
  EXPECT_EQ(Bild(d.imgForm1), Bild(Piktogrammgruppe::Form, 2, 3));
  for (QLabel* feld : {d.picForm1, d.picForm2, d.picOrt1, d.picWann2, d.picCharacter2})
    EXPECT_EQ(Hintergrundfarbe(feld), QColor(191, 255, 255)) << feld->objectName().toStdString();
  EXPECT_EQ(Bild(d.imgCharacter2), vorher) << "no picture for the empty last row";
  EXPECT_EQ(Hintergrundfarbe(d.picDruckverdeck), QColor(183, 210, 210)) << "the panel takes the game type's colour";
  EXPECT_FALSE(blnGeaendert) << "the background box does not mark the card changed";
}

TEST_F(Designer, RuleBoxWidthButtons) {
  frmKarteikarte& d = Form<frmKarteikarte>();
  const QRect vorher = d.txtSpielregel->geometry();
  d.cmdSchmal->click();
  d.cmdSchmal->click();
  // The narrow button is pressed twice and only the width changes. The top-left corner and the
  // height stay.
  EXPECT_EQ(d.txtSpielregel->geometry(), QRect(vorher.topLeft(), QSize(472, vorher.height())));
  d.cmdBreit->click();
  EXPECT_EQ(d.txtSpielregel->geometry(), twipsRect(840, 3675, 8895, 2490));
}

TEST_F(Designer, FormatPanelOfTheWindowFollowsItsOptions) {
  // The window's panel runs the same handlers as the plain model: the gap
  // box with four per sheet, lamination with A7, typing a free size.
  frmKarteikarte& d = Form<frmKarteikarte>();
  d.optA4Quer->setValue(true);
  // Choosing A4 landscape also selects four per sheet and enables the gap box.
  EXPECT_TRUE(d.optVier->value());
  EXPECT_EQ(d.optVier->text(), "4 * auf A4 quer");
  EXPECT_TRUE(d.chkAbstand->isEnabled());
  {
    ScriptedAnswers antworten;
    // Ticking the gap box switches the output size to the 97 % row and shows one message.
    d.chkAbstand->setValue(1);
    EXPECT_EQ(d.cmbAusgabegroesse->listIndex(), kZeile97);
    EXPECT_EQ(d.cmbAusgabegroesse->text(), "97 %");
    EXPECT_EQ(antworten.asked().size(), 1);
  }
  d.optA7->setValue(true);
  EXPECT_TRUE(d.chkLaminieren->isEnabled());
  d.chkLaminieren->setValue(1);
  // With A7, lamination picks the 90,6 % row. The factor is 0.906 times 0.70710678, so the row
  // scales on top of the A7 choice.
  EXPECT_EQ(d.cmbAusgabegroesse->text(), "90,6 %");
  EXPECT_EQ(d.cmbAusgabegroesse->listIndex(), kZeile90Komma6);
  EXPECT_NEAR(sngAusgabefaktor, 0.906 * 0.70710678, 1e-6);
  EXPECT_EQ(d.lblGroesse->text(), Groessentext(Kartenlayout(0, 0, sngAusgabefaktor, false)));

  d.txtKartenbreite->setText(QStringLiteral("1"));
  // Typing a free width puts the options back to A6 on A4 portrait at the top. The four-card
  // option is then disabled, and its caption no longer names a size.
  EXPECT_TRUE(d.optA6->value());
  EXPECT_TRUE(d.optOben->value());
  EXPECT_TRUE(d.optA4Hoch->value());
  EXPECT_FALSE(d.optVier->isEnabled());
  EXPECT_EQ(d.optVier->text(), "4 * auf A.. quer");
}

// A disabled control is drawn with the grey text of a disabled control
// (on the window's own face the grey of a button's shadow), in a frame
// with a caption colour of its own and with a text colour set by the
// program alike; enabled, with its own colour.
TEST_F(Designer, DisabledControlsLookDisabled) {
  frmKarteikarte& d = Form<frmKarteikarte>();
  ZeigenVorne(&d);
  // Waiting for the frame to be exposed ensures the captions are really painted before their
  // colours are read.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Fensterrahmen(&d)));
  d.chkHintergrund->show();
  // A text colour of the program's own shows that it gives way to grey when disabled, too.
  SetzenSchriftfarbe(d.chkHintergrund, QColor(192, 0, 0));
  const QColor grau = platform::disabledTextColour(Fensterhintergrund());
  const struct {
    QAbstractButton* knopf;
    QColor farbe;  // enabled
  } faelle[] = {
      {d.chkLaminieren, Qt::black},  // disabled with A6 and A5
      {d.chkAbstand, Qt::black},
      {d.optVier, Qt::black},
      {d.chkHintergrund, QColor(192, 0, 0)},
  };
  // Two colours count as close when no channel differs by more than 24.
  const auto nah = [](const QColor& a, const QColor& b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue())}) <= 24;
  };
  // If the disabled grey came close to black, the test could not tell the two states apart.
  ASSERT_FALSE(nah(grau, Qt::black));
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.knopf->objectName().toStdString());
    for (const bool an : {false, true}) {
      f.knopf->setEnabled(an);
      // The darkest colour painted in the caption is taken as its text colour.
      const QColor gezeichnet = GezeichneteBeschriftung(f.knopf).dunkelste;
      EXPECT_TRUE(nah(gezeichnet, an ? f.farbe : grau))
          << (an ? "enabled " : "disabled ") << gezeichnet.name().toStdString();
    }
  }
}

// On the print-option panel of every kind of game, and on the window's own
// face, a disabled caption is drawn etched and reads.
TEST_F(Designer, DisabledCaptionsReadOnEveryGameTypeFace) {
  frmKarteikarte& d = Form<frmKarteikarte>();
  ZeigenVorne(&d);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Fensterrahmen(&d)));
  d.chkHintergrund->setValue(1);
  for (int art = 0; art < kSpielearten; ++art) {
    SCOPED_TRACE(art);
    d.cmbSpieleart->setListIndex(art);
    // Disabled with A6 on A4 portrait.
    for (QAbstractButton* k : std::initializer_list<QAbstractButton*>{d.chkLaminieren, d.chkAbstand, d.optVier})
      PruefenGeaetzt(k, Spieleartfarben(art)->feld.value_or(Fensterhintergrund()));
  }
}

TEST_F(Designer, ToolbarCloseCommandAsksTheDiscardQuestion) {
  Form<frmKarteikarte>().txtTitel->setText(QStringLiteral("Wer fängt den Ball?"));  // changed by the user
  ScriptedAnswers antworten;
  antworten.then(7);
  // The toolbar command runs the same discard handler. Answering Nein keeps the designer open.
  Karten::frmKarteikarte_cmdAbbrechen_Click();
  ASSERT_EQ(antworten.asked().size(), 1);
  EXPECT_EQ(antworten.asked()[0].title, "Tumbolin schließen");
  EXPECT_NE(FormIfLoaded<frmKarteikarte>(), nullptr);
}

TEST_F(Designer, ListHelpers) {
  frmKarteikarte& d = Form<frmKarteikarte>();
  // The width of the drop-down without a given width: the widest
  // row plus 10 pixels, and 15 more for a list of more than 8 rows.
  const QFontMetrics fm(d.cmbMatKat->font());
  platform::VbComboBox acht(&d), neun(&d);
  // Row i holds i + 1 letters "W", so the last row is the widest.
  for (int i = 0; i < 8; ++i) acht.addItem(QString(i + 1, QLatin1Char('W')));
  for (int i = 0; i < 9; ++i) neun.addItem(QString(i + 1, QLatin1Char('W')));
  SetzenListenbreite(&acht);
  SetzenListenbreite(&neun);
  // Eight rows add 10 pixels to the widest row, while nine add 10 + 15 = 25.
  EXPECT_EQ(Listenbreite(&acht), fm.horizontalAdvance(QString(8, QLatin1Char('W'))) + 10);
  EXPECT_EQ(Listenbreite(&neun), fm.horizontalAdvance(QString(9, QLatin1Char('W'))) + 25);
  // A given width in pixels replaces the computed one.
  SetzenListenbreite(&neun, 90, vbPixels);
  EXPECT_EQ(Listenbreite(&neun), 90);

  // The material categories are appended, not replaced.
  FuellenMaterialkategorie(d);
  // The list of 17 rows is filled a second time, giving 34, and still no row is chosen.
  EXPECT_EQ(d.cmbMatKat->count(), 34);
  EXPECT_EQ(d.cmbMatKat->listIndex(), -1);
  // The player counts are replaced, and the box's text goes with them.
  d.cmbSpielerzahl->setText(QStringLiteral("ab 99 Spieler"));
  FuellenSpielerzahl(d);
  // The nine player counts replace the old rows, and the typed text is cleared with them.
  EXPECT_EQ(d.cmbSpielerzahl->count(), 9);
  EXPECT_EQ(d.cmbSpielerzahl->text(), "");
}

TEST_F(Designer, TypingSizesIntoTheWindow) {
  frmKarteikarte& d = Form<frmKarteikarte>();
  d.show();
  // A free width: the comma reaches the box as a point, Enter takes it.
  d.txtKartenbreite->clear();
  QTest::keyClicks(d.txtKartenbreite, QStringLiteral("100,5"));
  EXPECT_EQ(d.txtKartenbreite->text(), "100.5");
  QTest::keyClick(d.txtKartenbreite, Qt::Key_Return);
  // The factor is the typed width over 148.5.
  EXPECT_NEAR(sngAusgabefaktor, 100.5 / 148.5, 1e-6);
  // The height shown is compared through vbFormat, so the check does not fix which decimal sign
  // appears.
  EXPECT_EQ(d.txtKartenhoehe->text(), platform::vbFormat(71.1, QStringLiteral("0.0")));
  EXPECT_EQ(d.lblGroesse->text(), Groessentext(Kartenlayout(0, 0, sngAusgabefaktor, false)));

  // A typed output size is taken when the entry ends.
  QLineEdit* ausgabe = d.cmbAusgabegroesse->lineEdit();
  ausgabe->selectAll();
  QTest::keyClicks(ausgabe, QStringLiteral("80"));
  QTest::keyClick(ausgabe, Qt::Key_Return);
  // The typed 80 matches an existing row, which is chosen, and its text gets the " %" form.
  EXPECT_EQ(d.cmbAusgabegroesse->listIndex(), 15);
  EXPECT_EQ(d.cmbAusgabegroesse->text(), "80 %");
  EXPECT_FLOAT_EQ(sngAusgabefaktor, 0.8f);
}
