/*
 * Opens the program's PDF manuals in the help viewer window. OeffnenHilfe builds the path under
 * strSpielepfad and checks that the file exists and that a browser control can be made, showing a
 * notice when either fails. Only then does it fetch the viewer through Formular, navigate it and
 * bring it forward. The viewer's constructor builds the control and calls Form_Load, and resize
 * events re-run Form_Resize. Closing runs Form_Unload once and removes the window from the
 * registry.
 */
#include "frame/frmBrowser.h"

#include "card/Dateinamen.h"
#include "frame/Befehle.h"
#include "frame/Bildknopf.h"
#include "frame/Hauptfenster.h"
#include "frame/Kindfenster.h"
#include "frame/Meldung.h"
#include "frame/Nachbarn.h"
#include "frame/frmMDI.h"
#include "frame/frmMeldung.h"
#include "platform/fonts.h"
#include "platform/registry.h"
#include "platform/textfit.h"
#include "platform/twips.h"
#include "platform/vberror.h"
#include "platform/webbrowser.h"
#include "shared/Variablen.h"

#include <QCloseEvent>

using namespace platform;

namespace {

// Runs at static initialisation, so that Formular("frmBrowser") can create the viewer; the value
// itself is not read.
const int registriert =
    RegistrierenFormular(QStringLiteral("frmBrowser"), [] { return static_cast<QWidget*>(new frmBrowser); });

// The toolbar button that brings the viewer to the front.
constexpr int kKnopfAnleitung = 26;

// Raises ObjectVariableNotSet when no main window is loaded, so a caller's step ends instead of
// dereferencing null.
frmMDI& hauptfenster() {
  frmMDI* mdi = FormIfLoaded<frmMDI>();
  if (!mdi) raiseError(err::ObjectVariableNotSet);
  return *mdi;
}

}  // namespace

QString Anleitungspfad(const QString& strDatei) { return strSpielepfad + QStringLiteral("/Hilfe/") + strDatei; }

void OeffnenHilfe(const QString& strDatei) {
  const QString pfad = Anleitungspfad(strDatei);
  // Each check comes before Formular, so a missing file or browser never creates the viewer.
  if (!PruefenDateiVorhanden(pfad)) {
    ZeigenMeldung(0, 0,
                  QStringLiteral("Die Datei\r\n") + pfad + QStringLiteral("\r\nscheint nicht vorhanden zu sein."), 1,
                  QStringLiteral("Dann brich ab !"));
    return;
  }
  if (!PruefenBrowser()) return;
  auto* hilfe = qobject_cast<frmBrowser*>(&Formular(QStringLiteral("frmBrowser")));
  if (!hilfe) raiseError(err::ObjectRequired);
  hilfe->brwWebBrowser->Navigate2(QStringLiteral("file://") + pfad);
  ZeigenVorne(hilfe);
}

QString BrowserFehltText(const QString& grund) {
  // The notice's text box: 4755 x 1275 twips above its button.
  return fitToBox(Meldungsschrift(), webBrowserMissingText(grund), twipsToPixels(frmMeldung::kBreite - 300),
                  twipsToPixels(1275));
}

bool PruefenBrowser() {
  QString grund;
  if (webBrowserAvailable(&grund)) return true;
  ZeigenMeldung(0, 0, BrowserFehltText(grund), 1, QStringLiteral("Dann brich ab !"));
  return false;
}

void OeffnenHilfeProgramm() { OeffnenHilfe(kAnleitungProgramm); }
void OeffnenHilfeLayout() { OeffnenHilfe(kAnleitungLayout); }

frmBrowser::frmBrowser() {
  setObjectName(QStringLiteral("frmBrowser"));
  setWindowTitle(QStringLiteral(" Anleitung"));
  setFont(windowFont());
  // The control is made before Form_Load, which sizes the window around it.
  brwWebBrowser = createWebBrowser(this);
  brwWebBrowser->setObjectName(QStringLiteral("brwWebBrowser"));
  brwWebBrowser->move(twipsPoint(60, 60));
  connect(brwWebBrowser, &WebBrowser::DownloadComplete, this, &frmBrowser::brwWebBrowser_DownloadComplete);
  // Without a main window (in tests) the viewer is a window of its own,
  // released when it closes; inside the main window its frame does that.
  if (!EinfuegenKindfenster(this, QStringLiteral("Anleitung"))) setAttribute(Qt::WA_DeleteOnClose);
  Form_Load();
}

frmBrowser::~frmBrowser() { WindowRegistry::instance().remove(this); }

void frmBrowser::Form_Load() {
  // Each step is handed to weiter; a raiseError inside a step ends that step, and weiter reports
  // the failure.
  ResumeNext weiter;
  weiter([this] {
    QWidget* rahmen = Fensterrahmen(this);
    show();
    rahmen->show();
  });
  weiter([] { Befehle::instanz().setzenKnopf(kKnopfAnleitung, true); });
  weiter([this] { SetzenPositionTwips(this, 0, 0); });
  weiter([this] {
    // A negative docked height raises an error, so the height is not set then.
    const double hoehe = HoeheAngedockt(hauptfenster().HoeheTwips());
    if (hoehe < 0) raiseError(err::InvalidPropertyValue);
    SetzenHoeheTwips(this, hoehe);
  });
  weiter([this] {
    // The width is applied to the frame around the viewer, not the viewer itself, so the outer
    // window is half the main window's width.
    const double breite = hauptfenster().BreiteTwips() / 2;
    QWidget* rahmen = Fensterrahmen(this);
    rahmen->resize(twipsToPixels(breite), rahmen->height());
  });
}

void frmBrowser::Form_Resize() {
  // The control keeps 60 twips to the left and top edges and 40 to the
  // right and bottom ones.
  ResumeNext weiter;
  weiter([this] {
    // 100 twips is the 60 on the left plus the 40 on the right; a 6000-twip window gives a
    // 5900-twip control.
    const double breite = pixelsToTwips(width()) - 100;
    if (breite < 0) raiseError(err::InvalidPropertyValue);
    brwWebBrowser->resize(twipsToPixels(breite), brwWebBrowser->height());
  });
  weiter([this] {
    const double hoehe = pixelsToTwips(height()) - 100;
    if (hoehe < 0) raiseError(err::InvalidPropertyValue);
    brwWebBrowser->resize(brwWebBrowser->width(), twipsToPixels(hoehe));
  });
}

void frmBrowser::brwWebBrowser_DownloadComplete() {
  // The title follows the loaded document's name; a failure leaves the old title in place.
  tryRun([this] { setWindowTitle(brwWebBrowser->LocationName()); });
}

void frmBrowser::Form_Unload() { Befehle::instanz().setzenKnopf(kKnopfAnleitung, false); }

void frmBrowser::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Form_Resize();
}

// entladen_ keeps Form_Unload and the registry removal to the first close, even if the close event
// comes more than once.
void frmBrowser::closeEvent(QCloseEvent* event) {
  if (!entladen_) {
    entladen_ = true;
    Form_Unload();
    WindowRegistry::instance().remove(this);
  }
  event->accept();
}
