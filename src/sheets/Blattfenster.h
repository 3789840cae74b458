#pragma once
// The four sheet windows frmKarteikarte1 to frmKarteikarte4, which serve
// only for printing four cards on one sheet. Here they are empty windows
// of their size and place that switch the main window's four-card
// commands and close together through their close button; the card each
// of them shows comes with the sheet windows' own controls.

#include <QWidget>

class QPushButton;

class Blattfenster : public QWidget {
  Q_OBJECT
 public:
  // The card window number, 1 to 4.
  const int Fensterindex;
  // Closes all four sheet windows after one question.
  QPushButton* cmdSchliessen = nullptr;

  void Form_Unload();

 protected:
  explicit Blattfenster(int fensterindex);
  ~Blattfenster() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  bool entladen_ = false;
};

class frmKarteikarte1 : public Blattfenster {
  Q_OBJECT
 public:
  frmKarteikarte1() : Blattfenster(1) {}
};
class frmKarteikarte2 : public Blattfenster {
  Q_OBJECT
 public:
  frmKarteikarte2() : Blattfenster(2) {}
};
class frmKarteikarte3 : public Blattfenster {
  Q_OBJECT
 public:
  frmKarteikarte3() : Blattfenster(3) {}
};
class frmKarteikarte4 : public Blattfenster {
  Q_OBJECT
 public:
  frmKarteikarte4() : Blattfenster(4) {}
};
