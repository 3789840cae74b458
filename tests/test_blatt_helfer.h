#pragma once
// Helpers for the tests of the sheet windows: the main window loaded, a
// card folder of the test's own with the sample cards, and choosing a game
// in a sheet window's list as a click does.

#include "card/Karteikarte.h"
#include "card/Karteikartensatz.h"
#include "frame/Befehle.h"
#include "hauptfenster_fixture.h"
#include "print/Kartenmasse.h"
#include "sheets/Blattfenster.h"
#include "test_datei_helfer.h"

#include <QListWidget>

struct Blattfixture : MitHauptfenster {
  void SetUp() override {
    MitHauptfenster::SetUp();
    strKarteikartenpfad = karten.pfad;
    Karte = {};
    arrSpieleartFenster = {};
    strTxtDateiname.clear();
    strKarteikartenname.clear();
    blnGeaendert = blnLaden = blnNeuAnlage = false;
    sngAusgabefaktor = 0;
    sngAusgabegroesse = 1;
  }
  void TearDown() override {
    MitHauptfenster::TearDown();
    Karte = {};
    arrSpieleartFenster = {};
    strTxtDateiname.clear();
    strKarteikartenname.clear();
    blnGeaendert = blnLaden = blnOhnePruefung = false;
  }

  static Blattfenster& Fenster(int k) { return static_cast<Blattfenster&>(KartenfensterNr(k)); }

  // Clicks the entry of a game, by its number ("M 03-01"), in window k.
  static void Waehlen(int k, const QString& nummer) {
    QListWidget* liste = Fenster(k).lstSpiele;
    for (int i = 0; i < liste->count(); ++i)
      if (liste->item(i)->text().startsWith(nummer + QStringLiteral(" : "))) {
        liste->setCurrentRow(i);
        return;
      }
    ADD_FAILURE() << "no entry " << nummer.toStdString();
  }

  dateitest::Kartenordner karten;
};
