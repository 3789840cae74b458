#pragma once
// Helpers for the card printing tests: a card window built from the
// designer's design without the designer's handlers (a stand-in for a
// sheet window), filling a card window from a card record, and the sample
// cards.

#include "card/Karteikarte.h"
#include "card/Karteikartensatz.h"
#include "card/Kartenfenster.h"
#include "card/frmKarteikarte.h"
#include "platform/printer.h"
#include "platform/printsurface.h"
#include "platform/registry.h"
#include "platform/seqfile.h"
#include "print/Karteikartendruck.h"
#include "print/Kartenmasse.h"
#include "shared/Variablen.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QPointF>
#include <QPrinter>
#include <cmath>
#include <gtest/gtest.h>
#include <utility>

// A card window with every control of the card window interface and no
// handlers: what the printing reads of a sheet window.
class Testkartenfenster : public Kartenfenster {
 public:
  explicit Testkartenfenster(int fensterindex) : Kartenfenster(fensterindex, DesignerDesign()) {
    const std::pair<QVector<QLabel*>*, int> felder[] = {
        {&picGpKat, 8},  {&picMatKat, 15},     {&picSpieleart, 7}, {&picBeteiligungHell, 4},
        {&picBeteiligung, 4}, {&picAnzahlHell, 4}, {&picAnzahl, 4},    {&picSpezial, 2}};
    for (const auto& [feld, anzahl] : felder)
      for (int k = 1; k <= anzahl; ++k) ErzeugenMarkenelement(*feld, k);
    AnfuegenZeilen(cmbSpieleart, Listeneintraege(Auswahlliste::Spieleart));
    FuellenSpielerzahl(*this);
    // No choice yet: every pictogram shows the bare ground.
    for (QLabel* bild : {imgForm1, imgForm2}) bild->setPixmap(imglstForm(0, 1));
    for (QLabel* bild : {imgOrt1, imgOrt2}) bild->setPixmap(imglstOrt(0, 1));
    for (QLabel* bild : {imgWann1, imgWann2}) bild->setPixmap(imglstWann(0, 1));
    for (QLabel* bild : {imgCharacter1, imgCharacter2}) bild->setPixmap(imglstCharacter(0, 1));
  }
};

// The sample card with this number, read from the sample card folder.
inline Karteikartensatz Beispielkarte(const QString& nummer) {
  QDirIterator it(QStringLiteral(TUMBOLIN_SOURCE_DIR "/sample/Tumbolinkarten"), {QStringLiteral("*.tmb")},
                  QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString pfad = it.next();
    if (!QFileInfo(pfad).fileName().startsWith(nummer)) continue;
    platform::SeqReader in = platform::SeqReader::open(pfad);
    return LesenKarteikartensatz(in, Karteikartensatz{});
  }
  return {};
}

// Puts a card into a window's controls as a shown card has them: texts,
// list rows, the shown marks and the pictograms of the card's colour set.
// Lists first: a window's handlers may redraw marks and pictograms.
inline void Fuellen(Kartenfenster& f, const Karteikartensatz& s) {
  f.cmbSpieleart->setListIndex(s.intSpieleart);
  f.cmbSpielerzahl->setListIndex(s.intSpielerzahl);
  f.cmbMaterial->setText(s.strMaterial);
  f.txtTitel->setText(s.strTitel);
  f.txtNr->setText(s.strSpielnummer);
  f.txtSpielregel->setText(s.strSpielregel);
  const bool farbig = s.vHintergrund.toBool();
  f.chkHintergrund->setValue(farbig ? 1 : 0);
  const int satz = farbig ? s.intSpieleart : 0;
  f.imgForm1->setPixmap(Kartenfenster::imglstForm(satz, s.intForm1 + 1));
  f.imgForm2->setPixmap(Kartenfenster::imglstForm(satz, s.intForm2 + 1));
  f.imgOrt1->setPixmap(Kartenfenster::imglstOrt(satz, s.intOrt1 + 1));
  f.imgOrt2->setPixmap(Kartenfenster::imglstOrt(satz, s.intOrt2 + 1));
  f.imgWann1->setPixmap(Kartenfenster::imglstWann(satz, s.intWann1 + 1));
  f.imgWann2->setPixmap(Kartenfenster::imglstWann(satz, s.intWann2 + 1));
  f.imgCharacter1->setPixmap(Kartenfenster::imglstCharacter(satz, s.intCharacter1 + 1));
  f.imgCharacter2->setPixmap(Kartenfenster::imglstCharacter(satz, s.intCharacter2 + 1));
  auto zeigen = [](QLabel* l, bool an) { an ? l->show() : l->hide(); };
  for (int k = 1; k <= 8; ++k) zeigen(f.picGpKat[k], s.arrGruKat[size_t(k)] == 1);
  for (int k = 1; k <= 15; ++k) zeigen(f.picMatKat[k], s.arrMatKat[size_t(k)] == 1);
  for (int k = 1; k <= 7; ++k) zeigen(f.picSpieleart[k], k == s.intSpieleart);
  for (int g = 1; g <= 4; ++g) {
    zeigen(f.picBeteiligungHell[g], s.arrBeteiligung[size_t(2 * g - 1)] != 0);
    zeigen(f.picBeteiligung[g], s.arrBeteiligung[size_t(2 * g)] != 0);
    zeigen(f.picAnzahlHell[g], s.arrAnzahl[size_t(2 * g - 1)] != 0);
    zeigen(f.picAnzahl[g], s.arrAnzahl[size_t(2 * g)] != 0);
  }
  for (int k = 1; k <= 2; ++k) zeigen(f.picSpezial[k], s.arrSpezial[size_t(k)] != 0);
}

// The program's printer writing a PDF file for the time of a test.
struct Pdfdrucker {
  QPrinter& drucker = platform::programPrinter();
  QPrinter::OutputFormat format = drucker.outputFormat();
  QString datei = drucker.outputFileName();
  QPageSize seite = drucker.pageLayout().pageSize();
  explicit Pdfdrucker(const QString& pfad) {
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(pfad);
  }
  ~Pdfdrucker() {
    drucker.setOutputFormat(format);
    drucker.setOutputFileName(datei);
    drucker.setPageSize(seite);
  }
};

inline bool Nah(double a, double b, double toleranz = 1e-3) { return std::abs(a - b) <= toleranz; }
inline bool Nah(const QPointF& a, const QPointF& b, double toleranz = 1e-3) {
  return Nah(a.x(), b.x(), toleranz) && Nah(a.y(), b.y(), toleranz);
}

// The card printing's shared values as a fresh program has them, a
// recording printer in place of the real one, and no windows.
struct Druckfixture : ::testing::Test {
  void SetUp() override {
    platform::WindowRegistry::instance().reset();
    Karte = {};
    arrSpieleartFenster = {};
    blnGeaendert = blnNeuAnlage = blnLaden = false;
    sngAusgabegroesse = 1.0f;
    sngAusgabefaktor = 1.0f;
    sngLinks = sngOben = 0;
    strPosition.clear();
    sngBlattBreite = sngBlattHoehe = 0;
    intRot = intGruen = intBlau = 0;
    intBlattende = 2;
    intAbstand = 0;
  }
  void TearDown() override { platform::WindowRegistry::instance().reset(); }

  QList<platform::PrintOp> linien() const { return drucker.ops(platform::PrintOp::Line); }
  QList<platform::PrintOp> texte() const { return drucker.ops(platform::PrintOp::Text); }
  QList<platform::PrintOp> bilder() const { return drucker.ops(platform::PrintOp::Picture); }
  QList<platform::PrintOp> flaechen() const { return drucker.ops(platform::PrintOp::Box); }
  // The recorded text op with this text (the first one).
  platform::PrintOp text(const QString& t) const {
    for (const auto& op : texte())
      if (op.text == t) return op;
    ADD_FAILURE() << "no text " << t.toStdString();
    return {};
  }

  platform::RecordingPrinter drucker;
};
