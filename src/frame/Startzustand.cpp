#include "frame/Startzustand.h"

#include "card/Karteikartensatz.h"
#include "card/Kartenkontext.h"
#include "frame/Befehle.h"
#include "frame/frmMDI.h"
#include "games/Daten.h"
#include "games/Datensatz.h"
#include "games/Spieleauswahl.h"
#include "platform/desktop.h"
#include "platform/modal.h"
#include "platform/printsurface.h"
#include "platform/registry.h"
#include "platform/sound.h"
#include "platform/twips.h"
#include "platform/vberror.h"
#include "print/Druckroutinen.h"
#include "print/Karteikartendruck.h"
#include "print/Kartenmasse.h"
#include "shared/Variablen.h"

#include <QApplication>
#include <QWidget>
#include <type_traits>

namespace {

// Every global the program keeps outside its windows, each defined with
// its start value (empty, zero or false). A global added to the program is
// added here too; a test holds the list against the definitions.
#define PROGRAMMGLOBALE(X)                                                                              \
  /* shared/Variablen.h */                                                                              \
  X(strSpielepfad) X(strKarteikartenpfad) X(intRahmenBreite) X(intRahmenHoehe) X(intRahmenY)            \
  X(blnMeldungenImmer) X(blnBackUp) X(blnSound) X(blnSprache) X(blnSpezialmeldungen) X(intAntwort)      \
  X(intRot) X(intGruen) X(intBlau) X(strMeldungstext) X(intMeldungsnummer) X(intMeldungssymbol)         \
  X(strMeldungsknopf) X(intMeldungslaenge) X(strNachrichtentext) X(intNachrichtenknoepfe)               \
  X(intNachrichtensymbol) X(strNachrichtennummer) X(strZusatztext) X(strDateiname) X(strGewaehlteDatei) \
  X(strKarteikartenname) X(vStartzeit) X(dblLaufzeit) X(sngAusgabegroesse) X(blnNeuAnlage)              \
  X(blnSpeichernAbbruch) X(blnGeaendert) X(intFehlendeAngaben) X(blnOhnePruefung) X(blnAngedockt)       \
  X(strTxtDateiname) X(strPosition) X(sngBlattBreite) X(sngBlattHoehe) X(blnLaden)                      \
  /* card/Karteikartensatz.h */                                                                         \
  X(Karte) X(KarteOhneAenderung) X(strSpielnummerAlt) X(arrSpieleartFenster) X(strEtikett)              \
  /* print */                                                                                           \
  X(sngLinks) X(sngOben) X(sngAusgabefaktor) X(Masse) X(intBlattende) X(intAbstand) X(intLinieDick)     \
  X(intLinieNormal) X(intLinieDuenn) X(vRegeltext)                                                      \
  /* games */                                                                                           \
  X(strKopfzeile) X(strDatenzeile) X(intAnzahlKriterien) X(blnKriterienGeleert)

void SchliessenAlleFenster() {
  // The program's windows are registered and deleted without their
  // Unload; what else is still shown (a window of a test) is hidden, so
  // that nothing it would ask runs.
  platform::WindowRegistry::instance().reset();
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) w->hide();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

void ZuruecksetzenStartzustand() {
  SchliessenAlleFenster();

#define STARTWERT(global) global = std::remove_cvref_t<decltype(global)>{};
  PROGRAMMGLOBALE(STARTWERT)
#undef STARTWERT
  ZuruecksetzenKartenkontexte();

  Befehle::instanz().zuruecksetzen();
  frmMDI::setzenBildschirmgrenze(true);
  VergessenGeleseneSpieledatenbank();
  platform::setScreenMousePointer(platform::vbDefault);
  platform::Err().clear();
  platform::forgetFrameMetrics();
  platform::setModalScript(nullptr);
  platform::setSoundOutput(nullptr);
  platform::setUrlOpener(nullptr);
}
