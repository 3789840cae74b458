#pragma once
// The help viewer: a child window of the main window (Tag "Anleitung")
// that shows one of the two manuals of the program folder's "Hilfe"
// folder in an embedded browser control. OeffnenHilfeProgramm and
// OeffnenHilfeLayout (Nachbarn.h) open it; while it exists the main
// toolbar's button 26 "anleitung1" brings it to the front.
//
// Its constructor is its Load: it shows the window at the top left of the
// main window's client area, half as wide as the main window, and enables
// button 26. Closing it is its Unload: button 26 goes off and the next
// request makes a new window.

#include <QString>
#include <QWidget>

namespace platform {
class WebBrowser;
}

// The manuals' file names in the folder "Hilfe" of the program folder.
inline const QString kAnleitungProgramm = QStringLiteral("Tumbolinprogramm.pdf");
inline const QString kAnleitungLayout = QStringLiteral("Tumbolinlayout.pdf");

// The path of a manual: strSpielepfad, "/Hilfe/" and the file name.
QString Anleitungspfad(const QString& strDatei);

// Opens a manual of the folder "Hilfe" in the help viewer and brings the
// viewer to the front; a missing file gives a notice instead and opens
// nothing.
void OeffnenHilfe(const QString& strDatei);

// Whether the browser control of the help viewer and the web page window
// can be made; a notice when it cannot (the program folder lacks the web
// engine module, or it does not load), and nothing opens.
bool PruefenBrowser();

// The text of that notice for the reason given: wrapped, a file path
// broken after a "/", and shortened where it would run under the notice's
// button.
QString BrowserFehltText(const QString& grund);

class frmBrowser : public QWidget {
  Q_OBJECT
 public:
  frmBrowser();
  ~frmBrowser() override;

  platform::WebBrowser* brwWebBrowser = nullptr;

  void Form_Load();
  void Form_Resize();
  void Form_Unload();
  void brwWebBrowser_DownloadComplete();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  bool entladen_ = false;
};
