// The save dialog itself, as the user meets it through the main window's
// save-as command: the real (non-native) file dialog on the screen, the
// name taken as proposed or typed by keys queued as the window system
// queues them, in a process of the test's own (fenstersystem_eingabe.h);
// then what lands in the card folder.
#include "card/Datei.h"
#include "card/Dateinamen.h"
#include "fenstersystem_eingabe.h"
#include "meldung_helfer.h"
#include "test_speichern_helfer.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

using dateitest::Dateien;
using dateitest::Inhalt;
using dateitest::Schreiben;
using fenstersystem::Taste;
using fenstersystem::Tippen;

namespace {

struct Speicherdialog : Speichern {
  void SetUp() override {
    Speichern::SetUp();
    mdi->setWindowState(Qt::WindowNoState);
    mdi->resize(1200, 800);
    ASSERT_NO_FATAL_FAILURE(fenstersystem::ZeigenUndAktivieren(mdi));
  }
};

}  // namespace

// Whatever the title holds, the card is saved under the name the dialog
// shows, or under the name typed into it, whole: quotes in a typed name
// are part of the name, never a list of names of their own. Names without
// quotes go as they always went, into a subfolder typed with the name, and
// an existing card is replaced only after the question.
TEST_F(Speicherdialog, TheCardIsSavedUnderTheNameTheDialogShows) {
  if (!fenstersystem::ImEigenenProzess()) return;
  const QString ordner = karten("M 00 Spiele ohne Namen");
  ASSERT_TRUE(QDir().mkpath(ordner + "/Unter"));
  const struct {
    const char* titel;
    const char* vorschlag;   // the name the dialog shows
    const char* getippt;     // typed over it; nullptr: the proposal as it stands
    bool klick;              // taken by a click on "Speichern", else by Return
    const char* gespeichert;  // the card file, below the folder
    bool vorhanden;          // the card file is there before: replaced after the question
  } faelle[] = {
      {"Der \"Stopp\" Lauf", "M 00-00 Der „Stopp“ Lauf", nullptr, false, "M 00-00 Der „Stopp“ Lauf.tmb", false},
      {"Das \"Stuhl/Tisch\" Spiel", "M 00-00 Das „Stuhl-Tisch“ Spiel", nullptr, true,
       "M 00-00 Das „Stuhl-Tisch“ Spiel.tmb", false},
      {"Blinde Kuh", "M 00-00 Blinde Kuh", nullptr, false, "M 00-00 Blinde Kuh.tmb", false},
      {"Blinde Kuh", "M 00-00 Blinde Kuh", nullptr, true, "M 00-00 Blinde Kuh.tmb", true},
      {"Rein/Raus", "M 00-00 Rein-Raus", nullptr, false, "M 00-00 Rein-Raus.tmb", false},
      {"Blinde Kuh", "M 00-00 Blinde Kuh", "Der \"Stopp\" Lauf", true, "Der \"Stopp\" Lauf.tmb", false},
      {"Blinde Kuh", "M 00-00 Blinde Kuh", "Der \"Stopp\" Lauf", false, "Der \"Stopp\" Lauf.tmb", true},
      {"Blinde Kuh", "M 00-00 Blinde Kuh", "\"Stopp\"", false, "\"Stopp\".tmb", false},
      {"Blinde Kuh", "M 00-00 Blinde Kuh", "Ein 3\" Rohr", false, "Ein 3\" Rohr.tmb", false},
      {"Blinde Kuh", "M 00-00 Blinde Kuh", "Rohr 3\"", true, "Rohr 3\".tmb", false},  // Qt: no name in quotes
      {"Blinde Kuh", "M 00-00 Blinde Kuh", "Zeitungsrennen", false, "Zeitungsrennen.tmb", false},
      {"Blinde Kuh", "M 00-00 Blinde Kuh", "Unter/Zeitungsrennen", true, "Unter/Zeitungsrennen.tmb", false},
  };
  // A card of the quoted part's name, which none of the saves may touch.
  Schreiben(ordner + "/Stopp.tmb", "eine andere Karte");
  for (const auto& f : faelle) {
    const QString gespeichert = QString::fromUtf8(f.gespeichert);
    SCOPED_TRACE(f.titel + std::string(" -> ") + f.gespeichert);
    Karte.strSpielnummer = "M 00-00";
    Karte.strTitel = QString::fromUtf8(f.titel);
    Karte.strMaterialname.clear();
    strDateiname.clear();
    SetzenGeaendert(true);
    if (f.vorhanden) Schreiben(ordner + '/' + gespeichert, "die alte Karte");
    const auto vorher = Dateien(ordner);

    platform::ScriptedAnswers antworten;
    antworten.showReal(QStringLiteral("Save"));
    antworten.then(QVariant());  // the box "Dateiname = " with the completed name: OK
    QString gezeigt;
    const BeimZeigen<QFileDialog> dialog([&](QFileDialog& d) {
      auto* feld = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(feld, nullptr);
      gezeigt = feld->text();
      if (f.getippt) {
        fenstersystem::Klicken(feld);
        Taste(&d, Qt::Key_A, Qt::ControlModifier);
        Tippen(&d, QString::fromUtf8(f.getippt));
      }
      if (f.klick) {
        ASSERT_TRUE(fenstersystem::EingabeAngekommen());
        QPushButton* speichern = d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save);
        ASSERT_NE(speichern, nullptr);
        if (speichern->isEnabled()) {
          fenstersystem::Klicken(speichern);
        } else {
          ADD_FAILURE() << "\"Speichern\" is disabled";
          Taste(&d, Qt::Key_Escape);
        }
      } else {
        Taste(&d, Qt::Key_Return);
      }
    });
    int fragen = 0;
    const BeimZeigen<QMessageBox> ersetzen([&](QMessageBox& box) {
      ++fragen;
      EXPECT_TRUE(box.text().startsWith(QFileInfo(gespeichert).fileName() + " ist bereits vorhanden."))
          << box.text().toStdString();
      fenstersystem::Klicken(box.button(QMessageBox::Yes));
    });
    Befehl("speichernunter");
    ASSERT_TRUE(fenstersystem::AllesAngekommen());

    EXPECT_EQ(dialog.gezeigt, 1);
    EXPECT_EQ(gezeigt, QString::fromUtf8(f.vorschlag));
    EXPECT_EQ(fragen, f.vorhanden ? 1 : 0);
    const QString karte = ordner + '/' + gespeichert;
    EXPECT_EQ(strDateiname, karte);
    EXPECT_FALSE(blnGeaendert);
    EXPECT_EQ(dateitest::Gelesen(Inhalt(karte)), OhneAnfuehrungszeichen(Karte));
    auto erwartet = vorher;
    erwartet.remove(gespeichert);  // the file and the backup of the file replaced
    QStringList namen = erwartet.keys();
    namen << gespeichert << QDir(ordner).relativeFilePath(Exportdateiname(karte));
    if (f.vorhanden) namen << QDir(ordner).relativeFilePath(Sicherungsname(karte));
    namen.sort();
    EXPECT_EQ(Dateien(ordner).keys(), namen) << "the card, its export record, and nothing else";
    for (auto it = erwartet.cbegin(); it != erwartet.cend(); ++it) {
      EXPECT_EQ(Inhalt(ordner + '/' + it.key()), it.value()) << "untouched: " << it.key().toStdString();
    }
    EXPECT_EQ(antworten.pending(), 0);
    for (const QString& name : {gespeichert, QDir(ordner).relativeFilePath(Exportdateiname(karte)),
                                QDir(ordner).relativeFilePath(Sicherungsname(karte))})
      QFile::remove(ordner + '/' + name);
  }
}
