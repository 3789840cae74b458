#pragma once
// The fixture of the tests that save a card through the main window's
// commands: a card folder of the test's own with the sample cards, the
// card "Zeitungsstaffel" as the designer's card, the options at their
// start values and the sounds recorded.

#include "card/Karteikartensatz.h"
#include "card/Kartenzustand.h"
#include "hauptfenster_fixture.h"
#include "platform/sound.h"
#include "shared/Variablen.h"
#include "test_datei_helfer.h"

struct Speichern : MitHauptfenster {
  void SetUp() override {
    MitHauptfenster::SetUp();
    strKarteikartenpfad = karten.pfad;
    Karte = dateitest::Gelesen(dateitest::Inhalt(karten(dateitest::kZeitungsstaffel)));
    strDateiname.clear();
    strTxtDateiname.clear();
    strKarteikartenname.clear();
    blnBackUp = true;
    blnMeldungenImmer = false;
    blnSpezialmeldungen = false;
    blnSound = true;
    blnSprache = false;
    blnOhnePruefung = false;
    blnSpeichernAbbruch = false;
    blnGeaendert = true;
  }
  void TearDown() override {
    MitHauptfenster::TearDown();
    Karte = {};
    strTxtDateiname.clear();
    strKarteikartenname.clear();
    blnGeaendert = blnOhnePruefung = blnSpeichernAbbruch = false;
  }
  void Befehl(const char* schluessel) { mdi->tbrHaupttoolbar_ButtonClick(QString::fromLatin1(schluessel)); }
  QStringList Klaenge() const {
    QStringList l;
    for (const auto& p : klang.played) l << QFileInfo(p.file).completeBaseName();
    return l;
  }

  dateitest::Kartenordner karten;
  platform::RecordingSound klang;
};
