// Stand-ins for the windows and procedures of the rest of the program that
// are not built yet (see Nachbarn.h).
#include "frame/Nachbarn.h"

#include "card/Karteikarte.h"
#include "frame/Kartensatzbefehle.h"
#include "frame/Kindfenster.h"
#include "frame/Meldung.h"
#include "platform/registry.h"
#include "print/Karteikartendruck.h"
#include "shared/Variablen.h"

#include <QHash>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The table is a function-local static, so it is built on first call and exists whenever
// RegistrierenFormular runs, even from another file's static initialiser.
QHash<QString, std::function<QWidget*()>>& formulare() {
  static QHash<QString, std::function<QWidget*()>> tabelle;
  return tabelle;
}

// How one placeholder window is set up: formname is the name it matches, tag goes to the
// registration, titel becomes the caption, and kindfenster picks child window over free window.
struct Platzhalterangaben {
  const char* formname;
  const char* tag;
  const char* titel;
  bool kindfenster;
};

constexpr Platzhalterangaben kPlatzhalter[] = {
    {"frmKarteikarte", "Karteikarte", " Tumbolinkarte", true},
    {"frmKarteikarte1", "Karteikarte1", " Tumbolinkarte 1", true},
    {"frmKarteikarte2", "", " Tumbolinkarte 2", true},
    {"frmKarteikarte3", "", " Tumbolinkarte 3", true},
    {"frmKarteikarte4", "", " Tumbolinkarte 4", true},
};

// A window that stands in for one not built yet: its caption, its Tag and
// a line that says so.
QWidget* LadenPlatzhalterfenster(const QString& formname) {
  // An unknown name keeps these defaults: an empty caption and Tag, shown as a child window.
  Platzhalterangaben angaben{"", "", "", true};
  // There is no break, so if a name appeared twice the last entry would win.
  for (const auto& a : kPlatzhalter)
    if (formname == QLatin1String(a.formname)) angaben = a;
  auto* fenster = new QWidget;
  fenster->setObjectName(formname);
  fenster->setWindowTitle(QString::fromUtf8(angaben.titel));
  fenster->setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(fenster);
  auto* text = new QLabel(QStringLiteral("Dieses Fenster ist noch nicht verfügbar."), fenster);
  text->setAlignment(Qt::AlignCenter);
  layout->addWidget(text);
  fenster->resize(480, 240);
  const QString tag = QString::fromUtf8(angaben.tag);
  // A child window goes to EinfuegenKindfenster; a free window deletes itself on close and is
  // registered here under its Tag.
  if (angaben.kindfenster) {
    EinfuegenKindfenster(fenster, tag);
  } else {
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    platform::WindowRegistry::instance().add(fenster, tag);
  }
  return fenster;
}

}  // namespace

// insert replaces the loader of a name already present, so registering "frmA" twice still returns
// the same count, e.g. 3 before and 3 after.
int RegistrierenFormular(const QString& formname, std::function<QWidget*()> laden) {
  formulare().insert(formname, std::move(laden));
  return static_cast<int>(formulare().size());
}

// Lookup order: a window already loaded, then the registered loader, then a placeholder.
QWidget& Formular(const QString& formname) {
  if (QWidget* w = GeladenesFenster(formname)) return *w;
  const auto laden = formulare().value(formname);
  // value() yields an empty std::function for an unknown name, which tests false and leads to the
  // placeholder.
  QWidget* w = laden ? laden() : LadenPlatzhalterfenster(formname);
  // The contains check keeps a window that was already registered, such as a free placeholder,
  // from being added a second time.
  if (!platform::WindowRegistry::instance().contains(w)) platform::WindowRegistry::instance().add(w);
  return *w;
}

// --- Stand-ins of procedures not built yet ---------------------------------------

void AnordnenVierKarteikarten() { Karten::AnordnenVierKarteikarten(); }
void frmKarteikarte_cmdAbbrechen_Click() { Karten::frmKarteikarte_cmdAbbrechen_Click(); }
// intArt is passed on by reference, so any change the print code makes to it reaches the caller.
void DruckenKarteikarte(platform::Integer& intArt, QWidget& frm) { Karteikartendruck::DruckenKarteikarte(intArt, frm); }
void DruckenVierKarteikarten() { Karteikartendruck::DruckenVierKarteikarten(); }
void BeginnenNeueKarteikarte() { Karten::BeginnenNeueKarteikarte(); }
void OeffnenVierKarteikarten() { Karten::OeffnenVierKarteikarten(); }
void BeendenProgramm() { Karten::BeendenProgramm(); }
bool FreigebenDesigner(const QString& titel) { return Karten::FreigebenDesigner(titel); }
bool SchliessenFensterFuer(QWidget* fenster, const QString& befehl) {
  return Karten::SchliessenFensterFuer(fenster, befehl);
}

// --- Built: they only show their window ------------------------------------

