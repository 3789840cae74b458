/*
 * Carries out the main window's card-window commands: quitting, starting a new card, freeing or
 * closing the designer, and opening and closing the four sheet windows. Questions go through
 * FragenSpeichernVorWechsel and FragenBisJaOderNein, and a false answer returns before anything
 * changes. The process end is called through a replaceable function kept in a function-local
 * static, which tests swap via SetzenProgrammende. Menu entries and toolbar buttons are switched
 * through the Befehle singleton after the windows open or close.
 */
#include "frame/Kartensatzbefehle.h"

#include "card/Datei.h"
#include "card/Karteikarte.h"
#include "card/Kartenkontext.h"
#include "card/Kartenzustand.h"
#include "card/frmKarteikarte.h"
#include "frame/Befehle.h"
#include "frame/Kindfenster.h"
#include "frame/Meldung.h"
#include "frame/frmMDI.h"
#include "platform/job.h"
#include "platform/registry.h"
#include "platform/vberror.h"
#include "sheets/Blattfenster.h"
#include "shared/Variablen.h"

#include <QPushButton>
#include <cstdio>
#include <cstdlib>

using namespace platform;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Ends the process at once: no window unloads, no further event runs.
void SofortBeenden() {
  // _Exit skips atexit handlers and stream flushing, so all C streams are flushed by hand first.
  std::fflush(nullptr);
  std::_Exit(0);
}

std::function<void()>& Programmende() {
  // Initialised on first use, so the default end is in place before anyone calls
  // SetzenProgrammende.
  static std::function<void()> ende = SofortBeenden;
  return ende;
}

}  // namespace

namespace Karten {

void SetzenProgrammende(std::function<void()> ende) {
  // An empty function would throw when called, so it is replaced by the default end.
  Programmende() = ende ? std::move(ende) : std::function<void()>(SofortBeenden);
}

void BeendenProgramm() {
  const ImKartenfenster designer(0);
  const QString zusatz = QStringLiteral("Hast du schon die Fandorabox mit dem Material für die ersten 100 Spiele?") +
                         kCrLf + QStringLiteral("Die Fandorabox gibt es für 65,00 € bei ") + kAutorMailadresse +
                         QStringLiteral(".") + kCrLf +
                         QStringLiteral("(Siehe Mailprogrammaufruf in der Werkzeugleiste oben rechts.)");
  // A changed card in the designer is offered for saving first.
  if (!FragenSpeichernVorWechsel(QStringLiteral("Tumbolin beenden"))) return;
  // Asks with type 11 and adds zusatz to the question; any answer other than yes leaves the
  // program running.
  if (!FragenBisJaOderNein(0, QStringLiteral("Tumbolin beenden"),
                           kCrLf + QStringLiteral("Möchtest du das Tumbolinkartenprogramm wirklich beenden?"), 11,
                           zusatz))
    return;
  // Calls through the holder, so a test's replacement runs instead of ending the process.
  Programmende()();
}

void BeginnenNeueKarteikarte() {
  const ImKartenfenster designer(0);
  // Only a card the user changed in an open designer is worth the question.
  if (FormIfLoaded<frmKarteikarte>() && VomBenutzerGeaendert() &&
      !FragenBisJaOderNein(0, QStringLiteral("Neue Tumbolinkarte"),
                           QStringLiteral("Die aktuelle Tumbolinkarte wurde noch nicht gespeichert.") + kCrLf +
                               QStringLiteral("Möchtest du wirklich eine leere Tumbolinkarte beginnen?"),
                           13, QString()))
    return;
  // The card is reset before the old designer closes without a question and the new one opens.
  // Marking it unchanged comes last, after the window shows.
  LeerenKarteikarte();
  if (frmKarteikarte* alt = FormIfLoaded<frmKarteikarte>()) alt->SchliessenOhneFrage();
  ZeigenVorne(&Form<frmKarteikarte>());
  MerkenKarteOhneAenderung();
}

bool SchliessenFensterFuer(QWidget* fenster, const QString& befehl) {
  // Only the designer asks under the command's name; any other window closes as SchliessenFenster
  // does.
  if (auto* designer = qobject_cast<frmKarteikarte*>(fenster)) return designer->SchliessenFuer(befehl);
  return SchliessenFenster(fenster);
}

bool FreigebenDesigner(const QString& titel) {
  const ImKartenfenster designer(0);
  if (!FragenSpeichernVorWechsel(titel)) return false;
  if (frmKarteikarte* designer = FormIfLoaded<frmKarteikarte>()) designer->SchliessenOhneFrage();
  return true;
}

void OeffnenVierKarteikarten() {
  if (frmMDI* mdi = FormIfLoaded<frmMDI>()) {
    mdi->showNormal();
    // The four-card size plus the frame allowances, which are meaningful only after MessenRahmen
    // has run.
    mdi->SetzenBreiteTwips(16140 + intRahmenBreite);
    mdi->SetzenHoeheTwips(9930 + intRahmenHoehe);
  }
  // Opened from 4 down to 1; each ZeigenVorne raises and activates its window, so window 1 ends up
  // in front.
  ZeigenVorne(&Form<frmKarteikarte4>());
  ZeigenVorne(&Form<frmKarteikarte3>());
  ZeigenVorne(&Form<frmKarteikarte2>());
  ZeigenVorne(&Form<frmKarteikarte1>());
  Befehle& befehle = Befehle::instanz();
  // Turns on Fenster menu entries 10 to 12 and toolbar buttons 25, 24 and 23.
  befehle.setzenEintraege(Menue::Fenster, {10, 11, 12}, true);
  befehle.setzenKnopf(25, true);
  befehle.setzenKnopf(24, true);
  befehle.setzenKnopf(23, true);
}

void SchliessenVierKarteikarten() {
  // Each step passed to weiter is run on its own, so a failing step does not stop the ones after
  // it.
  ResumeNext weiter;
  bool ja = false;
  weiter([&] {
    ja = FragenBisJaOderNein(
        0, QStringLiteral("Tumbolinkarten schließen"),
        kCrLf + QStringLiteral("Möchtest du die 4 Tumbolinkarten wirklich schließen?"), 14,
        QStringLiteral("Diese bis zu 4 Tumbolinkarten sind nur zum Drucken vorgesehen.") + kCrLf +
            QStringLiteral("(Z. B. 4 Tumbolinkarten auf ein DIN A4-Blatt im Querformat.)") + kCrLf +
            QStringLiteral("Hier kann nichts verändert werden und beim Schließen geht auch nichts verloren."));
  });
  // ja starts false, so a failing question closes nothing.
  if (!ja) return;
  // Input that comes while the windows close waits until they are closed.
  const Job job;
  // Pending events run while the Job is alive, before the first window closes.
  weiter([] { doEvents(); });
  // For a window that is not loaded, SchliessenFenster gets null and does nothing.
  weiter([] { SchliessenFenster(FormIfLoaded<frmKarteikarte1>()); });
  weiter([] { SchliessenFenster(FormIfLoaded<frmKarteikarte2>()); });
  weiter([] { SchliessenFenster(FormIfLoaded<frmKarteikarte3>()); });
  weiter([] { SchliessenFenster(FormIfLoaded<frmKarteikarte4>()); });
  Befehle& befehle = Befehle::instanz();
  // Turns off toolbar button 10, entry 2 of the Drucken menu and Fenster entries 10 to 12.
  weiter([&] { befehle.setzenKnopf(10, false); });
  weiter([&] { befehle.setzenEintrag(Menue::Drucken, 2, false); });
  weiter([&] { befehle.setzenEintraege(Menue::Fenster, {10, 11, 12}, false); });
}

// Clicking the button runs the designer's own cancel handler rather than repeating its steps here.
void frmKarteikarte_cmdAbbrechen_Click() { Form<frmKarteikarte>().cmdAbbrechen->click(); }

}  // namespace Karten
