#pragma once
// The card-file browser: a narrow child window of the main window (Tag
// "Spieledateien", caption " Spielesammlung") with a drive list, a folder
// list and a file list that start in the card folder. A click on a card file
// opens it in the designer, after offering to save a changed card; the pin
// docks the browser at the top left of the main window with the designer at
// its right edge. Its constructor is its Load; closing it is its Unload, and
// the next reference opens a new browser.
//
// Linux has no drive letters: the drive list holds the file system's root
// and the mount points of the card folder and of removable media, and a
// "drive" is such a mount point.

#include "platform/vbnumber.h"

#include <QImage>
#include <QListWidget>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class VbComboBox;
class VbOptionButton;
}  // namespace platform

// The pin pictures: "Icons/Pin fest.ico" (undocked) and "Icons/Pin lose.ico"
// (docked) under the program folder, 20 x 20.
QImage Pinbild(bool lose);

// Matches a file name against a pattern of "*" and "?" without regard to
// case, as the file list does ("*.TMB" takes "Blinde Kuh.tmb").
bool PasstZumMuster(const QString& dateiname, const QString& muster);

// The "drives": the root, the mount point of the card folder and those of
// removable media, each once.
QStringList Laufwerke(const QString& kartenordner);
// The drive a path lies on: the longest drive that the path begins with.
QString LaufwerkVon(const QStringList& laufwerke, const QString& pfad);

// The folder list: the folders from the root down to the open folder, each
// one step further in, then the open folder's subfolders, all in rows of
// one height. Path is the open folder; setting it to a folder that does
// not exist raises error 76.
class Verzeichnisliste : public QListWidget {
  Q_OBJECT
 public:
  explicit Verzeichnisliste(QWidget* parent = nullptr);
  QString path() const { return pfad_; }
  void setPath(const QString& pfad);
  // Reads the open folder again (its subfolders may have changed).
  void refresh();
  int listIndex() const { return currentRow(); }
  int listCount() const { return count(); }
  QString list(int index) const;

 signals:
  void Change();
  void Click();
  void MouseUp();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QString pfad_;
};

// The file list: the files of a folder that match the pattern, sorted by
// name without regard to case. FileName is the selected file's name. Click
// comes with every entry the user selects, by the mouse or by the keys,
// and with a click on the entry already selected.
class Dateiliste : public QListWidget {
  Q_OBJECT
 public:
  explicit Dateiliste(QWidget* parent = nullptr);
  QString path() const { return pfad_; }
  void setPath(const QString& pfad);
  QString pattern() const { return muster_; }
  void setPattern(const QString& muster);
  void refresh();
  int listCount() const { return count(); }
  QString fileName() const;

 signals:
  void Click();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  QString pfad_;
  QString muster_ = QStringLiteral("*.*");
  bool vomBenutzer_ = false;  // a key or the mouse is moving the selection
  bool gemeldet_ = false;     // the mouse press has selected another entry
};

class frmSpieledateien : public QWidget {
  Q_OBJECT
 public:
  frmSpieledateien();
  ~frmSpieledateien() override;

  platform::VbComboBox* drvList = nullptr;
  Verzeichnisliste* dirVerzeichnisliste = nullptr;
  QLabel* lblSuchen = nullptr;
  Dateiliste* filDateiliste = nullptr;
  QLineEdit* txtGefunden = nullptr;
  QFrame* picPattern = nullptr;
  QFrame* shpPattern = nullptr;
  QList<platform::VbOptionButton*> optPattern;  // 0 to 3
  QPushButton* cmdPin = nullptr;
  QPushButton* cmdAbbruch = nullptr;

  // The drives of the drive list, in its row order.
  QStringList laufwerke;
  // The drive chosen in the drive list.
  QString drive() const;
  void setDrive(const QString& laufwerk);

  // The pin picture's file, "" while it shows the picture built into the
  // window.
  QString pinbilddatei() const { return pinbilddatei_; }

  // Opens the file selected in the file list; returns true when a card file
  // was read and shown in the designer.
  bool SpieleAusSpieledateien();

  // The designer has been closed: undocked, the pin back to its "fest"
  // picture and disabled.
  void LoesenPin();

  void Form_Load();
  void Form_Resize();
  void Form_DblClick();
  void Form_Unload();
  void cmdPin_Click();
  void cmdAbbruch_Click();
  void drvList_Change();
  void dirVerzeichnisliste_Click();
  void dirVerzeichnisliste_MouseUp();
  void dirVerzeichnisliste_Change();
  void optPattern_Click(int Index);
  void filDateiliste_Click();

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void FaerbenDateiliste();
  void SetzenBreite(double breite);
  void SetzenPinbild(const QString& datei);
  void BeobachtenDesigner(QWidget* designer);

  QString pinbilddatei_;
  QPointer<QWidget> designer_;
  bool entladen_ = false;
  bool imLayout_ = false;
  bool imLaufwerkswechsel_ = false;
};
