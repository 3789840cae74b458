// The four sheet windows as wholes: opening them cascaded, what tells the
// four apart, a card loaded from a window's game list, and closing them
// together after one question.
#include "card/Kartenformat.h"
#include "card/Kartenfenster.h"
#include "card/Piktogramme.h"
#include "card/Spieleliste.h"
#include "frame/Kartensatzbefehle.h"
#include "platform/modal.h"
#include "platform/registry.h"
#include "beschriftung_helfer.h"
#include "test_blatt_helfer.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>

using namespace dateitest;
using platform::FormIfLoaded;
using platform::ScriptedAnswers;
using platform::WindowRegistry;

namespace {

struct Blattfenstertest : Blattfixture {};

QColor Grund(const QWidget* w) { return Hintergrundfarbe(w); }

QImage Bild(const QLabel* l) { return l->pixmap().toImage().convertToFormat(QImage::Format_RGB32); }

}  // namespace

TEST_F(Blattfenstertest, OpeningTheSheetCascadesFourWindowsReadyToPrint) {
  zeigenNormal();
  Karten::OeffnenVierKarteikarten();
  QCoreApplication::processEvents();
  Befehle& b = Befehle::instanz();

  // Loaded 4, 3, 2, 1: window 1 last, in front.
  QStringList reihenfolge;
  for (QWidget* w : WindowRegistry::instance().windows())
    if (w->objectName().startsWith("frmKarteikarte")) reihenfolge << w->objectName();
  EXPECT_EQ(reihenfolge, QStringList({"frmKarteikarte4", "frmKarteikarte3", "frmKarteikarte2", "frmKarteikarte1"}));
  EXPECT_EQ(mdi->mdiArea()->activeSubWindow(), Fensterrahmen(&Fenster(1)));

  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    Blattfenster& f = Fenster(k);
    auto* rahmen = qobject_cast<QMdiSubWindow*>(Fensterrahmen(&f));
    ASSERT_NE(rahmen, nullptr);
    EXPECT_EQ(rahmen->pos(), platform::twipsPoint(720 * (k - 1), 150 * (k - 1)));
    EXPECT_EQ(f.size(), platform::twipsSize(13740, 7845));
    EXPECT_EQ(f.windowTitle(), QStringLiteral(" Karteikarte %1").arg(k));
    EXPECT_EQ(WindowRegistry::tag(&f), k == 1 ? "Karteikarte1" : "");
    EXPECT_FALSE(rahmen->windowFlags() & Qt::WindowCloseButtonHint) << "no close box";
    for (QAction* a : rahmen->systemMenu()->actions()) EXPECT_NE(a->shortcut(), QKeySequence(QKeySequence::Close));
    EXPECT_TRUE(b.knopfAktiv(18 + k));

    // Four per sheet on A4 landscape, and the game list of the sample cards.
    EXPECT_TRUE(f.optVier->value());
    EXPECT_TRUE(f.optA4Quer->value());
    EXPECT_FALSE(f.optA5->isEnabled());
    EXPECT_FALSE(f.optA4Hoch->isEnabled());
    EXPECT_TRUE(f.optA6->value());
    EXPECT_EQ(f.cmbAusgabegroesse->listIndex(), 34);
    EXPECT_EQ(f.cmbAusgabegroesse->text(), k == 1 ? "98 %" : "99 %");
    EXPECT_EQ(f.lblGroesse->text(), Groessentext(Kartenlayout(0, 0, k == 1 ? 0.98f : 0.99f, false)));
    EXPECT_FALSE(f.imgA4quer->isHidden());
    EXPECT_TRUE(f.imgOben->isHidden());
    EXPECT_EQ(f.lstSpiele->count(), 28);
    EXPECT_EQ(f.lstSpiele->item(3)->text(), "M 03-01 : Zeitungsstaffel");
    EXPECT_EQ(Grund(f.lstSpiele), QColor(191, 255, 191));
    EXPECT_EQ(f.lstSpiele->currentRow(), -1) << "filling the list loads no card";
    EXPECT_EQ(f.txtNr->text(), "Nr.");
    EXPECT_TRUE(f.chkHintergrund->isHidden());
    EXPECT_EQ(f.chkHintergrund->value(), 2);
  }
  // Each window holds a card of its own, nothing to save; window 1's print
  // format is the sheet's.
  for (int k = 1; k <= 4; ++k) {
    const ImKartenfenster karte(k);
    EXPECT_FLOAT_EQ(sngAusgabegroesse, k == 1 ? 0.98f : 0.99f);
    EXPECT_FLOAT_EQ(sngAusgabefaktor, k == 1 ? 0.98f : 0.99f);
    EXPECT_EQ(strPosition, "vier");
    EXPECT_FLOAT_EQ(sngBlattBreite, 297);
    EXPECT_EQ(strTitel, "Spiel ohne Namen");
    EXPECT_EQ(strSpielnummer, "M 00-00");
    EXPECT_FALSE(blnGeaendert);
  }
  // The card outside the sheet windows, the designer's, is untouched.
  EXPECT_EQ(Karte, Karteikartensatz{});
  EXPECT_FALSE(b.knopfAktiv(6));
  EXPECT_FALSE(b.eintragAktiv(Menue::Datei, 6));
  for (int knopf : {10, 23, 24, 25}) EXPECT_TRUE(b.knopfAktiv(knopf)) << knopf;
  EXPECT_TRUE(b.eintragAktiv(Menue::Drucken, 2));
}

TEST_F(Blattfenstertest, WhatTellsTheFourWindowsApart) {
  Karten::OeffnenVierKarteikarten();
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    Blattfenster& f = Fenster(k);
    const bool eins = k == 1;
    EXPECT_EQ(f.cmbAusgabegroesse->listCount(), eins ? 37 : 36);
    EXPECT_EQ(f.cmbAusgabegroesse->list(26), eins ? "90,6 %" : "91 %");
    EXPECT_EQ(f.chkLaminieren != nullptr, eins);
    EXPECT_EQ(f.optMitte, nullptr);
    EXPECT_EQ(f.cmdAbbrechen, nullptr);
    EXPECT_EQ(f.cmdKarte1 != nullptr, !eins);
    EXPECT_EQ(f.lblDruckverdeck != nullptr, eins);
    EXPECT_EQ(f.chkAbstand->isEnabled(), eins) << "the gap box is offered in window 1 alone";
    EXPECT_EQ(f.fraAbstand->title(), k == 2 || k == 3 ? "Frame1" : "Abstand");
    EXPECT_EQ(f.optA3Quer->isHidden(), k == 1 || k == 4);
    EXPECT_EQ(f.picBeteiligungHell[0]->pos(), platform::twipsPoint(k == 4 ? 10140 : 10200, 900));

    // Windows 2 to 4 cover their print options; window 1 shows them.
    for (QGroupBox* rahmen : {f.fraKarteiFormat, f.fraKarteikartengroesse, f.fraFormat, f.fraAusdrucke}) {
      QWidget* oben = f.childAt(rahmen->geometry().center());
      EXPECT_EQ(oben == f.picDruckverdeck || f.picDruckverdeck->isAncestorOf(oben), !eins)
          << rahmen->objectName().toStdString();
    }

    // The pictogram lists: hidden in window 1, under the game list in the
    // others.
    for (platform::VbComboBox* liste : {f.cmbForm1, f.cmbOrt2, f.cmbCharacter1}) {
      EXPECT_EQ(liste->isHidden(), eins);
      if (!eins) {
        EXPECT_TRUE(f.lstSpiele->geometry().contains(liste->geometry()));
      }
    }
    EXPECT_EQ(f.cmbForm1->listCount(), 10);
    EXPECT_EQ(f.cmbOrt1->listCount(), 8);
    EXPECT_EQ(f.cmbWann1->listCount(), 6);
    EXPECT_EQ(f.cmbCharacter1->listCount(), 9);
    EXPECT_EQ(f.cmbAnzahl->listCount(), 12);
    EXPECT_EQ(f.cmbAnzahl->list(1), "(bis 5) Spieler");
    EXPECT_EQ(f.cmbAnzahl->list(11), "ab 21 Spieler");
    EXPECT_EQ(f.cmbSpielerzahl->listCount(), 9);
    EXPECT_EQ(f.cmbMatKat->listCount(), 17);

    // A display of a card: the fields and selectors are locked, the
    // material text is not.
    for (QWidget* w : std::initializer_list<QWidget*>{f.txtTitel, f.txtNr, f.txtSpielregel, f.cmbGruKat, f.cmbMatKat,
                                                      f.cmbSpieleart, f.cmbSpielerzahl, f.cmbBeteiligung,
                                                      f.cmbAnzahl, f.cmbSpezial})
      EXPECT_TRUE(IstVerriegelt(w)) << w->objectName().toStdString();
    EXPECT_FALSE(IstVerriegelt(f.cmbMaterial));
  }
  // The front button of windows 2 to 4 brings window 1 forward.
  ZeigenVorne(&Fenster(3));
  Fenster(3).cmdKarte1->click();
  EXPECT_EQ(mdi->mdiArea()->activeSubWindow(), Fensterrahmen(&Fenster(1)));
}

TEST_F(Blattfenstertest, AGameFromTheListShowsItsCardInThatWindowAlone) {
  Karten::OeffnenVierKarteikarten();
  Befehle& b = Befehle::instanz();
  Waehlen(2, "M 03-01");
  const QImage zeitung = Bild(Fenster(2).imgForm1);
  Waehlen(3, "M 14-02");
  Blattfenster& f = Fenster(3);

  // "Blinde Kuh": card file saved as A4 portrait at the top, kind 1 with
  // background, category 3, material 14.
  EXPECT_EQ(f.windowTitle(), " Karteikarte 3    M 14-02 : Blinde Kuh");
  const ImKartenfenster karte(f);
  EXPECT_EQ(mdi->windowTitle(), " Tumbolin    " + strDateiname);
  EXPECT_EQ(QFileInfo(strDateiname).fileName(), "M 14-02 Blinde Kuh.tmb");
  EXPECT_EQ(strKarteikartenname, "M 14-02 Blinde Kuh.tmb");
  EXPECT_EQ(arrSpieleartFenster[3], 1);
  EXPECT_EQ(arrSpieleartFenster[2], 1);
  EXPECT_EQ(f.txtTitel->text(), "Blinde Kuh");
  EXPECT_EQ(f.txtNr->text(), "M 14-02") << "the card's own number, not the material's proposal";
  EXPECT_EQ(Hintergrundfarbe(f.txtNr), QColor(223, 223, 223));
  EXPECT_TRUE(f.lblNrAnpassen->isHidden());
  EXPECT_EQ(f.cmbSpielerzahl->text(), "ab 6 Spieler");
  EXPECT_EQ(f.cmbMaterial->text(), "1 Tuch zum Verbinden der Augen");
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(f.picGpKat[i]->isHidden(), i != 3) << i;
  for (int i = 1; i <= 15; ++i) EXPECT_EQ(f.picMatKat[i]->isHidden(), i != 14) << i;
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(f.picSpieleart[i]->isHidden(), i != 1) << i;
  EXPECT_FALSE(f.picBeteiligung[1]->isHidden());
  EXPECT_FALSE(f.picAnzahl[2]->isHidden());
  EXPECT_FALSE(f.picAnzahl[3]->isHidden());
  EXPECT_TRUE(f.picAnzahlHell[2]->isHidden());
  EXPECT_EQ(f.chkHintergrund->value(), 1);
  EXPECT_FALSE(f.chkHintergrund->isHidden());
  EXPECT_EQ(Bild(f.imgForm1), PiktogrammPixmap(Piktogrammgruppe::Form, 7, 1).toImage().convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(Hintergrundfarbe(f.picForm1), QColor(255, 159, 159));
  EXPECT_EQ(Hintergrundfarbe(f.fraFormat), QColor(225, 189, 178)) << "the print options wear the kind's tint";

  // Whatever the card file says, the sheet prints four per A4 landscape.
  EXPECT_TRUE(f.optA4Quer->value());
  EXPECT_TRUE(f.optVier->value());
  EXPECT_FALSE(f.imgA4quer->isHidden());
  EXPECT_FALSE(blnGeaendert);
  EXPECT_FALSE(b.knopfAktiv(6)) << "a sheet window's card is never saved";

  // Window 2 keeps its own card.
  EXPECT_EQ(Fenster(2).windowTitle(), " Karteikarte 2    M 03-01 : Zeitungsstaffel");
  EXPECT_EQ(Bild(Fenster(2).imgForm1), zeitung);
  EXPECT_FALSE(Fenster(2).picMatKat[3]->isHidden());
}

// The sheet windows draw their disabled captions as the designer does:
// etched, readable on the tint of a card's kind of game.
TEST_F(Blattfenstertest, DisabledCaptionsReadOnTheTintOfTheCard) {
  zeigenNormal();
  Karten::OeffnenVierKarteikarten();
  Waehlen(1, "M 03-01");  // "Zeitungsstaffel", kind 1 with background
  Blattfenster& f = Fenster(1);
  const QColor feld(225, 189, 178);
  ASSERT_EQ(Grund(f.fraFormat), feld);
  for (QAbstractButton* k : std::initializer_list<QAbstractButton*>{f.chkLaminieren, f.optA5, f.optA4Hoch})
    PruefenGeaetzt(k, feld);
}

TEST_F(Blattfenstertest, CardFilesAndDatabaseThatAreMissing) {
  // Without the game database every window says so and opens with an
  // empty list.
  QFile::rename(karten("Daten/Spieledatenbank.TXT"), karten("Daten/weg.TXT"));
  {
    ScriptedAnswers antworten;
    Karten::OeffnenVierKarteikarten();
    const QStringList gefragt = Gefragt(antworten);
    ASSERT_EQ(gefragt.size(), 4);
    for (const QString& g : gefragt) EXPECT_TRUE(g.contains("[ Spieledatenbank.TXT ]  im Verzeichnis ")) << Text(g);
    EXPECT_TRUE(gefragt[0].contains("[ " + karten.pfad + "/Daten/ ]")) << Text(gefragt[0]);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(Fenster(k).lstSpiele->count(), 0);
    antworten.then(6);
    Karten::SchliessenVierKarteikarten();
  }

  // A card file that vanished after the list was filled: the notice for
  // each of the two loads of the click, and the window keeps its card.
  QFile::rename(karten("Daten/weg.TXT"), karten("Daten/Spieledatenbank.TXT"));
  Karten::OeffnenVierKarteikarten();
  Waehlen(1, "M 03-01");
  ASSERT_TRUE(QFile::remove(karten("M 14 sonstiges Material/M 14-02 Blinde Kuh.tmb")));
  ScriptedAnswers antworten;
  Waehlen(1, "M 14-02");
  const QStringList gefragt = Gefragt(antworten);
  ASSERT_EQ(gefragt.size(), 2);
  EXPECT_EQ(gefragt[0],
            "frmMeldung: Die Datei\r\n[ M 14-02 Blinde Kuh.tmb ]\r\ngibt es möglicherweise nicht!\r\n\r\n"
            "Vielleicht hast du auch zu schnell gescrollt.");
  EXPECT_EQ(antworten.asked()[0].details.value("knopf").toString(), "Dann versuche ich es noch mal !");
  EXPECT_EQ(Fenster(1).windowTitle(), " Karteikarte 1    M 03-01 : Zeitungsstaffel");
  EXPECT_EQ(Fenster(1).txtTitel->text(), "Zeitungsstaffel");
}

TEST_F(Blattfenstertest, TheCloseButtonOfAnyWindowClosesAllFourAfterOneQuestion) {
  Karten::OeffnenVierKarteikarten();
  Waehlen(2, "M 03-01");
  Befehle& b = Befehle::instanz();
  {
    ScriptedAnswers antworten;
    antworten.then(7);
    Fenster(4).cmdSchliessen->click();
    ASSERT_EQ(antworten.asked().size(), 1);
    EXPECT_EQ(antworten.asked()[0].details.value("nummer"), 14);
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(b.knopfAktiv(18 + k));
  }
  ScriptedAnswers antworten;
  antworten.then(0).then(6);  // closed from the title bar: asked again
  Fenster(2).cmdSchliessen->click();
  EXPECT_EQ(antworten.asked().size(), 2);
  EXPECT_EQ(FormIfLoaded<frmKarteikarte1>(), nullptr);
  EXPECT_EQ(FormIfLoaded<frmKarteikarte4>(), nullptr);
  EXPECT_EQ(strDateiname, "");
  EXPECT_EQ(strTxtDateiname, "");
  for (int knopf : {10, 19, 20, 21, 22, 23, 24, 25}) EXPECT_FALSE(b.knopfAktiv(knopf)) << knopf;
  EXPECT_FALSE(b.eintragAktiv(Menue::Drucken, 2));
}

TEST_F(Blattfenstertest, TheGameListWorksInTheDesignerToo) {
  Kartenfenster& d = KartenfensterNr(0);
  LadenSpielelisteInFenster(d);
  EXPECT_FALSE(d.lstSpiele->isHidden());
  ASSERT_EQ(d.lstSpiele->count(), 28);
  // The designer's own click handler asks about its changed card first.
  ScriptedAnswers antworten;
  antworten.defaultAnswer = 7;
  d.lstSpiele->setCurrentRow(21);
  platform::Integer null = 0;
  LadenSpielAusListe(d, null);
  EXPECT_EQ(d.txtTitel->text(), "Blinde Kuh");
  EXPECT_TRUE(blnA4Hoch) << "the designer keeps the card's own sheet";
  EXPECT_TRUE(d.optA4Hoch->value());
}
