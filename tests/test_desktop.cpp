// The program on a desktop with a window manager (openbox on an X server of
// the tests' own), used with real X input as a user uses it
// (xserver.h): the texts of the question box and the notice take double
// clicks and drags, a minimised box takes every window of the program with
// it, a list chooses with the left button only, the main window stays as it
// is when the web engine's windows open, and a sound server that never
// answers leaves the window taking input. Each child's waits together have
// a limit, so that a case that fails, fails by name within the test's
// time.

#include "card/frmKarteikarte.h"
#include "frame/Meldung.h"
#include "frame/Nachbarn.h"
#include "frame/frmBrowser.h"
#include "frame/frmHomepage.h"
#include "frame/frmMDI.h"
#include "frame/frmMeldung.h"
#include "frame/frmNachricht.h"
#include "games/frmSpielesuche.h"
#include "kindprozess.h"
#include "platform/filedialog.h"
#include "platform/modal.h"
#include "platform/registry.h"
#include "tonserver.h"
#include "xserver.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QListWidget>
#include <QToolBar>


using platform::FormIfLoaded;
using xserver::Feld;
using xserver::Rahmen;
using xserver::Stelle;

namespace {

// The text of the box that is open, the question's or the notice's.
QWidget* Boxtext() {
  if (auto* frage = FormIfLoaded<frmNachricht>()) return frage->lblNachrichtentext;
  if (auto* meldung = FormIfLoaded<frmMeldung>()) return meldung->lblMeldung;
  return nullptr;
}

// The main window, maximised as the program starts, and the box the first
// argument names over it: "frage" the question of the command Ende,
// "meldung" a notice, "msgbox" a plain message box, "laden" the open
// dialog; with a second argument "homepage", the web page window beside
// them. The child ends when the test closes its input.
const bool kBox = kindprozess::Registrieren("x-box", [](const QStringList& argumente) -> int {
  xserver::Bericht bericht;
  auto* haupt = new frmMDI;
  haupt->show();
  if (argumente.value(1) == QLatin1String("homepage")) haupt->mnuInternet_Click();
  bericht.Beobachten("haupt", [haupt] { return xserver::Fensterbild(haupt); });
  bericht.Beobachten("homepage", [] { return xserver::Fensterbild(FormIfLoaded<frmHomepage>()); });
  bericht.Beobachten("box", [] { return xserver::Fensterbild(QApplication::activeModalWidget()); });
  bericht.Beobachten("text", [] { return xserver::Bildschirmstelle(Boxtext()); });
  bericht.Beobachten("fett", [] {
    QWidget* text = Boxtext();
    return text ? QByteArray::number(text->font().bold()) : QByteArray("-");
  });
  const QString art = argumente.value(0);
  for (;;) {
    if (art == QLatin1String("frage"))
      haupt->mnuEndeEnde_Click();
    else if (art == QLatin1String("meldung"))
      ZeigenMeldung(0, 0, QStringLiteral("Keine Datei ausgewählt!"), 1, QStringLiteral("Dann brich ab !"));
    else if (art == QLatin1String("laden"))
      platform::OpenFileName(QStringLiteral("Laden"), QDir::homePath(), QStringLiteral("Tumbolinkarten (*.tmb)"), 1);
    else
      platform::MsgBox(QStringLiteral("Keine Datei ausgewählt!"));
  }
});

// The box's X window, exposed, and the place of its text.
struct Box {
  QByteArray bild;
  QPoint text;
};

}  // namespace

class Desktop : public xserver::MitXserver {
 protected:
  // The main window and the box over it, both shown.
  std::optional<Box> Oeffnen(xserver::Programm& programm) {
    const auto belichtet = [](const QByteArray& bild) { return Feld(bild, "belichtet") == "1"; };
    if (!programm.Erwarten("haupt", belichtet)) return std::nullopt;
    const std::optional<QByteArray> box = programm.Erwarten("box", belichtet);
    if (!box) return std::nullopt;
    return Box{*box, Stelle(programm.Fragen("text").value_or("-"))};
  }

  // The windows the window manager manages, from the bottom to the top.
  QList<QByteArray> Stapel() const {
    const QByteArray zeile = xserver_.Werkzeug(QStringLiteral("xprop"), {QStringLiteral("-root"),
                                                QStringLiteral("_NET_CLIENT_LIST_STACKING")}).value_or("");
    QList<QByteArray> ids;
    for (const QByteArray& id : zeile.mid(zeile.indexOf('#') + 1).split(',')) ids << id.trimmed();
    return ids;
  }

  bool Eingeben(std::initializer_list<QString> befehl) {
    const bool ok = xserver_.Eingeben(QStringList(befehl));
    EXPECT_TRUE(ok) << "xdotool " << QStringList(befehl).join(' ').toStdString();
    return ok;
  }
};

// A double click on the text turns it bold and moves nothing; a drag by the
// text, with one motion of the pointer past the drag distance, moves the
// box by the pointer's whole path, with the left button as with the right.
TEST_F(Desktop, TheTextOfTheQuestionAndTheNoticeTakesDoubleClicksAndDrags) {
  for (const char* art : {"frage", "meldung"}) {
    SCOPED_TRACE(art);
    xserver::Programm programm(xserver_, "x-box", {QString::fromLatin1(art)});
    const std::optional<Box> box = Oeffnen(programm);
    ASSERT_TRUE(box);
    ASSERT_FALSE(box->text.isNull());
    const QRect vorher = Rahmen(box->bild);
    QPoint text = box->text;

    ASSERT_TRUE(programm.Erwarten("fett", "0"));
    ASSERT_TRUE(Eingeben({"mousemove", QString::number(text.x()), QString::number(text.y()), "click", "--repeat", "2",
                          "--delay", "80", "1"}));
    ASSERT_TRUE(programm.Erwarten("fett", "1"));
    EXPECT_EQ(Rahmen(programm.Fragen("box").value_or("")), vorher) << "the double click moved the box";

    QPoint ort = vorher.topLeft();
    for (int knopf : {1, 3}) {
      SCOPED_TRACE(knopf);
      const QPoint weg(100, 60);
      ASSERT_TRUE(Eingeben({"mousemove", QString::number(text.x()), QString::number(text.y()), "mousedown",
                            QString::number(knopf), "mousemove", QString::number(text.x() + weg.x()),
                            QString::number(text.y() + weg.y()), "mouseup", QString::number(knopf)}));
      ort += weg;
      ASSERT_TRUE(programm.Erwarten("box", [&ort](const QByteArray& bild) { return Rahmen(bild).topLeft() == ort; }))
          << "the box did not move by the pointer's path";
      text += weg;
    }
    ASSERT_TRUE(Eingeben({"mousemove", QString::number(text.x()), QString::number(text.y()), "click", "--repeat", "2",
                          "--delay", "80", "1"}));
    EXPECT_TRUE(programm.Erwarten("fett", "0"));
  }
}

// Every box and dialog is owned by the main window and asks for no minimise
// or maximise button; the window manager offers none to maximise a box of
// a fixed size. Where it minimises one all the same, every window of the
// program goes with it, the web page window beside the main window too,
// and all come back when one of them is activated, the box on top and
// active: no window stays on screen refusing input while the box is
// hidden.
TEST_F(Desktop, AMinimisedBoxTakesEveryWindowWithItAndAllComeBack) {
  const struct {
    const char* art;
    bool homepage;  // the web page window open beside the main window, and activated to come back
  } faelle[] = {{"frage", false}, {"meldung", false}, {"msgbox", false}, {"laden", false}, {"frage", true}};
  const auto zustand = [](const QByteArray& bild) { return Feld(bild, "zustand"); };
  for (const auto& fall : faelle) {
    const std::string name = std::string(fall.art) + (fall.homepage ? " beside the web page window" : "");
    SCOPED_TRACE("case " + name);
    QStringList argumente{QString::fromLatin1(fall.art)};
    if (fall.homepage) argumente << QStringLiteral("homepage");
    // The waits of a case together, so that every case fits the test's limit.
    xserver::Programm programm(xserver_, "x-box", argumente, {}, 15000);
    const std::optional<Box> box = Oeffnen(programm);
    ASSERT_TRUE(box);
    std::optional<QByteArray> homepage;
    if (fall.homepage) {
      homepage = programm.Erwarten("homepage", [](const QByteArray& bild) { return Feld(bild, "belichtet") == "1"; });
      ASSERT_TRUE(homepage);
    }
    const QByteArray boxId = Feld(box->bild, "id");
    const QByteArray hauptId = Feld(programm.Letzter("haupt"), "id");
    EXPECT_TRUE(xserver_.Eigenschaft(boxId, QStringLiteral("WM_TRANSIENT_FOR")).endsWith(hauptId))
        << xserver_.Eigenschaft(boxId, QStringLiteral("WM_TRANSIENT_FOR")).toStdString();
    // The functions asked of the window manager are given (flag 1), and
    // they are neither all (1) nor minimise (8) nor maximise (16).
    const QByteArray motif = xserver_.Eigenschaft(boxId, QStringLiteral("_MOTIF_WM_HINTS"));
    const QList<QByteArray> felder = motif.split('=').value(1).split(',');
    ASSERT_GE(felder.size(), 2) << motif.toStdString();
    EXPECT_TRUE(felder[0].trimmed().toUInt(nullptr, 0) & 1u) << "no functions asked: " << motif.toStdString();
    EXPECT_EQ(felder[1].trimmed().toUInt(nullptr, 0) & (1u | 8u | 16u), 0u) << motif.toStdString();
    if (qstrcmp(fall.art, "laden") != 0) {
      EXPECT_FALSE(xserver_.Eigenschaft(boxId, QStringLiteral("_NET_WM_ALLOWED_ACTIONS")).contains("MAXIMIZE"));
    }

    ASSERT_TRUE(Eingeben({QStringLiteral("windowminimize"), QString::fromLatin1(boxId)}));
    EXPECT_TRUE(programm.Erwarten("haupt", [&](const QByteArray& bild) { return zustand(bild) == "min"; }));
    if (homepage) {
      EXPECT_TRUE(programm.Erwarten("homepage", [&](const QByteArray& bild) { return zustand(bild) == "min"; }))
          << "the web page window stayed on screen";
    }

    const QByteArray zurueck = homepage ? Feld(*homepage, "id") : hauptId;
    ASSERT_TRUE(Eingeben({QStringLiteral("windowactivate"), QString::fromLatin1(zurueck)}));
    EXPECT_TRUE(programm.Erwarten("box", [&](const QByteArray& bild) {
      return zustand(bild) == "normal" && Feld(bild, "belichtet") == "1" && Feld(bild, "aktiv") == "1";
    }));
    EXPECT_TRUE(programm.Erwarten("haupt", [&](const QByteArray& bild) {
      return zustand(bild) == "max" && Feld(bild, "belichtet") == "1";
    }));
    if (homepage) {
      EXPECT_TRUE(programm.Erwarten("homepage", [&](const QByteArray& bild) {
        return zustand(bild) == "normal" && Feld(bild, "belichtet") == "1";
      }));
    }
    // The window manager raises before it gives the focus.
    const QList<QByteArray> stapel = Stapel();
    EXPECT_GT(stapel.indexOf(boxId), stapel.indexOf(hauptId)) << stapel.join(' ').toStdString();
    if (homepage) {
      EXPECT_GT(stapel.indexOf(boxId), stapel.indexOf(Feld(*homepage, "id"))) << stapel.join(' ').toStdString();
    }
  }
}

namespace {

// The main window with the search window: the places of two entries of its
// list, and the title of the card in the designer.
const bool kListe = kindprozess::Registrieren("x-liste", [](const QStringList&) -> int {
  xserver::Bericht bericht;
  auto* haupt = new frmMDI;
  haupt->show();
  ZeigenSpielesuche();
  QListWidget* liste = FormIfLoaded<frmSpielesuche>()->lstSpiele;
  const auto eintrag = [liste](const QString& anfang) {
    for (int i = 0; i < liste->count(); ++i)
      if (liste->item(i)->text().trimmed().startsWith(anfang))
        return xserver::Bildschirmstelle(liste->viewport(), liste->visualItemRect(liste->item(i)).center());
    return QByteArray("-");
  };
  bericht.Beobachten("haupt", [haupt] { return xserver::Fensterbild(haupt); });
  bericht.Beobachten("a", [eintrag] { return eintrag(QStringLiteral("M 14-03")); });
  bericht.Beobachten("b", [eintrag] { return eintrag(QStringLiteral("M 14-01")); });
  bericht.Beobachten("zeile", [liste] { return QByteArray::number(liste->currentRow()); });
  bericht.Beobachten("titel", [] {
    auto* d = FormIfLoaded<frmKarteikarte>();
    return d ? d->txtTitel->text().toUtf8() : QByteArray("-");
  });
  QObject::connect(liste, &QListWidget::currentRowChanged, &bericht, &xserver::Bericht::Anstossen);
  QEventLoop().exec();
  return 0;
});

}  // namespace

// The right and the middle button, clicked and double-clicked on an entry,
// choose nothing; the left button then loads the entry's card.
TEST_F(Desktop, OnlyTheLeftButtonChoosesAListEntry) {
  xserver::Programm programm(xserver_, "x-liste");
  ASSERT_TRUE(programm.Erwarten("haupt", [](const QByteArray& bild) {
    return Feld(bild, "belichtet") == "1" && Feld(bild, "zustand") == "max";
  }));
  const QPoint a = Stelle(programm.Fragen("a").value_or("-"));
  const QPoint b = Stelle(programm.Fragen("b").value_or("-"));
  ASSERT_FALSE(a.isNull());
  ASSERT_FALSE(b.isNull());
  const QByteArray zeileVorher = programm.Fragen("zeile").value_or("");
  const qsizetype ab = programm.Verlauf("zeile").size();
  for (const char* knopf : {"3", "2"}) {
    ASSERT_TRUE(Eingeben({"mousemove", QString::number(a.x()), QString::number(a.y()), "click", knopf}));
    ASSERT_TRUE(Eingeben({"click", "--repeat", "2", "--delay", "80", knopf}));
  }
  ASSERT_TRUE(Eingeben({"mousemove", QString::number(b.x()), QString::number(b.y()), "click", "1"}));
  ASSERT_TRUE(programm.Erwarten("titel", [](const QByteArray& t) { return t != "-" && !t.isEmpty(); }));
  const QList<QByteArray> titel = programm.Verlauf("titel");
  EXPECT_FALSE(titel.contains("Wer weiß es")) << "a right or middle click loaded the card";
  // Every row reported before the left click's is the one chosen before.
  const QList<QByteArray> zeilen = programm.Verlauf("zeile");
  ASSERT_GT(zeilen.size(), ab);
  for (qsizetype i = ab; i + 1 < zeilen.size(); ++i)
    EXPECT_EQ(zeilen[i], zeileVorher) << "the rows chosen: " << zeilen.join(' ').toStdString();
}

namespace {

// The main window, and where its toolbar buttons for the program's manual
// (33) and the web page window (30) are; whether the help viewer and the
// web page window show.
const bool kHilfe = kindprozess::Registrieren("x-hilfe", [](const QStringList&) -> int {
  xserver::Bericht bericht;
  auto* haupt = new frmMDI;
  haupt->show();
  const auto knopf = [haupt](int index) {
    return xserver::Bildschirmstelle(haupt->tbrHaupttoolbar()->widgetForAction(haupt->knopf(index)));
  };
  bericht.Beobachten("haupt", [haupt] { return xserver::Fensterbild(haupt); });
  bericht.Beobachten("anleitung", [knopf] { return knopf(33); });
  bericht.Beobachten("internet", [knopf] { return knopf(30); });
  bericht.Beobachten("hilfe", [] {
    auto* hilfe = FormIfLoaded<frmBrowser>();
    return QByteArray::number(hilfe && hilfe->isVisible());
  });
  bericht.Beobachten("homepage", [] { return xserver::Fensterbild(FormIfLoaded<frmHomepage>()); });
  QEventLoop().exec();
  return 0;
});

}  // namespace

// The main window is made once: opening the manual, a child window with
// the web engine's view, and the web page window keeps its X window and its
// maximised state.
TEST_F(Desktop, TheMainWindowStaysAsItIsWhenTheManualAndTheWebPageWindowOpen) {
  // The web engine may take its time to start on a busy machine.
  xserver::Programm programm(xserver_, "x-hilfe", {}, {}, 60000);
  const auto maximiert = [](const QByteArray& bild) {
    return Feld(bild, "belichtet") == "1" && Feld(bild, "zustand") == "max";
  };
  const std::optional<QByteArray> haupt = programm.Erwarten("haupt", maximiert);
  ASSERT_TRUE(haupt);
  const QByteArray id = Feld(*haupt, "id");
  const auto unveraendert = [&] {
    for (const QByteArray& bild : programm.Verlauf("haupt"))
      EXPECT_EQ(Feld(bild, "id"), id) << "the main window was made anew: " << bild.toStdString();
    EXPECT_TRUE(maximiert(programm.Fragen("haupt").value_or("")));
    EXPECT_TRUE(xserver_.Eigenschaft(id, QStringLiteral("_NET_WM_STATE")).contains("_NET_WM_STATE_MAXIMIZED_HORZ"));
  };

  const QPoint anleitung = Stelle(programm.Fragen("anleitung").value_or("-"));
  ASSERT_TRUE(Eingeben({"mousemove", QString::number(anleitung.x()), QString::number(anleitung.y()), "click", "1"}));
  ASSERT_TRUE(programm.Erwarten("hilfe", "1"));
  unveraendert();

  const QPoint internet = Stelle(programm.Fragen("internet").value_or("-"));
  ASSERT_TRUE(Eingeben({"mousemove", QString::number(internet.x()), QString::number(internet.y()), "click", "1"}));
  ASSERT_TRUE(programm.Erwarten("homepage", [](const QByteArray& bild) { return Feld(bild, "belichtet") == "1"; }));
  unveraendert();
}

namespace {

// The main window, the place of its toolbar button "ende" (28), the run
// time in its status bar, and the question box when it shows; with the
// argument "ohne-sound", the option Sound is off, so that every sound is
// the click, played synchronously.
const bool kTon = kindprozess::Registrieren("x-ton", [](const QStringList& argumente) -> int {
  xserver::Bericht bericht;
  auto* haupt = new frmMDI;
  haupt->show();
  if (argumente.value(0) == QLatin1String("ohne-sound")) haupt->mnuopt_Click(2);
  bericht.Beobachten("haupt", [haupt] { return xserver::Fensterbild(haupt); });
  bericht.Beobachten("ende", [haupt] {
    return xserver::Bildschirmstelle(haupt->tbrHaupttoolbar()->widgetForAction(haupt->knopf(28)));
  });
  bericht.Beobachten("box", [] { return xserver::Fensterbild(QApplication::activeModalWidget()); });
  bericht.Beobachten("uhr", [haupt] { return haupt->paneltext(3).toUtf8(); });
  QEventLoop().exec();
  return 0;
});

}  // namespace

// With a sound server that never answers, the window goes on taking input
// after the sounds (the click of an answer given with the keyboard, played
// asynchronously, or synchronously with the option Sound off): each
// question opens at the next click on the toolbar and goes at the answer.
// The first sound may wait for the server up to its length and a second;
// the later ones, 40 ms long, hold nothing, so that their answers together
// take far less than a second each, however busy the machine. The run time
// in the status bar goes on.
TEST_F(Desktop, ASoundServerThatNeverAnswersLeavesTheWindowWorking) {
  tonserver::Attrappen attrappen;
  const QString stumm = attrappen.antwortetNie();
  ASSERT_FALSE(stumm.isEmpty());
  QProcessEnvironment umgebung = xserver_.umgebung();
  umgebung.insert(QStringLiteral("PULSE_SERVER"), stumm);
  const auto offen = [](const QByteArray& bild) { return Feld(bild, "belichtet") == "1"; };
  for (const char* sound : {"", "ohne-sound"}) {
    SCOPED_TRACE(*sound ? "the option Sound off" : "the option Sound on");
    // The waits of a case together, so that both fit the test's limit.
    xserver::Programm programm(xserver_, "x-ton", {QString::fromLatin1(sound)}, umgebung, 30000);
    ASSERT_TRUE(programm.Erwarten("haupt", [](const QByteArray& bild) {
      return Feld(bild, "belichtet") == "1" && Feld(bild, "zustand") == "max";
    }));
    const QPoint ende = Stelle(programm.Fragen("ende").value_or("-"));
    constexpr int kSpaetere = 6;
    QStringList antworten;  // ms from each later answer given to its box gone
    qint64 zusammen = 0;
    for (int mal = 0; mal <= kSpaetere; ++mal) {
      SCOPED_TRACE(mal);
      ASSERT_TRUE(Eingeben({"mousemove", QString::number(ende.x()), QString::number(ende.y()), "click", "1"}));
      ASSERT_TRUE(programm.Erwarten("box", offen));
      // Nein from the keyboard, with its sound.
      QElapsedTimer antwort;
      antwort.start();
      ASSERT_TRUE(Eingeben({"key", "Tab", "Return"}));
      ASSERT_TRUE(programm.Erwarten("box", "-"));
      if (mal == 0) continue;
      zusammen += antwort.elapsed();
      antworten << QString::number(antwort.elapsed());
    }
    EXPECT_LT(zusammen, kSpaetere * 800) << "the answers after the first sound took "
                                         << antworten.join(", ").toStdString() << " ms: the sounds held the window";
    // The clock goes on: three more seconds within five.
    const QDeadlineTimer uhrfrist(5000);
    for (int sekunde = 0; sekunde < 3; ++sekunde) {
      const QByteArray jetzt = programm.Letzter("uhr");
      ASSERT_TRUE(programm.Erwarten("uhr", [&jetzt](const QByteArray& uhr) { return uhr != jetzt; }, uhrfrist))
          << "the window stopped drawing";
    }
  }
}
