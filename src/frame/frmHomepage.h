#pragma once
// The web page window: a small browser in a top-level window of its own
// (not a child of the main window, so it stays open when the main window
// closes), with nine picture buttons (back, forward, stop, refresh, four
// fixed pages, close), an address box, the browser control and a status
// line. The main window's menu item mnuInternet and toolbar button
// "internet" show it; its constructor is its Load and opens the maker's
// download page.

#include "platform/vbnumber.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

namespace platform {
class VbTextBox;
class WebBrowser;
}  // namespace platform

// The fixed pages of buttons 4 to 7: the maker's home page, its download
// page (the start page), a youth organisation and a search engine.
extern const QString kHerstellerHomepage;
extern const QString kDownloadseite;
extern const QString kJugendverband;
extern const QString kSuchmaschine;

// The picture of button 0 to 8, 24 x 24 pixels.
QImage Browserknopfbild(int index);

class frmHomepage : public QWidget {
  Q_OBJECT
 public:
  frmHomepage();
  ~frmHomepage() override;

  QList<QPushButton*> cmdBrowser;  // 0 to 8
  QFrame* Line1 = nullptr;
  QFrame* Line2 = nullptr;
  QFrame* Line3 = nullptr;
  QFrame* Line4 = nullptr;
  platform::VbTextBox* txtWWW = nullptr;
  platform::WebBrowser* broBrowser = nullptr;
  QLabel* lblWWW = nullptr;

  // The outer size of the window in twips (client area and frame).
  double BreiteTwips() const;
  double HoeheTwips() const;

  void Form_Load();
  void Form_Resize();
  void Form_DblClick();
  void cmdBrowser_Click(platform::Integer Index);
  void txtWWW_KeyPress(platform::Integer& KeyAscii);
  void broBrowser_NavigateComplete2(const QString& URL);
  void broBrowser_StatusTextChange(const QString& Text);
  void broBrowser_TitleChange(const QString& Text);

  // Asks whether to close the browser and closes it on Ja.
  void BrowserSchliessen();

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
};
