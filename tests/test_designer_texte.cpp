// The designer's text fields (number, title, rule text with its quote
// warning, focus and sample rule), the pointers over the card picture and
// the form pictograms, and closing the window.
#include "card/Karteikarte.h"
#include "card/Karteikartensatz.h"
#include "card/Kartenzustand.h"
#include "card/frmKarteikarte.h"
#include "frame/Befehle.h"
#include "games/Datensatz.h"
#include "platform/modal.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/twips.h"
#include "shared/Variablen.h"
#include "sheets/Zeigerzonen.h"

#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::Form;
using platform::ScriptedAnswers;
using platform::WindowRegistry;

namespace {

struct DesignerTexte : ::testing::Test {
  void SetUp() override {
    WindowRegistry::instance().reset();
    Befehle::instanz().zuruecksetzen();
    // The three frame metrics are fixed so that every test works against the same window frame,
    // whatever the desktop would report.
    platform::setFrameMetrics({4, 4, 19});
    Karte = {};
    blnGeaendert = blnNeuAnlage = blnAngedockt = false;
    d = &Form<frmKarteikarte>();
    // Clears the changed mark after the form is loaded, so that each test sees only the changes it
    // makes itself.
    SetzenGeaendert(false);
  }
  void TearDown() override {
    WindowRegistry::instance().reset();
    // Several tests point the program folder at a temporary directory, so the folder taken when
    // the fixture was built is put back after each test.
    platform::setProgramFolder(ordner);
  }
  // Sends a focus change to a box as the window system does.
  static void fokus(QWidget* w, QEvent::Type art) {
    QFocusEvent e(art, Qt::OtherFocusReason);
    QApplication::sendEvent(w, &e);
    QApplication::processEvents();
  }
  // Moves the pointer over a control, to a point in twips.
  static void bewegen(QWidget* w, double x, double y) {
    // Twips become pixels at 15 to the pixel, so 750 by 200 twips becomes the point 50 by 13.33.
    const QPointF p(x / 15, y / 15);
    QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
  // Reads the form's dynamic property naming the pointer file last put in place, which the pointer
  // tests compare by path.
  QString zeiger() const { return d->property("Zeigerdatei").toString(); }

  // Whatever a test does not answer itself is answered Nein; no real
  // dialog waits for a user.
  struct Nein : ScriptedAnswers {
    Nein() { defaultAnswer = 7; }
  } nein;
  frmKarteikarte* d = nullptr;
  // Taken when the fixture is built, before any test has changed the folder.
  const QString ordner = platform::programFolder();
};

}  // namespace

TEST_F(DesignerTexte, NumberBoxMarksAnIncompleteNumber) {
  const struct {
    const char* nr;
    bool vollstaendig;
  } faelle[] = {{"M 03-1", false}, {"M 03-11", true}, {"M 03-111", true}, {"", false}};
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.nr);
    // Both the changed mark and the record line are reset for each case, so that the text change
    // alone must set them again.
    SetzenGeaendert(false);
    strDatenzeile.clear();
    d->txtNr->setText(fall.nr);
    EXPECT_EQ(strSpielnummer, fall.nr);
    EXPECT_EQ(d->lblNr->text(), fall.nr);
    // A complete number gives a light green box with dark red text; an incomplete one gives white
    // text on red.
    EXPECT_EQ(Hintergrundfarbe(d->txtNr), fall.vollstaendig ? QColor(191, 255, 191) : QColor(255, 0, 0));
    EXPECT_EQ(Schriftfarbe(d->txtNr), fall.vollstaendig ? QColor(127, 0, 0) : QColor(255, 255, 255));
    EXPECT_EQ(d->lblNrAnpassen->isHidden(), fall.vollstaendig);
    EXPECT_TRUE(blnGeaendert);
    EXPECT_FALSE(strDatenzeile.isEmpty()) << "the record line is rebuilt";
  }
}

TEST_F(DesignerTexte, AnEmptiedTitleKeepsItsColourAndEmptiesTheCardsName) {
  d->txtTitel->setText("Zeitungsstaffel");
  EXPECT_EQ(strTitel, "Zeitungsstaffel");
  EXPECT_EQ(d->lblName->text(), "Zeitungsstaffel");
  // A colour the form never sets, so the check below shows that emptying the box leaves the colour
  // untouched.
  SetzenHintergrundfarbe(d->txtTitel, QColor(1, 2, 3));
  SetzenGeaendert(false);
  d->txtTitel->setText("");
  EXPECT_EQ(strTitel, "");
  EXPECT_EQ(d->lblName->text(), "");
  EXPECT_EQ(Hintergrundfarbe(d->txtTitel), QColor(1, 2, 3));
  EXPECT_TRUE(blnGeaendert);
}

TEST_F(DesignerTexte, EveryQuoteInTheRuleTextIsReportedAtEveryChange) {
  ScriptedAnswers antworten;
  d->txtSpielregel->setText("Er ruft \"Los\" und rennt");
  // Two quotes give two requests, one per quote, not one per change.
  ASSERT_EQ(antworten.asked().size(), 2);
  for (const platform::ModalRequest& r : antworten.asked()) {
    EXPECT_EQ(r.kind, "MsgBox");
    EXPECT_EQ(r.text, "Falsches Zeichen : \"");
  }
  EXPECT_EQ(strSpielregel, "Er ruft \"Los\" und rennt") << "the quotes stay";
  // A text with quotes is not refused; the box only turns grey.
  EXPECT_EQ(Hintergrundfarbe(d->txtSpielregel), QColor(223, 223, 223));
  d->txtSpielregel->setText("Er ruft \"Los\" und rennt los");
  // The whole text is checked again, so the two old quotes are reported again, giving 4 in total.
  EXPECT_EQ(antworten.asked().size(), 4);
  d->txtSpielregel->setText("Er ruft Los\" und rennt los");
  // One quote remains, which adds one request for a total of 5.
  EXPECT_EQ(antworten.asked().size(), 5);
  d->txtSpielregel->setText("Er ruft Los und rennt los");
  // With no quote left, nothing more is asked.
  EXPECT_EQ(antworten.asked().size(), 5);

  SetzenHintergrundfarbe(d->txtSpielregel, QColor(1, 2, 3));
  d->txtSpielregel->setText("");
  EXPECT_EQ(Hintergrundfarbe(d->txtSpielregel), QColor(1, 2, 3)) << "an emptied box keeps its colour";
}

TEST_F(DesignerTexte, DoubleClickPutsTheSampleRuleAndLeavingTheBoxRebuildsTheRecordLine) {
  ScriptedAnswers antworten;
  d->txtSpielregel->setText("eigene Regel");
  SetzenGeaendert(false);
  // A marker value: the record line must keep it until the box loses the focus.
  strDatenzeile = "alt";
  const QPointF p(20, 20);
  // The double click goes to the viewport, because that is the widget that gets the mouse events
  // of a scrolled text box.
  QMouseEvent klick(QEvent::MouseButtonDblClick, p, d->txtSpielregel->viewport()->mapToGlobal(p), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(d->txtSpielregel->viewport(), &klick);

  const QString regel = Beispielspielregel();
  EXPECT_EQ(d->txtSpielregel->text(), regel);
  EXPECT_EQ(strSpielregel, regel);
  EXPECT_TRUE(regel.startsWith("Jeder Spieler (jede Mannschaft) kann sich eine Automarke wählen"));
  // The sample rule has four lines, separated by CR LF.
  EXPECT_EQ(regel.split("\r\n").size(), 4);
  EXPECT_LT(regel.size(), 925) << "printed in the normal font";
  EXPECT_FALSE(regel.contains('"'));
  EXPECT_TRUE(antworten.asked().isEmpty()) << "nothing is asked";
  EXPECT_TRUE(blnGeaendert);
  EXPECT_EQ(strDatenzeile, "alt") << "not before the box is left";

  fokus(d->txtSpielregel, QEvent::FocusOut);
  // Leaving the box rebuilds the record line, which begins with the game number followed by a
  // semicolon.
  EXPECT_TRUE(strDatenzeile.startsWith(strSpielnummer + ";")) << strDatenzeile.toStdString();
}

TEST_F(DesignerTexte, TitleAndRuleBoxSelectTheirWholeTextOnGettingTheFocus) {
  d->txtTitel->setText("Blinde Kuh");
  d->txtSpielregel->setText("Einer hat die Augen verbunden.");
  fokus(d->txtTitel, QEvent::FocusIn);
  EXPECT_EQ(d->txtTitel->selectedText(), "Blinde Kuh");
  fokus(d->txtSpielregel, QEvent::FocusIn);
  EXPECT_EQ(d->txtSpielregel->textCursor().selectedText(), "Einer hat die Augen verbunden.");

  d->txtNr->setText("M 03-11");
  // Clears the selection, so that any selection seen after the focus arrives would have come from
  // the form.
  d->txtNr->setSelection(0, 0);
  fokus(d->txtNr, QEvent::FocusIn);
  EXPECT_EQ(d->txtNr->selectedText(), "") << "the number box selects nothing";
}

TEST_F(DesignerTexte, PointerFollowsTheZonesOfTheCardPictureAndTheFormPictograms) {
  const struct {
    double x, y;
    const char* datei;
  } faelle[] = {
      {750, 200, "Icons/Cursor/Pfeil_rechts_oben.ico"},   {751, 76, "Icons/Cursor/Pfeil_Kategorie.ico"},
      {5000, 200, "Icons/Cursor/Pfeil_Material.ico"},     {8700, 200, "Icons/Cursor/Pfeil_Spieleart.ico"},
      {10400, 1000, "Icons/Cursor/Pfeil_Beteiligung.ico"}, {10400, 4000, "Icons/Cursor/Pfeil_Anzahl.ico"},
      {10400, 6000, "Icons/Cursor/Pfeil_Spezial.ico"},    {10400, 6630, "Icons/Cursor/Pfeil_rechts_oben.ico"},
      {5000, 5000, "Icons/Cursor/Pfeil_rechts_oben.ico"},
  };
  for (const auto& fall : faelle) {
    bewegen(d->imgKarteikarte, fall.x, fall.y);
    EXPECT_EQ(zeiger(), fall.datei) << fall.x << ", " << fall.y;
    // Each pointer is built from a picture file, so its shape is a bitmap cursor.
    EXPECT_EQ(d->cursor().shape(), Qt::BitmapCursor);
  }
  // The loop ends on the plain arrow, whose hot spot is 30 by 1. The category zone after it uses
  // the shared tip instead.
  EXPECT_EQ(d->cursor().hotSpot(), QPoint(30, 1)) << "the tip of the designer's own arrow";
  bewegen(d->imgKarteikarte, 751, 76);
  EXPECT_EQ(d->cursor().hotSpot(), kZeigerspitze);

  for (QWidget* w : {static_cast<QWidget*>(d->imgForm1), static_cast<QWidget*>(d->imgForm2),
                     static_cast<QWidget*>(d->picForm1), static_cast<QWidget*>(d->picForm2)}) {
    // The plain arrow is put back before each pictogram, so the form arrow must come from the
    // pictogram itself.
    bewegen(d->imgKarteikarte, 5000, 5000);
    bewegen(w, 5, 5);
    EXPECT_EQ(zeiger(), "Icons/Cursor/Pfeil_Form.ico") << w->objectName().toStdString();
  }

  // Without the pointer files the pointer stays as it was.
  QTemporaryDir leer;
  platform::setProgramFolder(leer.path());
  bewegen(d->imgKarteikarte, 751, 76);
  bewegen(d->picForm1, 5, 5);
  // With the folder empty, neither move finds a file, so the form arrow from the last loop stays
  // in place.
  EXPECT_EQ(zeiger(), "Icons/Cursor/Pfeil_Form.ico");
}

TEST_F(DesignerTexte, ClosingSwitchesOffTheCardCommandsAndThePinOfALoadedBrowser) {
  Befehle& b = Befehle::instanz();
  QTemporaryDir programm;
  QDir().mkpath(programm.filePath("Icons"));
  // A 32 by 32 PNG saved under the pin's .ico name, so that loading the pin icon succeeds and the
  // icon is not null.
  QImage pin(32, 32, QImage::Format_ARGB32);
  pin.fill(Qt::red);
  ASSERT_TRUE(pin.save(programm.filePath("Icons/Pin fest.ico"), "PNG"));
  platform::setProgramFolder(programm.path());

  // A bare widget standing in as the browser. It is registered under the tag the designer searches
  // for and carries a button named cmdPin.
  QWidget browser;
  auto* cmdPin = new QPushButton(&browser);
  cmdPin->setObjectName("cmdPin");
  WindowRegistry::instance().add(&browser, QStringLiteral("Spieledateien"));
  blnAngedockt = true;
  // Both file names are filled so that the check after closing shows that closing clears them.
  strDateiname = strTxtDateiname = "x";
  d->txtTitel->setText("geändert");
  ScriptedAnswers antworten;
  // The only question, whether to save the changed card, is answered Nein.
  antworten.then(7);
  d->close();

  ASSERT_EQ(antworten.asked().size(), 1) << "a changed card is offered for saving, Nein lets it go";
  EXPECT_EQ(antworten.asked()[0].title, "Tumbolin schließen");
  EXPECT_FALSE(blnAngedockt);
  EXPECT_FALSE(cmdPin->isEnabled());
  EXPECT_EQ(cmdPin->toolTip(), " Spieleauswahl links andocken ");
  EXPECT_FALSE(cmdPin->icon().isNull());
  EXPECT_EQ(strDateiname, "");
  EXPECT_EQ(strTxtDateiname, "");
  EXPECT_TRUE(blnGeaendert) << "the changed mark stays";
  // The card buttons and the card entries of the file and print menus are switched off, but print
  // entry 0 stays on.
  for (int knopf : {4, 6, 7, 9, 11, 16}) EXPECT_FALSE(b.knopfAktiv(knopf)) << knopf;
  for (int eintrag : {4, 6, 7}) EXPECT_FALSE(b.eintragAktiv(Menue::Datei, eintrag)) << eintrag;
  EXPECT_FALSE(b.eintragAktiv(Menue::Drucken, 1));
  EXPECT_FALSE(b.eintragAktiv(Menue::Drucken, 3));
  EXPECT_TRUE(b.eintragAktiv(Menue::Drucken, 0)) << "printer setup stays";
  // The browser lives on the stack, so it is taken out of the registry before it is destroyed.
  WindowRegistry::instance().remove(&browser);
}

TEST_F(DesignerTexte, ClosingWithoutABrowserCreatesNone) {
  blnAngedockt = true;
  d->close();
  // Closing only looks up a loaded browser and never makes one.
  EXPECT_EQ(WindowRegistry::instance().findByTag(QStringLiteral("Spieledateien")), nullptr);
  EXPECT_TRUE(blnAngedockt) << "no browser, nothing to undock";
}
