#include "sheets/Blattfenster.h"

#include "card/Karteikarte.h"
#include "card/Kartenfenster.h"
#include "frame/Befehle.h"
#include "frame/Global.h"
#include "frame/Kartensatzbefehle.h"
#include "frame/Kindfenster.h"
#include "frame/Nachbarn.h"
#include "platform/registry.h"
#include "platform/twips.h"
#include "platform/vberror.h"
#include "shared/Variablen.h"

#include <QCloseEvent>
#include <QPushButton>

using namespace platform;

namespace {

template <class W>
int Registrieren(const char* name) {
  return RegistrierenFormular(QString::fromLatin1(name), [] { return static_cast<QWidget*>(&Form<W>()); });
}
const int registriert = Registrieren<frmKarteikarte1>("frmKarteikarte1") + Registrieren<frmKarteikarte2>("frmKarteikarte2") +
                        Registrieren<frmKarteikarte3>("frmKarteikarte3") + Registrieren<frmKarteikarte4>("frmKarteikarte4");

}  // namespace

Blattfenster::Blattfenster(int fensterindex) : Fensterindex(fensterindex) {
  setObjectName(QStringLiteral("frmKarteikarte%1").arg(fensterindex));
  setWindowTitle(QStringLiteral(" Karteikarte %1").arg(fensterindex));
  setAttribute(Qt::WA_DeleteOnClose);
  setFont(Fensterschrift());
  setFixedSize(twipsSize(13740, 7845));

  cmdSchliessen = new QPushButton(QStringLiteral("4 Tumbolinkarten schließen"), this);
  cmdSchliessen->setToolTip(QStringLiteral(" 4 Tumbolinkarten schließen "));
  placeTwips(cmdSchliessen, 10740, 7410, 2940, 375);
  connect(cmdSchliessen, &QPushButton::clicked, this, [] { Karten::SchliessenVierKarteikarten(); });

  // Load.
  ResumeNext weiter;
  weiter([] { intRahmenBreite = toInteger(2.0 * GetSystemMetrics(SM_CXFRAME)); });
  weiter([] { intRahmenHoehe = toInteger(2.0 * GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION)); });
  weiter([] { UmrechnenPixelInTwips(intRahmenBreite, intRahmenHoehe); });
  EinfuegenKindfenster(this, fensterindex == 1 ? QStringLiteral("Karteikarte1") : QString());
  weiter([&] { EntfernenSchliessenbefehl(this); });
  weiter([&] { SetzenPositionTwips(this, 720.0 * (fensterindex - 1), 150.0 * (fensterindex - 1)); });
  Befehle& befehle = Befehle::instanz();
  weiter([&] { befehle.setzenKnopf(10, true); });
  weiter([&] { befehle.setzenEintrag(Menue::Drucken, 2, true); });
  weiter([&] { befehle.setzenKnopf(18 + fensterindex, true); });
  weiter([&] { befehle.setzenKnopf(6, false); });
  weiter([&] { befehle.setzenEintrag(Menue::Datei, 6, false); });
}

Blattfenster::~Blattfenster() { WindowRegistry::instance().remove(this); }

void Blattfenster::Form_Unload() {
  strDateiname.clear();
  strTxtDateiname.clear();
  Befehle& befehle = Befehle::instanz();
  befehle.setzenKnopf(18 + Fensterindex, false);
  befehle.setzenKnoepfe({23, 24, 25}, false);
}

void Blattfenster::closeEvent(QCloseEvent* event) {
  if (!entladen_) {
    entladen_ = true;
    Form_Unload();
    WindowRegistry::instance().remove(this);
  }
  event->accept();
}
