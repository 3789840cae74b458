#pragma once
// The main window: the frame in which the designer, the search window, the
// card-file browser, the sheet windows and the help viewer open as child
// windows; its menus and toolbar reach every command, its status bar shows
// date, time, run time and the current card file.
//
// The window loads once, as the first window of the registry (Tag "MDI"),
// and is reached by platform::FormIfLoaded<frmMDI>(). Its commands' states
// live in Befehle (Befehle.h); child windows are put into its workspace with
// EinfuegenKindfenster (Kindfenster.h).

#include "frame/Befehle.h"
#include "platform/vbnumber.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMainWindow>

class QAction;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMenu;
class QTimer;
class QToolBar;

class frmMDI : public QMainWindow {
  Q_OBJECT
 public:
  // Creates the window in its stored appearance and runs its Load.
  frmMDI();
  ~frmMDI() override;

  QMdiArea* mdiArea() const { return mdiArea_; }
  QToolBar* tbrHaupttoolbar() const { return toolbar_; }
  QLineEdit* txtRevision() const { return txtRevision_; }
  // Toolbar button 1 to 35 (separators included) and a menu item by its
  // index; the menus of the menu bar by position (0 "&Datei" to 5 "&Ende").
  QAction* knopf(int index) const;
  QAction* eintrag(Menue menue, int index) const;
  QMenu* menue(int position) const;

  // Status bar panels 1 to 4 ("Datum", "Zeit", "Dauer", "Datei").
  QString paneltext(int panel) const;
  void setzenPaneltext(int panel, const QString& text);
  // The width of panel 4 in twips, as the last resize set it.
  double panel4Breite() const { return panel4Breite_; }

  // The outer size of the window in twips. Setting it raises run-time error
  // 384 while the window is maximized or minimized.
  double BreiteTwips() const;
  double HoeheTwips() const;
  void SetzenBreiteTwips(double breite);
  void SetzenHoeheTwips(double hoehe);
  // Keeps sizes set by the program within the screen (on by default).
  static void setzenBildschirmgrenze(bool an);

  // Event handlers.
  void MDIForm_DblClick();
  void MDIForm_MouseMove();
  void MDIForm_Resize();
  void Timer1_Timer();
  void tbrHaupttoolbar_ButtonClick(const QString& key);
  void mnuDatei_Click(platform::Integer index);
  void mnuDrucken_Click(platform::Integer index);
  void mnuopt_Click(platform::Integer index);
  void mnuAnzeige_Click(platform::Integer index);
  void mnuFenster_Click(platform::Integer index);
  void mnuAnleitung_Click(platform::Integer index);
  void mnuAutor_Click();
  void mnuInternet_Click();
  void mnueMail_Click();
  void mnuEndeEnde_Click();

  // The start time as the run-time panel counts from it; for tests.
  void setzenStartzeit(const QDateTime& start) { startzeit_ = start; }

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
  void closeEvent(QCloseEvent* ereignis) override;

 private:
  void MDIForm_Load();
  void aufbauenMenues();
  void aufbauenWerkzeugleiste();
  void aufbauenStatusleiste();
  void folgenKnopf(int knopf);
  void folgenEintrag(Menue menue, int eintrag);
  void auffrischenFensterliste();
  void aktualisierenDatumUhrzeit();
  void kachelnKindfenster(bool untereinander);
  void anordnenSymbole();

  QMdiArea* mdiArea_ = nullptr;
  QToolBar* toolbar_ = nullptr;
  QLineEdit* txtRevision_ = nullptr;
  QList<QAction*> knoepfe_;                // index 0 is button 1
  QHash<int, QList<QAction*>> eintraege_;  // by Menue, in item order
  QList<QMenu*> menues_;
  QMenu* mnuFensterMenue_ = nullptr;
  QList<QAction*> fensterliste_;
  QList<QLabel*> paneltexte_;
  QTimer* timer1_ = nullptr;
  QTimer* uhr_ = nullptr;
  QDateTime startzeit_;
  double panel4Breite_ = 7500;
  QImage zeiger_;
};

// Puts the 27 bitmaps in front of the main window's menu items.
void SetzenMenuebilder();
// Puts a picture in front of the item at intPosition (from 0, separators
// counted) of the menu at intMenue (from 0) of the window's menu bar; an
// item that does not exist keeps no picture.
void SetzenMenuebild(QMainWindow* frm, platform::Integer intMenue, platform::Integer intPosition, const QImage& pic);
