// The notice window and the question box themselves, opened by
// ZeigenMeldung and ZeigenNachricht and answered with simulated mouse and
// key events while their modal display runs.

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QTemporaryDir>

#include "fenstersystem_eingabe.h"
#include "frame/Meldung.h"
#include "meldung_helfer.h"
#include "platform/twips.h"

using platform::twipsPoint;
using platform::twipsRect;

namespace {

// Asks a question and acts on the open box.
int fragen(int knopfsatz, const std::function<void(frmNachricht&)>& tun,
           const QString& text = QStringLiteral("Soll die Karte gespeichert werden?"), const QString& zusatz = {},
           int symbol = 3) {
  // BeimZeigen runs tun on the box while its modal display runs, so tun must close it. gezeigt
  // tells how many such boxes appeared. The fixed title and the number 42 reappear later as "
  // Frage" and " 42".
  BeimZeigen<frmNachricht> beim(tun);
  ZeigenNachricht(symbol, QStringLiteral("Frage"), text, knopfsatz, 42, zusatz, 0);
  return beim.gezeigt;
}

// Shows a notice and acts on the open window.
int melden(const QString& text, int symbol, const std::function<void(frmMeldung&)>& tun, int nummer = 127) {
  BeimZeigen<frmMeldung> beim(tun);
  // Kind 0, so the notice shows whatever blnMeldungenImmer holds.
  ZeigenMeldung(0, symbol, text, nummer, QStringLiteral("Aha..."));
  return beim.gezeigt;
}

// Presses a mouse button on a part of a window, moves the pointer by
// (40, 25) and releases it there; tells whether the window moved with it,
// and puts it back.
bool zieht(QWidget* fenster, QWidget* griff, Qt::MouseButton taste) {
  const QPoint vorher = fenster->pos();
  // On the window itself the press lands at (3, 3), near the corner and away from its children; on
  // a child it lands at that child's centre.
  const QPoint p = griff == fenster ? QPoint(3, 3) : griff->rect().center();
  // The real cursor is placed on the press point as well as the synthetic events.
  QCursor::setPos(griff->mapToGlobal(p));
  QTest::mousePress(griff, taste, {}, p);
  bewegen(griff, p + QPoint(40, 25), taste);
  QTest::mouseRelease(griff, taste, {}, p + QPoint(40, 25));
  // Only a move of exactly the pointer's offset counts as dragged; anything other than that or
  // staying put fails the next check.
  const bool bewegt = fenster->pos() == vorher + QPoint(40, 25);
  EXPECT_TRUE(bewegt || fenster->pos() == vorher);
  // Putting the window back means each call starts from the same place.
  fenster->move(vorher);
  return bewegt;
}

// Gives the indices of the symbol pictures shown within their window. isVisibleTo does not depend
// on whether the window itself is on screen.
QList<int> sichtbareSymbole(const QList<Etikett*>& symbole) {
  QList<int> sichtbar;
  for (int i = 0; i < symbole.size(); ++i)
    if (symbole[i]->isVisibleTo(symbole[i]->window())) sichtbar << i;
  return sichtbar;
}

// Gives the indices 0 to 8 whose answer frame is shown within the box.
QList<int> sichtbareRahmen(const frmNachricht& f) {
  QList<int> sichtbar;
  for (int i = 0; i <= 8; ++i)
    if (f.shpAntwort[i]->isVisibleTo(&f)) sichtbar << i;
  return sichtbar;
}

// Tabs to the keyboard button of an answer.
void tabZu(frmNachricht& f, int index) {
  // At most 12 Tabs, so a button that never takes the focus ends the loop and the ASSERT reports
  // it.
  for (int n = 0; n < 12 && fokus() != f.cmdimgAntwort[index]; ++n) QTest::keyClick(fokus(), Qt::Key_Tab);
  ASSERT_EQ(fokus(), f.cmdimgAntwort[index]);
}

}  // namespace

// ---- the notice window ------------------------------------------------------

TEST_F(Meldungsfenster, NoticeLayoutAndPlaceOverTheMainWindow) {
  QWidget haupt;
  // At 15 twips per pixel: 100 × 15 = 1500 and 1068 × 15 = 16020.
  haupt.setGeometry(100, 50, 1068, 658);  // 16020 x 9870 twips at (1500, 750)
  platform::WindowRegistry::instance().add(&haupt, QStringLiteral("MDI"));
  // The top of the text moves from 1020 to 900 between 65 and 66 counted characters, so 63 + 2 =
  // 65 stays at 1020 and 64 + 2 = 66 drops to 900.
  const struct {
    QString text;
    int top;
  } faelle[] = {
      {QString(65, QLatin1Char('x')), 1020},
      {QString(66, QLatin1Char('x')), 900},
      {QString(63, QLatin1Char('x')) + "\r\n", 1020},  // a line break counts as two
      {QString(64, QLatin1Char('x')) + "\r\n", 900},
  };
  for (const auto& fall : faelle) {
    melden(fall.text, 3, [&](frmMeldung& f) {
      // The notice has a fixed size in pixels and no frame.
      EXPECT_EQ(f.size(), QSize(337, 187));
      EXPECT_TRUE(f.windowFlags() & Qt::FramelessWindowHint);
      // centred across, 1155 twips above the middle: Top 3127.5, Left 6982.5
      EXPECT_EQ(f.pos(), QPoint(466, 208));
      // The stored length counts the CR and LF of a line break.
      EXPECT_EQ(intMeldungslaenge, fall.text.size());
      EXPECT_EQ(f.lblMeldung->geometry(), twipsRect(150, fall.top, 4755, 1275));
      EXPECT_EQ(f.lblNr->geometry(), twipsRect(4485, 150, 375, 195));
      // A positive number shows with a leading space.
      EXPECT_EQ(f.lblNr->text(), " 127");
      EXPECT_EQ(f.imgKenntnis->geometry(), twipsRect(210, 2265, 4650, 345));
      EXPECT_EQ(f.shpKenntnis->geometry(), twipsRect(195, 2250, 4680, 375));
      EXPECT_EQ(f.lblKenntnis->geometry(), twipsRect(240, 2325, 4695, 255));
      EXPECT_EQ(f.lblKenntnis->text(), "Aha...");
      EXPECT_EQ(f.cmdKenntnis->text(), "Aha...");
      EXPECT_FALSE(inSicht(f.cmdfocus));
      EXPECT_FALSE(f.cmdKenntnis->isVisibleTo(&f));
      // The keyboard focus rests on cmdfocus, which is out of sight, and the caption button
      // cmdKenntnis is hidden too.
      EXPECT_EQ(fokus(), f.cmdfocus);
      // Only the picture for the requested symbol 3 is shown.
      EXPECT_EQ(sichtbareSymbole(f.imgMeldung), QList<int>{3});
      EXPECT_EQ(f.imgMeldung[3]->pos(), twipsPoint(2295, 270));
      // A click on the picture button closes the notice, so melden returns and the next case opens
      // a new one.
      QTest::mouseClick(f.imgKenntnis, Qt::LeftButton);
    });
  }
  // haupt dies at the end of this scope, so it leaves the registry first.
  platform::WindowRegistry::instance().remove(&haupt);
}

// The Kenntnis picture button changes its look with the mouse: none at open, Move under the
// pointer, Up once the pointer leaves for the background, Down while pressed. Its caption shifts
// by one pixel each way while pressed.
TEST_F(Meldungsfenster, NoticeButtonLooksAndClose) {
  EXPECT_EQ(melden(QStringLiteral("Die Karte ist gespeichert."), 5,
                   [&](frmMeldung& f) {
                     Bildknopf* knopf = f.imgKenntnis;
                     const QPoint beschriftung = f.lblKenntnis->pos();
                     // An empty look means no picture has been set yet.
                     EXPECT_EQ(look(knopf), "");  // the start picture
                     bewegen(knopf);
                     EXPECT_EQ(look(knopf), "Button/Kenntnis-Move.gif");
                     // over the text, the number and the symbol the button keeps its look
                     for (QWidget* w : {static_cast<QWidget*>(f.lblMeldung), static_cast<QWidget*>(f.lblNr),
                                        static_cast<QWidget*>(f.imgMeldung[5])}) {
                       bewegen(w);
                       EXPECT_EQ(look(knopf), "Button/Kenntnis-Move.gif");
                     }
                     // The background at (3, 3) ends the hover, turning Move into Up.
                     bewegen(&f, QPoint(3, 3));
                     EXPECT_EQ(look(knopf), "Button/Kenntnis-Up.gif");
                     // pressed, moved while held, released away from it: back, still open
                     QTest::mousePress(knopf, Qt::LeftButton);
                     EXPECT_EQ(look(knopf), "Button/Kenntnis-Down.gif");
                     EXPECT_EQ(f.lblKenntnis->pos(), beschriftung + QPoint(1, 1));
                     EXPECT_EQ(f.intGedrueckt, 1);
                     bewegen(knopf, {}, Qt::LeftButton);
                     EXPECT_EQ(look(knopf), "Button/Kenntnis-Down.gif");
                     // A release at (-20, -40) lies outside the button, so it is no click and the
                     // notice stays open.
                     QTest::mouseRelease(knopf, Qt::LeftButton, {}, QPoint(-20, -40));
                     EXPECT_EQ(look(knopf), "Button/Kenntnis-Up.gif");
                     EXPECT_EQ(f.lblKenntnis->pos(), beschriftung);
                     EXPECT_FALSE(f.istEntladen());
                     // a click on the caption reaches the button beneath and closes;
                     // the closed notice may be deleted by then
                     const QPointer<frmMeldung> meldung(&f);
                     // The click goes to the window handle at the caption's centre, so the window
                     // system picks the widget under that point.
                     QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, f.lblKenntnis->geometry().center());
                     // The QPointer turns null if the notice is deleted, so both outcomes pass.
                     EXPECT_TRUE(!meldung || meldung->istEntladen());
                     if (meldung) {
                       EXPECT_TRUE(sichtbareSymbole(meldung->imgMeldung).isEmpty());
                     }
                   }),
            1);
}

// A text with more lines than the box holds shows whole, in a smaller
// size; one that fits keeps the window's size.
TEST_F(Meldungsfenster, ATextTooLongForItsBoxShowsWholeInASmallerSize) {
  // Seven lines, more than the label holds in the window's font.
  const QString sieben = QStringLiteral("eins\r\nzwei\r\ndrei\r\nvier\r\nfünf\r\nsechs\r\nsieben");
  for (const QString& text : {QStringLiteral("eins\r\nzwei"), sieben}) {
    melden(text, 3, [&](frmMeldung& f) {
      // The pixel size is compared with the window's font below.
      const int px = QFontInfo(f.lblMeldung->font()).pixelSize();
      const QFontMetrics m(f.lblMeldung->font());
      // Whatever the text, the wrapped text fits the label's height.
      EXPECT_LE(m.boundingRect(f.lblMeldung->rect(), Qt::TextWordWrap, f.lblMeldung->text()).height(),
                f.lblMeldung->height());
      if (text == sieben) {
        EXPECT_LT(px, QFontInfo(f.font()).pixelSize());
      } else {
        // Text that fits keeps exactly the window's font.
        EXPECT_EQ(f.lblMeldung->font(), f.font());
      }
      // The label shows the text without CR, breaking lines at LF alone.
      EXPECT_EQ(f.lblMeldung->text(), QString(text).remove('\r'));
      // cmdKenntnis is hidden, but a programmatic click still closes the notice.
      f.cmdKenntnis->click();
    });
  }
}

TEST_F(Meldungsfenster, NoticeClosesByNumberEnterAndEscapeAndTextTogglesBold) {
  // Three ways to close, each tried on a fresh notice: a double click on the number, Return, and
  // Escape.
  const std::function<void(frmMeldung&)> schliessen[] = {
      [](frmMeldung& f) { fenstersystem::Doppelklicken(f.lblNr); },
      [](frmMeldung&) { QTest::keyClick(fokus(), Qt::Key_Return); },
      [](frmMeldung&) { QTest::keyClick(fokus(), Qt::Key_Escape); },
  };
  for (const auto& zu : schliessen) {
    melden(QStringLiteral("Text"), 2, [&](frmMeldung& f) {
      // Each double click on the text toggles bold.
      fenstersystem::Doppelklicken(f.lblMeldung);
      EXPECT_TRUE(f.lblMeldung->font().bold());
      fenstersystem::Doppelklicken(f.lblMeldung);
      EXPECT_FALSE(f.lblMeldung->font().bold());
      QTest::keyClick(f.cmdfocus, Qt::Key_Space);  // the focus button does nothing
      EXPECT_FALSE(f.istEntladen());
      // The events after the double click may have taken the unloaded
      // window away.
      const QPointer<frmMeldung> fenster(&f);
      zu(f);
      EXPECT_TRUE(!fenster || fenster->istEntladen());
    });
  }
}

// The background drags with the right button and the text with the middle one. The symbol, the
// number and the picture button, even with the right button, do not.
TEST_F(Meldungsfenster, NoticeDragsByBackgroundAndTextOnly) {
  melden(QStringLiteral("Zieh mich"), 1, [&](frmMeldung& f) {
    EXPECT_TRUE(zieht(&f, &f, Qt::RightButton));
    EXPECT_TRUE(zieht(&f, f.lblMeldung, Qt::MiddleButton));
    EXPECT_FALSE(zieht(&f, f.imgMeldung[1], Qt::LeftButton));
    EXPECT_FALSE(zieht(&f, f.lblNr, Qt::LeftButton));
    EXPECT_FALSE(zieht(&f, f.imgKenntnis, Qt::RightButton));
    EXPECT_FALSE(f.istEntladen());
    f.cmdKenntnis->click();
  });
}

// The first notice is made bold and moved by (90, 60). The second still opens at the first's
// original place, in the normal font, with its own number and text.
TEST_F(Meldungsfenster, EachNoticeStartsFromTheDesign) {
  QPoint ort;
  melden(QStringLiteral("erste"), 4, [&](frmMeldung& f) {
    ort = f.pos();
    fenstersystem::Doppelklicken(f.lblMeldung);
    f.move(ort + QPoint(90, 60));
    f.cmdKenntnis->click();
  });
  melden(
      QStringLiteral("zweite"), 9,
      [&](frmMeldung& f) {
        EXPECT_TRUE(sichtbareSymbole(f.imgMeldung).isEmpty());  // no symbol 9
        EXPECT_FALSE(f.lblMeldung->font().bold());
        EXPECT_EQ(f.pos(), ort);
        // A negative number shows without a leading space.
        EXPECT_EQ(f.lblNr->text(), "-5");
        EXPECT_EQ(f.lblMeldung->text(), "zweite");
        f.cmdKenntnis->click();
      },
      -5);
}

// ---- the question box -------------------------------------------------------

TEST_F(Meldungsfenster, AnswersOfEveryButtonSetByMouseAndKeyboard) {
  // Every set from 0 to 5 is tried, and each closing answer twice: once by mouse, once by
  // keyboard.
  for (int satz = 0; satz <= 5; ++satz) {
    const QList<Antwortplatz> plaetze = AntwortenImKnopfsatz(satz);
    int erster = 8;
    // The lowest answer index of the set is the one that takes the focus at open.
    for (const Antwortplatz& p : plaetze) erster = std::min(erster, p.index);
    for (const Antwortplatz& antwort : plaetze) {
      if (antwort.index == IndexHilfe) continue;  // Hilfe does not close the box
      const std::string fall = "set " + std::to_string(satz) + " " + Antwortname(antwort.index).toStdString();

      // The sound list is cleared so that each count covers only this question.
      klang.played.clear();
      fragen(satz, [&](frmNachricht& f) {
        for (const Antwortplatz& p : plaetze) {
          // Each answer picture stands at its table left, top 1515, size 1530 × 435. Its frame is
          // 15 twips larger on every side: left - 15, top 1500, 1560 × 465.
          EXPECT_EQ(f.imgAntwort[p.index]->geometry(), twipsRect(p.left, 1515, 1530, 435)) << fall;
          EXPECT_EQ(f.shpAntwort[p.index]->geometry(), twipsRect(p.left - 15, 1500, 1560, 465)) << fall;
        }
        // Indices 0 to 6 that are not in the set stay out of sight.
        for (int i = 0; i <= 6; ++i)
          if (std::none_of(plaetze.begin(), plaetze.end(), [i](const Antwortplatz& p) { return p.index == i; })) {
            EXPECT_FALSE(inSicht(f.imgAntwort[i])) << fall << " answer " << i;
          }
        QTest::mouseClick(f.imgAntwort[antwort.index], Qt::LeftButton);
      });
      EXPECT_EQ(intAntwort, Antwortcode(antwort.index)) << fall << " by mouse";
      // An answer given by mouse plays no sound.
      EXPECT_TRUE(klang.played.isEmpty()) << fall;

      fragen(satz, [&](frmNachricht& f) {
        // the first answer in the order of the index has the focus and its frame
        EXPECT_EQ(fokus(), f.cmdimgAntwort[erster]) << fall;
        EXPECT_EQ(sichtbareRahmen(f), QList<int>{erster}) << fall;
        tabZu(f, antwort.index);
        // Odd indices answer with Space and even ones with Return, so both keys are covered across
        // the answers.
        QTest::keyClick(fokus(), antwort.index % 2 ? Qt::Key_Space : Qt::Key_Return);
      });
      EXPECT_EQ(intAntwort, Antwortcode(antwort.index)) << fall << " by keyboard";
      // An answer given by keyboard plays one sound: clink.wav for Abbrechen, click.wav for the
      // others.
      ASSERT_EQ(klang.played.size(), 1) << fall;
      EXPECT_TRUE(
          klang.played[0].file.endsWith(antwort.index == IndexAbbrechen ? "/Sound/clink.wav" : "/Sound/click.wav"))
          << fall;
    }
  }
}

// Set 6 has no table entry, so only the height buttons Unten and Oben remain. Escape leaves the
// box open, and closing it from the title bar stores 0.
TEST_F(Meldungsfenster, SetOutsideTheTableHasOnlyUntenAndObenAndClosesFromTheTitleBar) {
  // intAntwort starts at 6, so the final 0 shows that the close wrote it.
  intAntwort = 6;
  fragen(6, [&](frmNachricht& f) {
    for (int i = 0; i <= 8; ++i) EXPECT_FALSE(inSicht(f.imgAntwort[i])) << i;
    // Unten's left edge is the box width minus the frame width minus 540 twips; its frame lies 15
    // twips further left, at top 660, 465 twips square.
    const int left = frmNachricht::kBreite - intRahmenBreite - 540;
    EXPECT_EQ(fokus(), f.cmdimgAntwort[IndexUnten]);
    EXPECT_EQ(sichtbareRahmen(f), QList<int>{IndexUnten});
    EXPECT_EQ(f.shpAntwort[IndexUnten]->geometry(), twipsRect(left - 15, 660, 465, 465));
    EXPECT_TRUE(inSicht(f.shpAntwort[IndexUnten]));
    // Tab alternates between Unten and Oben, the only two buttons.
    QTest::keyClick(fokus(), Qt::Key_Tab);
    EXPECT_EQ(fokus(), f.cmdimgAntwort[IndexOben]);
    QTest::keyClick(fokus(), Qt::Key_Tab);
    EXPECT_EQ(fokus(), f.cmdimgAntwort[IndexUnten]);
    QTest::keyClick(fokus(), Qt::Key_Escape);
    EXPECT_FALSE(f.istEntladen());
    f.close();  // the close box of the title bar
  });
  EXPECT_EQ(intAntwort, 0);
}

// The client height moves between steps. At open it is Startstufe. Keyboard Unten gives Hochstufe
// with the extra text, keyboard Oben gives Kurzstufe, Hilfe gives Zusatzstufe, and mouse Oben
// returns to Startstufe.
TEST_F(Meldungsfenster, HeightStates) {
  const QString zusatz = QStringLiteral("Hier steht, was die Frage bedeutet.");
  fragen(
      1,
      [&](frmNachricht& f) {
        const int left = frmNachricht::kBreite - intRahmenBreite - 540;
        EXPECT_EQ(f.clientHoehe(), Startstufe);
        // hoehe adds the title and border height intRahmenHoehe to the client height.
        EXPECT_EQ(f.hoehe(), intRahmenHoehe + Startstufe);
        EXPECT_FALSE(inSicht(f.lblZusatztext));
        EXPECT_EQ(f.lblZusatztext->text(), zusatz);

        // keyboard Unten, then keyboard Oben: 120 twips taller than at open
        tabZu(f, IndexUnten);
        EXPECT_EQ(sichtbareRahmen(f), QList<int>{IndexUnten});
        QTest::keyClick(fokus(), Qt::Key_Return);
        EXPECT_EQ(f.clientHoehe(), Hochstufe);
        EXPECT_TRUE(inSicht(f.lblZusatztext));
        // In Hochstufe these pictures, their frames and all the keyboard buttons are out of sight.
        for (int i : {IndexAbbrechen, IndexOK, IndexNochmal, IndexIgnorieren, IndexOben}) {
          EXPECT_FALSE(inSicht(f.imgAntwort[i])) << i;
          EXPECT_FALSE(inSicht(f.shpAntwort[i])) << i;
        }
        for (Fokusknopf* knopf : f.cmdimgAntwort) EXPECT_FALSE(inSicht(knopf));
        // Tab from Unten reaches Oben, and Return on Oben shortens the box.
        QTest::keyClick(fokus(), Qt::Key_Tab);
        QTest::keyClick(fokus(), Qt::Key_Return);
        EXPECT_EQ(f.clientHoehe(), Kurzstufe);
        EXPECT_EQ(fokus(), f.cmdimgAntwort[IndexOben]);

        // mouse Hilfe: the extra text, and Oben beside it with its frame
        QTest::mouseClick(f.imgAntwort[IndexHilfe], Qt::LeftButton);
        EXPECT_EQ(f.clientHoehe(), Zusatzstufe);
        // Oben sits at Unten's left edge, 1920 twips below the frame top.
        EXPECT_EQ(f.imgAntwort[IndexOben]->geometry(), twipsRect(left, intRahmenHoehe + 1920, 435, 435));
        EXPECT_TRUE(inSicht(f.imgAntwort[IndexOben]));
        EXPECT_EQ(sichtbareRahmen(f), (QList<int>{IndexHilfe, IndexOben}));
        EXPECT_EQ(fokus(), f.cmdimgAntwort[IndexHilfe]);
        // A second Hilfe keeps the same state.
        QTest::mouseClick(f.imgAntwort[IndexHilfe], Qt::LeftButton);
        EXPECT_EQ(f.clientHoehe(), Zusatzstufe);
        EXPECT_EQ(sichtbareRahmen(f), (QList<int>{IndexHilfe, IndexOben}));

        // keyboard Oben changes the height only; Oben stays shown, out of sight
        tabZu(f, IndexOben);
        QTest::keyClick(fokus(), Qt::Key_Return);
        EXPECT_EQ(f.clientHoehe(), Kurzstufe);
        EXPECT_TRUE(f.imgAntwort[IndexOben]->isVisibleTo(&f));
        EXPECT_FALSE(inSicht(f.imgAntwort[IndexOben]));
        // Backtab goes from Oben back to Unten.
        QTest::keyClick(fokus(), Qt::Key_Backtab);
        QTest::keyClick(fokus(), Qt::Key_Return);  // keyboard Unten finds Oben shown
        EXPECT_EQ(f.clientHoehe(), Hochstufe);
        EXPECT_TRUE(inSicht(f.imgAntwort[IndexOben]));

        // a double click on the extra text: short state
        fenstersystem::Doppelklicken(f.lblZusatztext);
        EXPECT_EQ(f.clientHoehe(), Kurzstufe);

        // mouse Oben: start state, Oben and every frame hidden, Oben keeps the focus
        QTest::mouseClick(f.imgAntwort[IndexHilfe], Qt::LeftButton);
        // The box is first brought back to Zusatzstufe through Hilfe so that Oben is in sight for
        // the mouse.
        QTest::mouseClick(f.imgAntwort[IndexOben], Qt::LeftButton);
        EXPECT_EQ(f.clientHoehe(), Startstufe);
        EXPECT_FALSE(f.imgAntwort[IndexOben]->isVisibleTo(&f));
        EXPECT_TRUE(sichtbareRahmen(f).isEmpty());
        EXPECT_EQ(fokus(), f.cmdimgAntwort[IndexOben]);
        // Nein closes the box with its answer.
        QTest::mouseClick(f.imgAntwort[IndexNein], Qt::LeftButton);
      },
      QStringLiteral("Soll die Karte gespeichert werden?"), zusatz);
  EXPECT_EQ(intAntwort, AntwortNein);
}

TEST_F(Meldungsfenster, LooksUnderTheMouseAndTheFocus) {
  fragen(2, [&](frmNachricht& f) {
    auto looks = [&] {
      QStringList l;
      // Keeps the part after the last '-' without the extension, so "Button/Ja-Move.gif" becomes
      // "Move".
      for (Bildknopf* b : f.imgAntwort) l << look(b).section('-', -1).section('.', 0, 0);
      return l;
    };
    // All nine pictures, including those outside set 2, read Up.
    const QStringList up(9, QStringLiteral("Up"));
    bewegen(f.imgAntwort[IndexJa]);
    EXPECT_EQ(looks(), (QStringList{"Move", "Up", "Up", "Up", "Up", "Up", "Up", "Up", "Up"}));
    bewegen(f.imgAntwort[IndexNein]);  // straight onto the next picture
    EXPECT_EQ(looks(), (QStringList{"Up", "Move", "Up", "Up", "Up", "Up", "Up", "Up", "Up"}));
    // Over the number and the symbol, Nein keeps Move; only the text clears it.
    bewegen(f.lblNr);  // number and symbol change nothing
    bewegen(f.imgMeldung[3]);
    EXPECT_EQ(looks()[IndexNein], "Move");
    bewegen(f.lblNachrichtentext);
    EXPECT_EQ(looks(), up);
    bewegen(f.imgAntwort[IndexHilfe]);
    bewegen(&f, QPoint(3, 3));
    EXPECT_EQ(looks(), up);

    // a press moves focus and frame; a release away gives no answer
    QTest::mousePress(f.imgAntwort[IndexAbbrechen], Qt::LeftButton);
    EXPECT_EQ(fokus(), f.cmdimgAntwort[IndexAbbrechen]);
    EXPECT_EQ(sichtbareRahmen(f), QList<int>{IndexAbbrechen});
    EXPECT_EQ(looks()[IndexAbbrechen], "Down");
    // The release at (-30, -30) lies outside Abbrechen.
    QTest::mouseRelease(f.imgAntwort[IndexAbbrechen], Qt::LeftButton, {}, QPoint(-30, -30));
    EXPECT_EQ(looks()[IndexAbbrechen], "Up");
    EXPECT_FALSE(f.istEntladen());
    EXPECT_EQ(sichtbareRahmen(f), QList<int>{IndexAbbrechen});

    // Tab: the frame moves on, the answer that lost the focus shows Up
    bewegen(f.imgAntwort[IndexAbbrechen]);
    QTest::keyClick(fokus(), Qt::Key_Tab);
    EXPECT_EQ(fokus(), f.cmdimgAntwort[IndexHilfe]);
    EXPECT_EQ(sichtbareRahmen(f), QList<int>{IndexHilfe});
    EXPECT_EQ(looks()[IndexAbbrechen], "Up");

    // Escape leaves the question open.
    QTest::keyClick(fokus(), Qt::Key_Escape);
    EXPECT_FALSE(f.istEntladen());
    QTest::mouseClick(f.imgAntwort[IndexJa], Qt::LeftButton);
  });
  EXPECT_EQ(intAntwort, AntwortJa);
}

// Every Button picture is copied into a temporary game folder except Nein-Up.gif and
// Kenntnis-Down.gif. A missing picture leaves the button's previous look and brings up no notice.
TEST_F(Meldungsfenster, MissingPictureKeepsItsLookWithoutAMessage) {
  QTemporaryDir ordner;
  ASSERT_TRUE(QDir().mkpath(ordner.filePath("Button")));
  const QDir knoepfe(platform::programFolder() + "/Button");
  for (const QString& name : knoepfe.entryList({"*.gif"}))
    if (name != "Nein-Up.gif" && name != "Kenntnis-Down.gif") {
      ASSERT_TRUE(QFile::copy(knoepfe.filePath(name), ordner.filePath("Button/" + name)));
    }
  strSpielepfad = ordner.path();
  {
    // Any notice shown while this guard lives fails the test and is unloaded so that its modal
    // display ends.
    BeimZeigen<frmMeldung> keineMeldung([](frmMeldung& f) {
      ADD_FAILURE() << "a notice was shown";
      f.entladen();
    });
    fragen(1, [&](frmNachricht& f) {
      // Leaving Nein would switch it to Up, whose file is missing.
      bewegen(f.imgAntwort[IndexNein]);
      bewegen(f.imgAntwort[IndexJa]);
      EXPECT_EQ(look(f.imgAntwort[IndexJa]), "Button/Ja-Move.gif");
      EXPECT_EQ(look(f.imgAntwort[IndexNein]), "Button/Nein-Move.gif");  // its Up is missing
      EXPECT_EQ(look(f.imgAntwort[IndexHilfe]), "Button/Hilfe-Up.gif");  // the others still change
      // Ja, the lowest index in set 1, holds the focus, so Return answers Ja.
      QTest::keyClick(fokus(), Qt::Key_Return);
    });
    EXPECT_EQ(intAntwort, AntwortJa);
    EXPECT_EQ(keineMeldung.gezeigt, 0);
  }
  melden(QStringLiteral("Knopf ohne Bild"), 0, [&](frmMeldung& f) {
    bewegen(f.imgKenntnis);
    QTest::mousePress(f.imgKenntnis, Qt::LeftButton);
    // Its Down picture is missing, so the press keeps Move.
    EXPECT_EQ(look(f.imgKenntnis), "Button/Kenntnis-Move.gif");  // its Down is missing
    QTest::mouseRelease(f.imgKenntnis, Qt::LeftButton);          // a click: closes
  });
}

// The lengths 300 and 301 sit on both sides of the text place's switch.
TEST_F(Meldungsfenster, QuestionLayoutTextAndDoubleClick) {
  QWidget haupt;
  haupt.setGeometry(100, 50, 1068, 658);
  platform::WindowRegistry::instance().add(&haupt, QStringLiteral("MDI"));
  for (int laenge : {300, 301}) {
    fragen(
        1,
        [&](frmNachricht& f) {
          EXPECT_EQ(f.windowTitle(), " Frage");
          // The width is the box width minus the frame width, converted to pixels.
          EXPECT_EQ(f.width(), platform::twipsToPixels(frmNachricht::kBreite - intRahmenBreite));
          // centred across, 240 twips above the middle
          const double top = 750 + 9870 / 2.0 - (intRahmenHoehe + 2040) / 2.0 - 240;
          // Across: 1500 + 8010 - 3367.5 = 6142.5 twips.
          EXPECT_EQ(f.pos(), twipsPoint(1500 + 16020 / 2.0 - 6735 / 2.0, top));
          const QRectF platz = PlatzNachrichtentext(laenge);
          EXPECT_EQ(f.lblNachrichtentext->geometry(), twipsRect(platz.x(), platz.y(), platz.width(), platz.height()));
          EXPECT_EQ(f.lblNr->geometry(), twipsRect(6150, 30, 435, 195));
          EXPECT_EQ(f.lblNr->text(), " 42");
          // With an empty extra text, the label shows a fixed placeholder.
          EXPECT_EQ(f.lblZusatztext->text(), "noch keine Hilfe vorhanden...");
          EXPECT_EQ(f.lblZusatztext->geometry(), twipsRect(30, 2250, 5985, 750));
          EXPECT_EQ(sichtbareSymbole(f.imgMeldung), QList<int>{5});
          EXPECT_EQ(f.imgMeldung[5]->pos(), twipsPoint(195, 390));
          // A double click on the text makes it bold and hides the number; a second one undoes
          // both.
          fenstersystem::Doppelklicken(f.lblNachrichtentext);
          EXPECT_TRUE(f.lblNachrichtentext->font().bold());
          EXPECT_FALSE(f.lblNr->isVisibleTo(&f));
          fenstersystem::Doppelklicken(f.lblNachrichtentext);
          EXPECT_FALSE(f.lblNachrichtentext->font().bold());
          EXPECT_TRUE(f.lblNr->isVisibleTo(&f));
          QTest::mouseClick(f.imgAntwort[IndexJa], Qt::LeftButton);
        },
        QString(laenge, QLatin1Char('w')), {}, 5);
  }
  platform::WindowRegistry::instance().remove(&haupt);
}

// The background drags with the left button and the text with the right. The symbol, the number
// and the Nein picture do not drag.
TEST_F(Meldungsfenster, QuestionDragsByBackgroundAndTextOnly) {
  fragen(1, [&](frmNachricht& f) {
    EXPECT_TRUE(zieht(&f, &f, Qt::LeftButton));
    EXPECT_TRUE(zieht(&f, f.lblNachrichtentext, Qt::RightButton));
    EXPECT_FALSE(zieht(&f, f.imgMeldung[3], Qt::LeftButton));
    EXPECT_FALSE(zieht(&f, f.lblNr, Qt::LeftButton));
    EXPECT_FALSE(zieht(&f, f.imgAntwort[IndexNein], Qt::LeftButton));
    EXPECT_FALSE(f.istEntladen());
    QTest::keyClick(fokus(), Qt::Key_Return);
  });
  EXPECT_EQ(intAntwort, AntwortNein);  // the press on Nein gave it the focus
}

// A press on the surface or the text moves the box only once the pointer
// moves past the system's drag distance with the button held, whichever
// button: a click, or a shorter move, leaves the box where it is, so that a
// double click reaches the text. Input as the window system gives it.
TEST_F(Meldungsfenster, TheBoxMovesOnlyWhenThePointerMovesWithTheButtonHeld) {
  // Real window-system input, through fenstersystem::Ziehen. A move that never reaches weit leaves
  // the box still, and once it does the box follows the whole way, including the part before weit.
  const int weit = QApplication::startDragDistance();
  const auto ziehen = [&](QWidget* fenster, QWidget* griff, Qt::MouseButton knopf) {
    const QPoint vorher = fenster->pos();
    // A null point stands for the centre of a child.
    const QPoint stelle = griff == fenster ? QPoint(3, 3) : QPoint();
    const struct {
      QList<QPoint> schritte;
      QPoint bewegt;
    } faelle[] = {
        {{}, {}},
        {{QPoint(weit - 1, 0)}, {}},
        {{QPoint(0, weit - 1), QPoint(0, -(weit - 1))}, {}},
        {{QPoint(weit - 1, 0), QPoint(1, 0), QPoint(30, 20)}, QPoint(weit + 30, 20)},  // the whole way
        {{QPoint(-40, 25)}, QPoint(-40, 25)},  // one motion
    };
    for (const auto& f : faelle) {
      ASSERT_NO_FATAL_FAILURE(fenstersystem::Ziehen(griff, stelle, f.schritte, knopf));
      // A quick drag: the pointer stands at its end before the press is
      // handled.
      QPoint ende = griff->mapToGlobal(stelle.isNull() ? griff->rect().center() : stelle);
      for (const QPoint& s : f.schritte) ende += s;
      QCursor::setPos(ende);
      // The window system must have delivered all input before the position is checked.
      ASSERT_TRUE(fenstersystem::EingabeAngekommen());
      EXPECT_EQ(fenster->pos(), vorher + f.bewegt) << griff->objectName().toStdString() << " " << knopf << " "
                                                   << f.schritte.size() << " steps";
      fenster->move(vorher);
    }
  };
  melden(QStringLiteral("Zieh mich"), 1, [&](frmMeldung& f) {
    ziehen(&f, f.lblMeldung, Qt::LeftButton);
    ziehen(&f, &f, Qt::RightButton);
    // The drags' presses and releases left the text not bold, and a real double click still makes
    // it bold afterwards.
    EXPECT_FALSE(f.lblMeldung->font().bold());
    fenstersystem::Doppelklicken(f.lblMeldung);
    EXPECT_TRUE(f.lblMeldung->font().bold());
    f.cmdKenntnis->click();
  });
  fragen(1, [&](frmNachricht& f) {
    ziehen(&f, f.lblNachrichtentext, Qt::MiddleButton);
    ziehen(&f, &f, Qt::LeftButton);
    fenstersystem::Doppelklicken(f.lblNachrichtentext);
    EXPECT_TRUE(f.lblNachrichtentext->font().bold());
    EXPECT_FALSE(f.lblNr->isVisibleTo(&f));
    // entladen closes the question without an answer.
    f.entladen();
  });
}

// The first question is made bold and grown by Hilfe. The about box that follows starts again at
// Startstufe with the number shown.
TEST_F(Meldungsfenster, NewQuestionStartsFromTheDesignAndAboutBoxShowsItsExtraText) {
  fragen(
      1,
      [&](frmNachricht& f) {
        fenstersystem::Doppelklicken(f.lblNachrichtentext);
        QTest::mouseClick(f.imgAntwort[IndexHilfe], Qt::LeftButton);
        QTest::mouseClick(f.imgAntwort[IndexJa], Qt::LeftButton);
      },
      QStringLiteral("erste"), QStringLiteral("mehr dazu"));

  // This guard catches the box opened by ZeigenProgrammautor.
  BeimZeigen<frmNachricht> beim([&](frmNachricht& f) {
    EXPECT_EQ(f.windowTitle(), " Programmautor");
    EXPECT_EQ(f.lblNr->text(), " 11");
    EXPECT_EQ(f.clientHoehe(), Startstufe);
    EXPECT_FALSE(f.lblNachrichtentext->font().bold());
    EXPECT_TRUE(f.lblNr->isVisibleTo(&f));
    EXPECT_FALSE(f.imgAntwort[IndexOben]->isVisibleTo(&f));
    EXPECT_EQ(sichtbareSymbole(f.imgMeldung), QList<int>{3});
    // Of the nine answers, only OK is in sight.
    for (int i = 0; i <= 8; ++i) EXPECT_EQ(inSicht(f.imgAntwort[i]), i == IndexOK) << i;
    // with OK alone, the keyboard's Unten shows the extra text
    tabZu(f, IndexUnten);
    QTest::keyClick(fokus(), Qt::Key_Return);
    EXPECT_TRUE(inSicht(f.lblZusatztext));
    EXPECT_TRUE(f.lblZusatztext->text().startsWith("Hast du schon die Fandorabox"));
    // Back to OK, whose Return gives AntwortOK.
    tabZu(f, IndexOK);
    QTest::keyClick(fokus(), Qt::Key_Return);
  });
  ZeigenProgrammautor();
  EXPECT_EQ(beim.gezeigt, 1);
  EXPECT_EQ(intAntwort, AntwortOK);
}
