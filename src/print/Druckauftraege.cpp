// The print jobs: where the cards land on the sheet, and the one sheet a
// job prints.
#include "card/Karteikarte.h"
#include "card/Karteikartensatz.h"
#include "card/Kartenfenster.h"
#include "card/Kartenzustand.h"
#include "card/frmKarteikarte.h"
#include "frame/Global.h"
#include "frame/Meldung.h"
#include "platform/job.h"
#include "platform/printsurface.h"
#include "platform/registry.h"
#include "platform/vberror.h"
#include "print/Karteikartendruck.h"
#include "print/Kartenmasse.h"
#include "shared/Variablen.h"

#include <QDir>
#include <QFileInfo>
#include <QPointF>
#include <QVector>
#include <algorithm>

using namespace platform;

namespace {

const QString kBlattgroesse = QStringLiteral("Blattgröße und Karteikartengröße passen evtl. nicht zusammen!");
const QString kAbbrechen = QStringLiteral("Dann brich ab - ich kontrolliere das noch mal");

bool Laminieren() {
  const frmKarteikarte* designer = FormIfLoaded<frmKarteikarte>();
  return designer && designer->chkLaminieren && designer->chkLaminieren->value() == 1;
}

// The card's width and height as its drawing will lay it out: every card
// of a sheet is placed with the size it is drawn in.
QSizeF Kartengroesse(bool laminiert) {
  const Kartenmasse m = Kartenlayout(0, 0, sngAusgabefaktor, laminiert);
  return QSizeF(m.sngKartenbreite, m.sngKartenhoehe);
}

// The game type of the designer's own card (0 to 7).
Integer SpieleartDesigner(const Kartenfenster& frm) {
  const int zeile = frm.cmbSpieleart ? frm.cmbSpieleart->listIndex() : 0;
  return Integer(std::clamp(zeile, 0, 7));
}

// The paper of the sheet chosen: A4 for a sheet of 210 x 297 mm, A3 for
// 297 x 420, in portrait.
void SetzenPapier() {
  if (sngBlattBreite <= 0 || sngBlattHoehe <= 0) return;
  Printer().setPaperSize(
      QSizeF(std::min(sngBlattBreite, sngBlattHoehe), std::max(sngBlattBreite, sngBlattHoehe)));
}

// The notice of a print that went into a file: the file's name and its
// folder (shortened in its middle when long), so that the user finds it.
QString Druckdateitext(const QString& datei) {
  const QFileInfo info(datei);
  QString ordner = QDir::toNativeSeparators(info.absolutePath());
  double breite = 48;
  return QStringLiteral("Gedruckt! Das Blatt steht in der PDF-Datei\r\n»%1«\r\nim Ordner\r\n%2")
      .arg(info.fileName(), KuerzenText(ordner, breite, 1));
}

// A print job from start to end: one at a time; a document a failed job
// left open is ended, and a printer failure is reported, a print into a
// file named. The user's input waits until the job has ended.
class Auftrag {
 public:
  Auftrag() : frei_(!laeuft()) {
    if (!frei_) return;
    laeuft() = true;
    Printer().takeFailure();
    Printer().takeWrittenFile();
  }
  ~Auftrag() {
    if (!frei_) return;
    tryRun([] {
      if (Printer().documentOpen()) Printer().endDoc();
    });
    const QString fehler = Printer().takeFailure();
    const QString datei = Printer().takeWrittenFile();
    laeuft() = false;
    if (!fehler.isEmpty())
      ZeigenMeldung(0, 3, QStringLiteral("Die Tumbolinkarte ist nicht gedruckt worden.\r\n") + fehler, 482,
                    QStringLiteral("Schade"));
    else if (!datei.isEmpty())
      ZeigenMeldung(0, 8, Druckdateitext(datei), 483, QStringLiteral("Alles klar!"));
  }
  explicit operator bool() const { return frei_; }

 private:
  static bool& laeuft() {
    static bool wert = false;
    return wert;
  }
  const Job job_;
  bool frei_;
};

// A window cards are drawn from. Before each card it must still be there:
// a window closed meanwhile ends the job, nothing is drawn from it.
class Druckfenster {
 public:
  explicit Druckfenster(Kartenfenster* fenster)
      : fenster_(fenster), geladen_(fenster && WindowRegistry::instance().contains(fenster)) {
    if (!fenster) raiseError(err::ObjectRequired);
  }
  Kartenfenster& offen() const {
    if (!fenster_ || (geladen_ && !WindowRegistry::instance().contains(fenster_))) raiseError(err::ObjectRequired);
    return *fenster_;
  }

 private:
  QPointer<Kartenfenster> fenster_;
  bool geladen_;
};

// Draws the cards of the window at the origins in turn; the last one ends
// the sheet.
template <class Zeichnen>
void ZeichnenBlatt(const QVector<QPointF>& ursprung, const Druckfenster& fenster, Zeichnen zeichnen) {
  intBlattende = ursprung.size() > 1 ? 1 : 2;
  for (int i = 0; i < ursprung.size(); ++i) {
    if (i == ursprung.size() - 1) intBlattende = 2;
    zeichnen(fenster.offen(), float(ursprung[i].y()), float(ursprung[i].x()));
  }
}

}  // namespace

namespace Karteikartendruck {

void DruckenKarteikarteAuftrag(Integer intArt, Kartenfenster& frm) {
  const bool gefuellt = intArt == 1;
  if (strPosition.isEmpty()) {
    ZeigenMeldung(0, 0, QStringLiteral("An welcher Stelle auf dem Blatt soll ich drucken?"), 117,
                  QStringLiteral("Wähle ich sofort aus!"));
    return;
  }
  if (gefuellt) {
    MarkierenFehlendeAngaben(frm);
    if (intFehlendeAngaben > 0 &&
        !FragenBisJaOderNein(0, QStringLiteral("Tumbolinkarte drucken"),
                             QStringLiteral("Mir fehlen ca. %1 Angaben!\r\n(Siehe rot markierte Felder.)\r\n\r\n"
                                            "Soll ich die Tumbolinkarte trotzdem drucken?")
                                 .arg(intFehlendeAngaben),
                             11, QString()))
      return;
  }
  if (!frm.chkAbstand) raiseError(err::ObjectRequired);
  intAbstand = toInteger(2.0 * frm.chkAbstand->value());

  const double SW = sngBlattBreite, SH = sngBlattHoehe, a = intAbstand;
  const QSizeF karte = Kartengroesse(gefuellt && Laminieren());
  const double w = karte.width(), h = karte.height();
  const double mitte = SW / 2 - w / 2;
  const bool quer = strPosition == QLatin1String("MitteQuer") || strPosition == QLatin1String("vier");

  QVector<QPointF> ursprung;  // (x, y) of each card, in drawing order
  if (strPosition == QLatin1String("oben")) {
    ursprung = {{mitte, SH / 2 - h - 5}};
  } else if (strPosition == QLatin1String("beide")) {
    if (gefuellt) {
      ursprung = {{mitte, SH / 2 - h - a}, {mitte, SH / 2 + a}};
    } else {
      if (blnA5)
        ZeigenMeldung(0, 3, kBlattgroesse, 32, QStringLiteral("Drucke trotzdem weiter"));
      if (blnA5 && blnA4Hoch) ursprung = {{mitte, SH / 2 - h}, {mitte, SH / 2}};
      else ursprung = {{mitte, SH / 2 - h - 10}, {mitte, SH / 2 + 20}};
    }
  } else if (strPosition == QLatin1String("Mitte")) {
    ursprung = {{mitte, SH / 2 - h / 2}};
  } else if (strPosition == QLatin1String("MitteQuer")) {
    ursprung = {{mitte, SH / 2 - h / 2 + (gefuellt ? 0 : 15)}};
  } else if (strPosition == QLatin1String("vier")) {
    if (SW / 2 - a - w < 0) {
      ZeigenMeldung(0, 3, kBlattgroesse, 33, kAbbrechen);
      return;
    }
    if (gefuellt)
      ursprung = {{SW / 2 + a, SH / 2 - h - a}, {SW / 2 - a - w, SH / 2 - h - a}, {SW / 2 + a, SH / 2 + a},
                  {SW / 2 - w - a, SH / 2 + a}};
    else
      ursprung = {{SW / 2, SH / 2 - h}, {SW / 2 - w, SH / 2 - h}, {SW / 2, SH / 2}, {SW / 2 - w, SH / 2}};
  } else if (strPosition == QLatin1String("unten")) {
    ursprung = {{mitte, SH / 2 + 5}};
  } else {
    return;
  }

  Printer().setOrientation(quer ? OrientationLandscape : OrientationPortrait);
  SetzenPapier();
  const Integer art = SpieleartDesigner(frm);
  const Druckfenster fenster(&frm);
  if (gefuellt)
    ZeichnenBlatt(ursprung, fenster, [&](Kartenfenster& f, float y, float x) { ZeichnenKarteikarte(f, y, x, art, 0); });
  else
    ZeichnenBlatt(ursprung, fenster, [&](Kartenfenster&, float y, float x) { ZeichnenSpielentwurf(y, x); });
}

void DruckenVierKarteikartenAuftrag(const std::array<Kartenfenster*, 4>& karten) {
  const std::array<Druckfenster, 4> fenster = {Druckfenster(karten[0]), Druckfenster(karten[1]),
                                                Druckfenster(karten[2]), Druckfenster(karten[3])};
  // Window 1's sheet options: A4 portrait and then A4 landscape, so that
  // the landscape handler runs whatever was chosen before; it sets the
  // sheet, the output size and the card scale.
  Kartenfenster& eins = fenster[0].offen();
  if (!eins.optA4Hoch || !eins.optA4Quer) raiseError(err::ObjectRequired);
  eins.optA4Hoch->setValue(true);
  eins.optA4Quer->setValue(true);

  Printer().setOrientation(OrientationLandscape);
  intBlattende = 1;
  const double SW = sngBlattBreite, SH = sngBlattHoehe;
  const QSizeF karte = Kartengroesse(Laminieren());
  const double w = karte.width(), h = karte.height();
  if (SW / 2 - w < 0) {
    ZeigenMeldung(0, 3, kBlattgroesse, 31, kAbbrechen);
    return;
  }
  SetzenPapier();
  // Window 1 top left, 2 top right, 3 bottom left, 4 bottom right, meeting
  // at the sheet's centre; each background covers its card exactly.
  const QVector<QPointF> ursprung = {{SW / 2 - w, SH / 2 - h}, {SW / 2, SH / 2 - h}, {SW / 2 - w, SH / 2}, {SW / 2, SH / 2}};
  for (int k = 0; k < 4; ++k) {
    if (k == 3) intBlattende = 2;
    ZeichnenKarteikarte(fenster[size_t(k)].offen(), float(ursprung[k].y()), float(ursprung[k].x()),
                        arrSpieleartFenster[k + 1], 1);
  }
}

void DruckenKarteikarte(Integer& intArt, QWidget& frm) {
  Auftrag auftrag;
  if (!auftrag) return;
  if (tryRun([&] {
        auto* karte = dynamic_cast<Kartenfenster*>(&frm);
        if (!karte) raiseError(err::ObjectRequired);
        // The window's own card and print format.
        const ImKartenfenster im(*karte);
        DruckenKarteikarteAuftrag(intArt, *karte);
      }))
    MeldenFehler(QStringLiteral("KARTEIKARTENDRUCK : DruckenKarteikarte"));
}

void DruckenVierKarteikarten() {
  Auftrag auftrag;
  if (!auftrag) return;
  if (tryRun([] {
        // The sheet, output size and card scale are window 1's.
        const ImKartenfenster im(1);
        std::array<Kartenfenster*, 4> fenster{};
        for (int k = 1; k <= 4; ++k) fenster[size_t(k - 1)] = &KartenfensterNr(k);
        DruckenVierKarteikartenAuftrag(fenster);
      }))
    MeldenFehler(QStringLiteral("KARTEIKARTENDRUCK : DruckenVierKarteikarten"));
}

}  // namespace Karteikartendruck
