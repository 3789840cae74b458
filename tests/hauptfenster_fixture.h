#pragma once
// A loaded main window for tests, with the globals it sets put back
// afterwards, and small stand-in windows registered like the real ones.

#include "frame/Befehle.h"
#include "frame/Kindfenster.h"
#include "frame/frmMDI.h"
#include "platform/registry.h"
#include "platform/twips.h"
#include "shared/Variablen.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>
#include <gtest/gtest.h>
#include <array>
#include <tuple>

// A child window that stands in for one of the program's windows: its form
// name, its Tag, and a count of its Unloads.
class Stellvertreter : public QWidget {
 public:
  Stellvertreter(const QString& formname, const QString& tag) {
    setObjectName(formname);
    setWindowTitle(formname);
    EinfuegenKindfenster(this, tag);
    resize(240, 160);
    ZeigenVorne(this);
    Fensterrahmen(this)->move(300, 200);
  }
  static inline int entladen = 0;

 protected:
  void closeEvent(QCloseEvent* e) override {
    ++entladen;
    e->accept();
  }
};

class MitHauptfenster : public ::testing::Test {
 protected:
  void SetUp() override {
    gesichert_ = {blnMeldungenImmer, blnBackUp, blnSound, blnSprache, blnSpezialmeldungen};
    pfade_ = {strSpielepfad, strKarteikartenpfad, strDateiname};
    rahmen_ = {intRahmenBreite, intRahmenHoehe};
    platform::WindowRegistry::instance().reset();
    platform::setFrameMetrics({4, 4, 19});
    frmMDI::setzenBildschirmgrenze(false);
    strDateiname.clear();
    Stellvertreter::entladen = 0;
    mdi = new frmMDI;
  }
  void TearDown() override {
    delete mdi;
    platform::WindowRegistry::instance().reset();
    frmMDI::setzenBildschirmgrenze(true);
    Befehle::instanz().zuruecksetzen();
    std::tie(blnMeldungenImmer, blnBackUp, blnSound, blnSprache, blnSpezialmeldungen) = gesichert_;
    strSpielepfad = pfade_[0];
    strKarteikartenpfad = pfade_[1];
    strDateiname = pfade_[2];
    intRahmenBreite = rahmen_[0];
    intRahmenHoehe = rahmen_[1];
  }

  // Shows the main window in its normal state.
  void zeigenNormal() {
    mdi->setWindowState(Qt::WindowNoState);
    mdi->show();
    QCoreApplication::processEvents();
  }

  frmMDI* mdi = nullptr;

 private:
  std::tuple<bool, bool, bool, bool, bool> gesichert_;
  std::array<QString, 3> pfade_;
  std::array<platform::Integer, 2> rahmen_{};
};
