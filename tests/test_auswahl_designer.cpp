// The designer's classification selectors in the window: the marks each
// row sets, the card-number proposal, the material suggestions, the game
// type with its colours and layout picture, the pictograms with their
// presets, the player-count rules, and the refresh of the pictogram lists.
#include "card/Auswahlregeln.h"
#include "card/Karteikarte.h"
#include "card/Karteikartensatz.h"
#include "card/Kartenlayout.h"
#include "card/Kartenzustand.h"
#include "card/Spieleartfarben.h"
#include "card/frmKarteikarte.h"
#include "frame/Befehle.h"
#include "games/Datensatz.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/twips.h"
#include "platform/vberror.h"
#include "shared/Variablen.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using platform::Form;
using platform::FormIfLoaded;
using platform::VbComboBox;
using platform::WindowRegistry;

namespace {

const QColor kWeiss(255, 255, 255);
const QColor kGelb(255, 255, 191);

struct Auswahl : ::testing::Test {
  void SetUp() override {
    WindowRegistry::instance().reset();
    Befehle::instanz().zuruecksetzen();
    platform::setFrameMetrics({4, 4, 19});
    Karte = {};
    blnGeaendert = blnNeuAnlage = blnLaden = false;
    d = &Form<frmKarteikarte>();
    SetzenGeaendert(false);
  }
  void TearDown() override {
    blnLaden = false;
    WindowRegistry::instance().reset();
  }
  // A fresh designer with an empty card.
  void neu() {
    WindowRegistry::instance().reset();
    Karte = {};
    d = &Form<frmKarteikarte>();
    SetzenGeaendert(false);
  }
  frmKarteikarte* d = nullptr;
};

// The user's pick of a row: it runs the handler also for the row the list
// already shows.
void Nutzerwahl(VbComboBox* cmb, int zeile) {
  cmb->QComboBox::setCurrentIndex(zeile);
  emit cmb->activated(zeile);
}

QStringList Zeilen(const VbComboBox* cmb) {
  QStringList z;
  for (int i = 0; i < cmb->count(); ++i) z << cmb->itemText(i);
  return z;
}

// The marks that show, from element 1 on.
QList<int> Gezeigt(const QVector<QLabel*>& bilder) {
  QList<int> z;
  for (int k = 1; k < bilder.size(); ++k)
    if (!bilder[k]->isHidden()) z << k;
  return z;
}
// The elements of a column of four groups that show: 2g-1 the
// conditional, 2g the full mark of group g.
QList<int> Gezeigt(const QVector<QLabel*>& hell, const QVector<QLabel*>& voll) {
  QList<int> z;
  for (int e = 1; e <= 8; ++e)
    if (!(e % 2 ? hell[(e + 1) / 2] : voll[e / 2])->isHidden()) z << e;
  return z;
}
template <std::size_t N>
QList<int> Gesetzt(const std::array<platform::Integer, N>& feld) {
  QList<int> z;
  for (std::size_t k = 1; k < N; ++k)
    if (feld[k] == 1) z << static_cast<int>(k);
  return z;
}

QImage Bild(const QLabel* l) { return l->pixmap().toImage().convertToFormat(QImage::Format_ARGB32); }
QImage Piktobild(Piktogrammgruppe g, int bild, int satz) {
  return Piktogramm(g, bild, satz).convertToFormat(QImage::Format_ARGB32);
}
// A layout picture as a picture control holds it.
QImage Layoutbild(int n) {
  return QPixmap(platform::programFolder() + QStringLiteral("/Bitmap/Karteikartenlayout%1.gif").arg(n))
      .toImage()
      .convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

TEST_F(Auswahl, EachMarkListTogglesTheMarkOfItsRow) {
  // Row against the elements shown and set; a second pick of the row takes
  // the mark away again.
  const struct {
    const char* name;
    VbComboBox* cmb;
    std::function<QList<int>()> gezeigt;
    std::function<QList<int>()> gesetzt;
    std::function<platform::Integer&()> element0;
    std::function<QList<int>(int)> marke;  // the elements a row marks
    QColor farbe;
  } listen[] = {
      {"cmbGruKat", d->cmbGruKat, [&] { return Gezeigt(d->picGpKat); }, [] { return Gesetzt(arrGruKat); },
       []() -> platform::Integer& { return arrGruKat[0]; }, [](int r) { return QList<int>{r}; }, kGelb},
      {"cmbMatKat", d->cmbMatKat, [&] { return Gezeigt(d->picMatKat); }, [] { return Gesetzt(arrMatKat); },
       []() -> platform::Integer& { return arrMatKat[0]; },
       [](int r) { return r <= 15 ? QList<int>{r} : QList<int>{}; }, kGelb},
      {"cmbSpezial", d->cmbSpezial, [&] { return Gezeigt(d->picSpezial); }, [] { return Gesetzt(arrSpezial); },
       []() -> platform::Integer& { return arrSpezial[0]; }, [](int r) { return QList<int>{r}; },
       QColor(191, 255, 191)},
      {"cmbBeteiligung", d->cmbBeteiligung, [&] { return Gezeigt(d->picBeteiligungHell, d->picBeteiligung); },
       [] { return Gesetzt(arrBeteiligung); }, []() -> platform::Integer& { return arrBeteiligung[0]; },
       [](int r) { return r % 3 ? QList<int>{GruppenzeileDerZeile(r).element()} : QList<int>{}; },
       QColor(255, 191, 191)},
      {"cmbAnzahl", d->cmbAnzahl, [&] { return Gezeigt(d->picAnzahlHell, d->picAnzahl); },
       [] { return Gesetzt(arrAnzahl); }, []() -> platform::Integer& { return arrAnzahl[0]; },
       [](int r) { return r % 3 ? QList<int>{GruppenzeileDerZeile(r).element()} : QList<int>{}; },
       QColor(191, 191, 255)},
  };
  for (const auto& l : listen) {
    l.element0() = 5;
    for (int r = 1; r < l.cmb->count(); ++r) {
      SCOPED_TRACE(testing::Message() << l.name << " row " << r);
      Nutzerwahl(l.cmb, 0);
      SetzenHintergrundfarbe(l.cmb, QColor(255, 0, 0));
      SetzenGeaendert(false);
      Nutzerwahl(l.cmb, r);
      EXPECT_EQ(l.gezeigt(), l.marke(r));
      EXPECT_EQ(l.gesetzt(), l.marke(r));
      EXPECT_EQ(Hintergrundfarbe(l.cmb), l.farbe) << "also for a row without a mark";
      EXPECT_TRUE(blnGeaendert);
      Nutzerwahl(l.cmb, r);
      EXPECT_EQ(l.gezeigt(), QList<int>{});
      EXPECT_EQ(l.gesetzt(), QList<int>{});
    }
    // Several marks, then row 0: all go, element 0 stays.
    for (int r : {1, 2}) Nutzerwahl(l.cmb, r);
    ASSERT_FALSE(l.gezeigt().isEmpty()) << l.name;
    Nutzerwahl(l.cmb, 0);
    EXPECT_EQ(l.gezeigt(), QList<int>{}) << l.name;
    EXPECT_EQ(l.gesetzt(), QList<int>{}) << l.name;
    EXPECT_EQ(l.element0(), 5) << l.name;
  }

  // A group's full mark replaces its conditional mark, a separator changes
  // nothing, other groups stay.
  Nutzerwahl(d->cmbAnzahl, 1);
  Nutzerwahl(d->cmbAnzahl, 10);
  Nutzerwahl(d->cmbAnzahl, 2);
  Nutzerwahl(d->cmbAnzahl, 6);
  EXPECT_EQ(Gezeigt(d->picAnzahlHell, d->picAnzahl), (QList<int>{2, 7}));
  EXPECT_EQ(Gesetzt(arrAnzahl), (QList<int>{2, 7}));
}

TEST_F(Auswahl, MaterialCategoryProposesTheCardNumber) {
  const struct {
    const char* fall;
    bool laden;
    QString nummer;           // in the number box before
    QList<int> zeilen;        // rows picked in turn
    QString danach;           // the number box after
    bool vorschlag;           // a prefix proposed: red box, hint shown
    QStringList letzteTexte;  // what the last pick wrote into the box
  } faelle[] = {
      {"a new mark proposes its prefix", false, "Nr.", {3}, "M 03-", true, {"M 03-"}},
      {"removing a mark falls back to the lowest one left", false, "Nr.", {3, 7, 7}, "M 03-", true, {"M 03-"}},
      {"removing the last mark", false, "Nr.", {3, 3}, "M 00-", true, {"M 00-"}},
      {"row 0", false, "Nr.", {5, 0}, "M 00-", true, {"M 00-"}},
      {"row 0 with no mark", false, "M 05-12", {0}, "M 00-", true, {"M 00-"}},
      {"a new mark replaces a completed number", false, "M 05-12", {3}, "M 03-", true, {"M 03-"}},
      {"the empty last row leaves the number", false, "M 05-12", {16}, "M 05-12", false, {}},
      {"while a card is shown", true, "M 01-04", {7}, "M 01-04", false, {}},
      {"row 0 while a card is shown", true, "M 01-04", {7, 0}, "M 01-04", false, {}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    neu();
    d->txtNr->setText(f.nummer);
    SetzenHintergrundfarbe(d->txtNr, QColor(1, 2, 3));
    d->lblNrAnpassen->hide();
    blnLaden = f.laden;
    for (int i = 0; i + 1 < f.zeilen.size(); ++i) Nutzerwahl(d->cmbMatKat, f.zeilen[i]);
    QStringList texte;
    auto verbindung = QObject::connect(d->txtNr, &platform::VbTextBox::Change, [&] { texte << d->txtNr->text(); });
    Nutzerwahl(d->cmbMatKat, f.zeilen.last());
    QObject::disconnect(verbindung);
    blnLaden = false;
    EXPECT_EQ(d->txtNr->text(), f.danach);
    EXPECT_EQ(texte, f.letzteTexte);
    if (f.vorschlag) {
      EXPECT_EQ(Hintergrundfarbe(d->txtNr), QColor(255, 0, 0));
      EXPECT_FALSE(d->lblNrAnpassen->isHidden());
    }
    if (!f.laden && !f.letzteTexte.isEmpty()) {
      EXPECT_EQ(strSpielnummer, f.danach);
    }
  }

  // The marks and the material name follow the picks while a card is shown.
  neu();
  blnLaden = true;
  Nutzerwahl(d->cmbMatKat, 7);
  blnLaden = false;
  EXPECT_EQ(Gezeigt(d->picMatKat), QList<int>{7});
  EXPECT_EQ(strMaterialname, "M 07 Korken");
  EXPECT_EQ(d->cmbMaterial->count(), 28);
  EXPECT_TRUE(blnGeaendert);
  Nutzerwahl(d->cmbMatKat, 3);
  EXPECT_EQ(strMaterialname, "M 03 Zeitungen");
  Nutzerwahl(d->cmbMatKat, 16);
  EXPECT_EQ(strMaterialname, "") << "the empty last row";
  EXPECT_EQ(Gezeigt(d->picMatKat), (QList<int>{3, 7}));
}

TEST_F(Auswahl, MaterialBoxAndItsSuggestions) {
  VbComboBox* box = d->cmbMaterial;
  // Typing: the text is the card's material text.
  box->lineEdit()->clear();
  QTest::keyClicks(box->lineEdit(), QStringLiteral("Luftballons"));
  EXPECT_EQ(strMaterial, "Luftballons");
  EXPECT_EQ(Hintergrundfarbe(box), QColor(255, 191, 255));
  SetzenHintergrundfarbe(box, QColor(1, 2, 3));
  box->lineEdit()->selectAll();
  QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
  EXPECT_EQ(strMaterial, "");
  EXPECT_EQ(Hintergrundfarbe(box), QColor(1, 2, 3)) << "an empty text leaves the colour";
  QTest::keyClicks(box->lineEdit(), QStringLiteral("Luftballons"));

  // A category's suggestions replace the list; the box keeps showing the
  // card's material text.
  Nutzerwahl(d->cmbMatKat, 3);
  EXPECT_EQ(Zeilen(box), MaterialvorschlaegeFuer(3)->zeilen);
  EXPECT_EQ(box->text(), "Luftballons");
  EXPECT_EQ(strMaterial, "Luftballons");
  EXPECT_EQ(box->maxVisibleItems(), 17);
  Nutzerwahl(d->cmbMatKat, 5);  // no suggestions of its own
  EXPECT_EQ(Zeilen(box), MaterialvorschlaegeFuer(3)->zeilen);
  Nutzerwahl(d->cmbMatKat, 7);
  EXPECT_EQ(box->count(), 28);
  EXPECT_EQ(box->maxVisibleItems(), 29);
  Nutzerwahl(d->cmbMatKat, 0);
  EXPECT_EQ(box->count(), 28) << "row 0 keeps the suggestions";
  EXPECT_EQ(box->maxVisibleItems(), 17);
  Nutzerwahl(d->cmbMatKat, 2);
  Nutzerwahl(d->cmbMatKat, 2);  // the mark goes, the list is filled anew
  EXPECT_EQ(Zeilen(box), MaterialvorschlaegeFuer(2)->zeilen);

  // Picking a suggestion.
  Nutzerwahl(box, 5);
  EXPECT_EQ(strMaterial, "pro Mitspieler 1 TT-Ball");

  // Without special material the box says "-".
  SetzenGeaendert(false);
  SetzenHintergrundfarbe(box, QColor(1, 2, 3));
  Nutzerwahl(d->cmbMatKat, 15);
  EXPECT_EQ(Zeilen(box), (QStringList{"-", ""}));
  EXPECT_EQ(box->text(), "-");
  EXPECT_EQ(strMaterial, "-");
  EXPECT_EQ(Hintergrundfarbe(box), QColor(255, 191, 255));
  EXPECT_TRUE(blnGeaendert);
}

TEST_F(Auswahl, GameTypeColoursAndLayoutPicture) {
  Nutzerwahl(d->cmbForm1, 1);
  Nutzerwahl(d->cmbOrt1, 4);
  Nutzerwahl(d->cmbCharacter2, 6);
  for (int haken : {1, 0}) {
    for (int k = 0; k < kSpielearten; ++k) {
      SCOPED_TRACE(testing::Message() << "game type " << k << (haken ? " with" : " without") << " background");
      d->chkHintergrund->setValue(haken);
      vHintergrund = QVariant();
      SetzenGeaendert(false);
      Nutzerwahl(d->cmbSpieleart, k);
      const Spieleartfarbe& f = *Spieleartfarben(k);
      EXPECT_EQ(intSpieleart, k);
      EXPECT_EQ(d->chkHintergrund->isHidden(), k == 0);
      EXPECT_EQ(d->chkHintergrund->value(), k == 0 ? haken : 1) << "a kind ticks the box, none leaves its tick";
      EXPECT_EQ(vHintergrund, k == 0 ? QVariant() : QVariant(true));
      // The user's tick after the pick decides.
      d->chkHintergrund->setValue(haken);
      const bool farbig = haken == 1;
      EXPECT_EQ(vHintergrund, k == 0 ? QVariant() : QVariant(farbig));
      // Pictogram boxes and pictures.
      for (const Piktogrammliste& p : Piktogrammlisten())
        EXPECT_EQ(Hintergrundfarbe(d->*p.grund), farbig ? f.bildschirm : kWeiss) << p.name;
      EXPECT_EQ(Bild(d->imgForm1), Piktobild(Piktogrammgruppe::Form, 2, farbig ? k : 0));
      EXPECT_EQ(Bild(d->imgCharacter2), Piktobild(Piktogrammgruppe::Character, 7, farbig ? k : 0));
      // Panel and background box.
      const QColor feld = farbig && f.feld ? *f.feld : Fensterhintergrund();
      for (QWidget* w : {static_cast<QWidget*>(d->chkHintergrund), static_cast<QWidget*>(d->picDruckverdeck),
                         static_cast<QWidget*>(d->fraAusdrucke), static_cast<QWidget*>(d->optVier)})
        EXPECT_EQ(Hintergrundfarbe(w), feld) << w->objectName().toStdString();
      // The game-type mark.
      EXPECT_EQ(Gezeigt(d->picSpieleart), k ? QList<int>{k} : QList<int>{});
      if (k) {
        EXPECT_EQ(Hintergrundfarbe(d->picSpieleart[k]), *f.marke);
      }
      // The layout picture.
      EXPECT_EQ(Bild(d->imgKarteikarte), Layoutbild(farbig ? k : 0));
      EXPECT_EQ(Hintergrundfarbe(d->cmbSpieleart), kGelb);
      EXPECT_TRUE(blnGeaendert);
    }
  }
}

TEST_F(Auswahl, MissingLayoutPictureStillSetsTheMark) {
  Nutzerwahl(d->cmbSpieleart, 2);
  const QImage vorher = Bild(d->imgKarteikarte);
  const QString ordner = platform::programFolder();
  QTemporaryDir leer;
  platform::setProgramFolder(leer.path());
  SetzenGeaendert(false);
  Nutzerwahl(d->cmbSpieleart, 5);
  platform::setProgramFolder(ordner);
  EXPECT_EQ(Bild(d->imgKarteikarte), vorher);
  EXPECT_EQ(Hintergrundfarbe(d->picDruckverdeck), *Spieleartfarben(2)->feld) << "the panel keeps its colour";
  EXPECT_EQ(Gezeigt(d->picSpieleart), QList<int>{5});
  EXPECT_EQ(Hintergrundfarbe(d->picForm1), Spieleartfarben(5)->bildschirm);
  EXPECT_TRUE(blnGeaendert);
}

TEST_F(Auswahl, GameTypeChangeRedrawsEveryPictogramAndKeepsEveryChoice) {
  // A card with every pictogram chosen, presets overruled by hand.
  d->cmbForm1->setListIndex(2);
  d->cmbForm2->setListIndex(2);                   // presets the player count
  d->cmbOrt1->setListIndex(1);                    // indoors: presets "im hellen Raum"
  Nutzerwahl(d->cmbWann1, 4);                     // "im dunklen Raum"
  d->cmbOrt2->setListIndex(4);                    // outdoors: presets "am hellen Tag"
  Nutzerwahl(d->cmbWann2, 2);                     // "Nachts"
  d->cmbCharacter1->setListIndex(kSpannend);      // presets "ruhig"
  Nutzerwahl(d->cmbCharacter2, 6);                // "lustig"
  Nutzerwahl(d->cmbBeteiligung, 1);
  const Karteikartensatz karte = Karte;
  const QString spieler = d->cmbSpielerzahl->text();
  ASSERT_EQ(spieler, "ab 8 Spieler  (ab 4 Spieler)");
  ASSERT_EQ(Gesetzt(arrBeteiligung), (QList<int>{1, 6, 7}));

  for (int k : {3, 5, 0}) {
    SCOPED_TRACE(k);
    Nutzerwahl(d->cmbSpieleart, k);
    Karteikartensatz erwartet = karte;
    erwartet.intSpieleart = static_cast<platform::Integer>(k);
    erwartet.vHintergrund = true;
    EXPECT_TRUE(Karte == erwartet) << "no choice of the card changes";
    EXPECT_EQ(Gezeigt(d->picBeteiligungHell, d->picBeteiligung), (QList<int>{1, 6, 7}));
    EXPECT_EQ(d->cmbSpielerzahl->text(), spieler);
    EXPECT_EQ(Zeilen(d->cmbWann1), Zeitzeilen(Zeitliste::Drinnen));
    EXPECT_EQ(Zeilen(d->cmbWann2), Zeitzeilen(Zeitliste::Draussen));
    for (const Piktogrammliste& p : Piktogrammlisten()) {
      SCOPED_TRACE(p.name);
      EXPECT_EQ((d->*p.liste)->listIndex(), *p.feld) << "the list shows the card's choice";
      EXPECT_EQ(Bild(d->*p.bild), Piktobild(p.gruppe, *p.feld + 1, k));
      EXPECT_EQ(Hintergrundfarbe(d->*p.grund), Spieleartfarben(k)->bildschirm);
    }
  }
  EXPECT_EQ(intWann2, 2) << "the second time stays";
  EXPECT_EQ(intCharacter2, 6) << "\"spannend\" does not preset again";
}

TEST_F(Auswahl, MarkHidingBeforeACardIsRead) {
  Nutzerwahl(d->cmbGruKat, 2);
  Nutzerwahl(d->cmbMatKat, 4);
  Nutzerwahl(d->cmbSpieleart, 6);
  d->cmbSpielerzahl->setListIndex(4);
  Nutzerwahl(d->cmbSpezial, 2);
  d->cmbOrt1->setListIndex(7);
  Nutzerwahl(d->cmbWann2, 2);
  const Karteikartensatz karte = Karte;

  AusblendenSymbolbilder(0);

  for (const QVector<QLabel*>* feld : {&d->picGpKat, &d->picMatKat, &d->picBeteiligung, &d->picBeteiligungHell,
                                       &d->picAnzahl, &d->picAnzahlHell, &d->picSpezial})
    EXPECT_EQ(Gezeigt(*feld), QList<int>{});
  EXPECT_EQ(Gezeigt(d->picSpieleart), QList<int>{6}) << "the game-type mark stays";
  EXPECT_TRUE(Karte == karte) << "the refresh changes no field of the card";
  EXPECT_EQ(Bild(d->imgOrt1), Piktobild(Piktogrammgruppe::Ort, 8, 6));

  // The window by its number; a number outside 0 to 4 fails.
  EXPECT_EQ(&KartenfensterNr(0), static_cast<Kartenfenster*>(d));
  for (int falsch : {-1, 5}) {
    try {
      AusblendenSymbolbilder(falsch);
      ADD_FAILURE() << falsch;
    } catch (const platform::VbError& e) {
      EXPECT_EQ(e.number(), platform::err::SubscriptOutOfRange);
    }
  }
  WindowRegistry::instance().reset();
  EXPECT_NE(KartenfensterNr(0).cmbForm1, nullptr) << "a closed designer opens";
  EXPECT_NE(FormIfLoaded<frmKarteikarte>(), nullptr);
}

TEST_F(Auswahl, EightPictogramListsDrawStoreAndColour) {
  d->chkHintergrund->setValue(0);
  for (const Piktogrammliste& p : Piktogrammlisten()) {
    SCOPED_TRACE(p.name);
    VbComboBox* cmb = d->*p.liste;
    SetzenHintergrundfarbe(cmb, QColor(255, 0, 0));  // a missing-field mark
    SetzenGeaendert(false);
    strDatenzeile.clear();
    Nutzerwahl(cmb, 1);
    EXPECT_EQ(*p.feld, 1);
    EXPECT_EQ(Bild(d->*p.bild), Piktobild(p.gruppe, 2, 0));
    EXPECT_EQ(Hintergrundfarbe(d->*p.grund), kWeiss);
    EXPECT_EQ(Hintergrundfarbe(cmb), p.farbe);
    EXPECT_TRUE(blnGeaendert);
    EXPECT_FALSE(strDatenzeile.isEmpty());
    // The empty last row has no picture: the index is stored, the picture
    // stays, the box is coloured.
    d->chkHintergrund->setValue(1);
    intSpieleart = 4;
    Nutzerwahl(cmb, cmb->count() - 1);
    EXPECT_EQ(*p.feld, cmb->count() - 1);
    EXPECT_EQ(Bild(d->*p.bild), Piktobild(p.gruppe, 2, 0));
    EXPECT_EQ(Hintergrundfarbe(d->*p.grund), QColor(207, 207, 255));
    // Row 0 shows the bare ground of the set.
    Nutzerwahl(cmb, 0);
    EXPECT_EQ(Bild(d->*p.bild), Piktobild(p.gruppe, 1, 4));
    // Without the background the plain set on white, whatever the game
    // type; with it and no game type the plain set too.
    d->chkHintergrund->setValue(0);
    Nutzerwahl(cmb, 2);
    EXPECT_EQ(Bild(d->*p.bild), Piktobild(p.gruppe, 3, 0));
    EXPECT_EQ(Hintergrundfarbe(d->*p.grund), kWeiss);
    d->chkHintergrund->setValue(1);
    intSpieleart = 0;
    Nutzerwahl(cmb, 2);
    EXPECT_EQ(Bild(d->*p.bild), Piktobild(p.gruppe, 3, 0));
    EXPECT_EQ(Hintergrundfarbe(d->*p.grund), kWeiss);
    d->chkHintergrund->setValue(0);
  }
}

TEST_F(Auswahl, PlacePresetsTheTimeLists) {
  for (int ort = 0; ort <= 8; ++ort) {
    SCOPED_TRACE(ort);
    const Zeitliste liste = ZeitlisteFuer(ort);
    // First place: the first time list fits the place and takes its
    // preset; the second shows the full list, no row, and keeps its time.
    Nutzerwahl(d->cmbWann2, 5);
    Nutzerwahl(d->cmbOrt1, ort);
    EXPECT_EQ(Zeilen(d->cmbWann1), Zeitzeilen(liste));
    EXPECT_EQ(d->cmbWann1->listIndex(), Zeitvorgabe(liste));
    EXPECT_EQ(intWann1, Zeitvorgabe(liste));
    EXPECT_EQ(Bild(d->imgWann1), Piktobild(Piktogrammgruppe::Wann, Zeitvorgabe(liste) + 1, 0));
    EXPECT_EQ(Zeilen(d->cmbWann2), Zeitzeilen(Zeitliste::Alle));
    EXPECT_EQ(d->cmbWann2->listIndex(), -1);
    EXPECT_EQ(intWann2, 5);
    EXPECT_EQ(Bild(d->imgWann2), Piktobild(Piktogrammgruppe::Wann, 6, 0));
    // Second place: only the second time list.
    Nutzerwahl(d->cmbWann1, 5);
    Nutzerwahl(d->cmbOrt2, ort);
    EXPECT_EQ(Zeilen(d->cmbWann2), Zeitzeilen(liste));
    EXPECT_EQ(intWann2, Zeitvorgabe(liste));
    EXPECT_EQ(intWann1, 5);
    EXPECT_EQ(Zeilen(d->cmbWann1), Zeitzeilen(liste));
  }
  // Picking the place again brings its preset back; an empty row of the
  // indoor list is still a time and shows the full list's pictogram.
  Nutzerwahl(d->cmbOrt1, 1);
  Nutzerwahl(d->cmbWann1, 1);
  EXPECT_EQ(intWann1, 1);
  EXPECT_EQ(Bild(d->imgWann1), Piktobild(Piktogrammgruppe::Wann, 2, 0));
  Nutzerwahl(d->cmbOrt1, 1);
  EXPECT_EQ(intWann1, 3);
}

TEST_F(Auswahl, FormAndCharacterPresets) {
  // A first form refills the player counts: no count chosen afterwards,
  // the stored one stays; "Gruppenwettkampf" leaves out the small counts.
  Nutzerwahl(d->cmbSpielerzahl, 2);
  d->cmbForm1->setListIndex(kGruppenwettkampf);
  EXPECT_EQ(Zeilen(d->cmbSpielerzahl), Spielerzahlliste(kGruppenwettkampf));
  EXPECT_EQ(d->cmbSpielerzahl->listIndex(), -1);
  EXPECT_EQ(d->cmbSpielerzahl->text(), "");
  EXPECT_EQ(strSpielerzahl, "ab 6 Spieler");
  EXPECT_EQ(intSpielerzahl, 2);
  d->cmbForm1->setListIndex(3);
  EXPECT_EQ(Zeilen(d->cmbSpielerzahl), Listeneintraege(Auswahlliste::Spielerzahl));

  // "Einzelwettkampf" as second form: the player count with its marks,
  // also when set by code.
  SetzenGeaendert(false);
  d->cmbForm2->setListIndex(kEinzelwettkampf);
  EXPECT_EQ(strSpielerzahl, "ab 8 Spieler  (ab 4 Spieler)");
  EXPECT_EQ(intSpielerzahl, 4);
  EXPECT_EQ(Gesetzt(arrAnzahl), (QList<int>{1, 3, 6, 8}));
  EXPECT_EQ(Gezeigt(d->picAnzahlHell, d->picAnzahl), (QList<int>{1, 3, 6, 8}));
  EXPECT_EQ(Gesetzt(arrBeteiligung), (QList<int>{6, 7}));
  EXPECT_TRUE(blnGeaendert);

  // "Staffelspiel": participation cleared, then all players conditional
  // and many players in full.
  d->cmbCharacter1->setListIndex(kStaffelspiel);
  EXPECT_EQ(Gesetzt(arrBeteiligung), (QList<int>{1, 4}));
  EXPECT_EQ(Gezeigt(d->picBeteiligungHell, d->picBeteiligung), (QList<int>{1, 4}));
  // also when the participation list already shows its empty row
  Nutzerwahl(d->cmbBeteiligung, 0);
  Nutzerwahl(d->cmbCharacter1, 0);
  d->picBeteiligung[3]->show();
  arrBeteiligung[6] = 1;
  Nutzerwahl(d->cmbCharacter1, kStaffelspiel);
  EXPECT_EQ(Gesetzt(arrBeteiligung), (QList<int>{1, 4}));

  // "spannend": the second character "ruhig" with its pictogram.
  d->cmbCharacter1->setListIndex(kSpannend);
  EXPECT_EQ(intCharacter2, kRuhig);
  EXPECT_EQ(d->cmbCharacter2->text(), "ruhig");
  EXPECT_EQ(Bild(d->imgCharacter2), Piktobild(Piktogrammgruppe::Character, kRuhig + 1, 0));
}

TEST_F(Auswahl, PlayerCountRules) {
  // Group-size marks and participation marks by count and first form
  // (elements: 2g-1 the conditional, 2g the full mark of group g). Before
  // each count the group size shows one mark and participation the
  // conditional mark of group 1; "unchanged" keeps that.
  const QList<int> unveraendert = {1};
  const struct {
    const char* text;
    int form;
    QList<int> anzahl;
    QList<int> beteiligung;
  } regeln[] = {
      {"ab 4 Spieler", 1, {1, 4, 6, 8}, {8}},
      {"ab 4 Spieler", 2, {2, 4, 5}, {8}},
      {"ab 4 Spieler", 3, {}, unveraendert},
      {"ab 6 Spieler", 1, {4, 6, 8}, unveraendert},
      {"ab 8 Spieler", 1, {3, 6, 8}, {4}},
      {"ab 8 Spieler", 2, {3, 6, 8}, unveraendert},
      {"ab 8 Spieler  (ab 4 Spieler)", 0, {1, 3, 6, 8}, {6, 7}},
      {"ab 10 Spieler", 1, {6, 8}, {4}},
      {"ab 10 Spieler", 9, {6, 8}, unveraendert},
      {"ab 20 Spieler", 1, {8}, unveraendert},
      {"bis 10 Spieler", 1, {2, 4}, unveraendert},
      {"bis 20 Spieler", 2, {2, 4, 6}, unveraendert},
      {"", 1, {}, unveraendert},
  };
  for (const auto& r : regeln) {
    SCOPED_TRACE(testing::Message() << '"' << r.text << "\" after form " << r.form);
    intForm1 = static_cast<platform::Integer>(r.form);
    Nutzerwahl(d->cmbAnzahl, 0);
    Nutzerwahl(d->cmbAnzahl, 11);
    Nutzerwahl(d->cmbBeteiligung, 0);
    Nutzerwahl(d->cmbBeteiligung, 1);
    Nutzerwahl(d->cmbSpielerzahl, 0);
    SetzenHintergrundfarbe(d->cmbSpielerzahl, QColor(255, 0, 0));
    const int zeile = Listeneintraege(Auswahlliste::Spielerzahl).indexOf(QString::fromUtf8(r.text));
    Nutzerwahl(d->cmbSpielerzahl, zeile);
    EXPECT_EQ(strSpielerzahl, QString::fromUtf8(r.text));
    EXPECT_EQ(intSpielerzahl, zeile);
    EXPECT_EQ(Gesetzt(arrAnzahl), r.anzahl);
    EXPECT_EQ(Gezeigt(d->picAnzahlHell, d->picAnzahl), r.anzahl);
    EXPECT_EQ(Gesetzt(arrBeteiligung), r.beteiligung);
    EXPECT_EQ(Gezeigt(d->picBeteiligungHell, d->picBeteiligung), r.beteiligung);
    EXPECT_EQ(Hintergrundfarbe(d->cmbSpielerzahl), kGelb);
  }
  // The group-size list shows the row chosen last.
  Nutzerwahl(d->cmbSpielerzahl, 6);
  EXPECT_EQ(d->cmbAnzahl->text(), "+  ab 21 Spieler");
  EXPECT_EQ(Hintergrundfarbe(d->cmbAnzahl), QColor(191, 191, 255));

  // A rule's row that its list already shows sets its mark all the same.
  intForm1 = 0;
  Nutzerwahl(d->cmbAnzahl, 0);
  Nutzerwahl(d->cmbAnzahl, 4);
  Nutzerwahl(d->cmbSpielerzahl, 3);  // "ab 8 Spieler": rows 4, 8, 11
  EXPECT_EQ(Gesetzt(arrAnzahl), (QList<int>{3, 6, 8}));
  EXPECT_EQ(Gezeigt(d->picAnzahlHell, d->picAnzahl), (QList<int>{3, 6, 8}));

  // An empty row of the group-competition list clears the group size.
  d->cmbForm1->setListIndex(kGruppenwettkampf);
  Nutzerwahl(d->cmbSpielerzahl, 1);
  EXPECT_EQ(strSpielerzahl, "");
  EXPECT_EQ(intSpielerzahl, 1);
  EXPECT_EQ(Gesetzt(arrAnzahl), QList<int>{});
}

TEST_F(Auswahl, BackgroundBoxToolTipFollowsItsTick) {
  for (const auto& [wert, tipp] : {std::pair{1, " Karteikarte mit farbigem Hintergrund drucken "},
                                   std::pair{0, " Karteikarte ohne farbigen Hintergrund drucken "},
                                   std::pair{2, " Karteikarte ohne farbigen Hintergrund drucken "}}) {
    d->chkHintergrund->setValue(wert);
    d->chkHintergrund->setToolTip(QString());
    QMouseEvent bewegung(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(d->chkHintergrund, &bewegung);
    EXPECT_EQ(d->chkHintergrund->toolTip(), QString::fromUtf8(tipp)) << wert;
  }
}
