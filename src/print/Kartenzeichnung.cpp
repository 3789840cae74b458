// The filled card: background, frame and grid, marks, pictograms, the
// texts of the title row and the labelled rows, and the word-wrapped rule
// text.
#include "card/Karteikartensatz.h"
#include "card/Kartenfenster.h"
#include "card/Kartenzustand.h"
#include "card/Spieleartfarben.h"
#include "card/frmKarteikarte.h"
#include "platform/job.h"
#include "platform/printsurface.h"
#include "platform/registry.h"
#include "platform/vberror.h"
#include "print/Druckroutinen.h"
#include "print/Karteikartendruck.h"
#include "print/Kartenmasse.h"
#include "print/Kartenraster.h"
#include "shared/Variablen.h"

#include <QLabel>
#include <QStringList>

using namespace platform;

namespace {

// Element k of a mark array; nullptr when the window lacks it.
const QLabel* Element(const QVector<QLabel*>& feld, int k) { return k >= 0 && k < feld.size() ? feld[k] : nullptr; }

bool Gezeigt(const QLabel* w) { return w && !w->isHidden(); }

template <class T>
T* Pruefen(T* steuerelement) {
  if (!steuerelement) raiseError(err::ObjectRequired);
  return steuerelement;
}

// A line of the card: solid and black.
void Linie(ResumeNext& weiter, int breite, double x1, double y1, double x2, double y2) {
  weiter([&] { ZeichnenLinie(Printer(), breite, 0, float(x1), float(y1), float(x2), float(y2), 0, 0, 0); });
}

// Three parallel lines 0.1 mm apart make a heavier border out of thin ones.
constexpr double kDreifach[] = {-0.1, 0.0, 0.1};

void Senkrecht3(ResumeNext& weiter, int breite, double x, double y1, double y2) {
  for (double d : kDreifach) Linie(weiter, breite, x + d, y1, x + d, y2);
}
void Waagrecht3(ResumeNext& weiter, int breite, double y, double x1, double x2) {
  for (double d : kDreifach) Linie(weiter, breite, x1, y + d, x2, y + d);
}

void Marke(ResumeNext& weiter, const QVector<QLabel*>& feld, int k, double x, double y, double b, double h) {
  weiter([&] {
    const QLabel* bild = Element(feld, k);
    if (Gezeigt(bild)) DruckenBild(bild, float(x), float(y), float(b), float(h));
  });
}

// Whether the designer's lamination box is ticked; a designer that is not
// open has no ticked box.
bool Laminieren() {
  const frmKarteikarte* designer = FormIfLoaded<frmKarteikarte>();
  return designer && designer->chkLaminieren && designer->chkLaminieren->value() == 1;
}

// The bold keywords and the keywords that tighten the spacing after a
// paragraph; compared exactly, anywhere in the line.
const QStringList& Fettwoerter() {
  static const QStringList w = {"Abwandlung:", "Hinweis:",  "Variation", "Beispiel:",
                                "Darstellung:", "Wertung:", "Ausnahme:"};
  return w;
}
const QStringList& Abstandwoerter() {
  static const QStringList w = {"Abwandlung:", "Hinweis:",  "Variation:", "Beispiel:",
                                "Darstellung:", "Wertung:", "Ausnahme:"};
  return w;
}
bool Enthaelt(const QString& zeile, const QStringList& woerter) {
  for (const QString& w : woerter)
    if (zeile.contains(w)) return true;
  return false;
}

QString OhneRandleerzeichen(const QString& text) {
  qsizetype a = 0, e = text.size();
  while (a < e && text[a] == QLatin1Char(' ')) ++a;
  while (e > a && text[e - 1] == QLatin1Char(' ')) --e;
  return text.mid(a, e - a);
}

const QString kZeilenende = QStringLiteral("\r\n");

// Whether a box of the card holds an entry: not empty and not the prompt
// that stands in a box with nothing entered.
bool Angabe(const char* name, const QString& text) {
  for (const Pflichtfeld& feld : Pflichtfelder())
    if (qstrcmp(feld.name, name) == 0) return !FehltAngabe(feld, text);
  return !text.isEmpty();
}

// Title, labelled rows and number.
void DruckenKartentexte(ResumeNext& weiter, const Kartenfenster& frm, const Kartenmasse& m, double X, double Y,
                        double s) {
  PrintSurface& drucker = Printer();
  double textbreite = 0;
  weiter([&] { SetzenTitelschrift(); });
  weiter([&] { textbreite = drucker.textWidth(Pruefen(frm.txtTitel)->text()); });
  // Title, number and the two row values print from the window's own
  // boxes, so that every card of a sheet shows its own texts; a box with
  // nothing entered prints nothing.
  weiter([&] {
    const QString titel = Pruefen(frm.txtTitel)->text();
    if (!Angabe("txtTitel", titel)) return;
    DruckenText(drucker, QString(), titel,
                float((double(m.sngKategorieLinks) + m.sngTextRechts) / 2 - textbreite / 2),
                float(Y + m.sngHoeheKopf + 3 * s), 0, 0, 127);
  });

  weiter([&] { SetzenRegelschrift(frm); });
  const double links = X + m.sngRandspalte;
  const double doppelpunkt = X + m.sngRandspalte + 18 * s;
  const double ySpieler = Y + m.sngHoeheKopf + m.sngHoeheTitel + 3.5 * s;
  const double yMaterial = Y + m.sngHoeheKopf + m.sngHoeheTitel + m.sngHoeheSpieler + 3.5 * s;
  const double yRegel = Y + m.sngHoeheKopf + m.sngHoeheTitel + m.sngHoeheSpieler + m.sngHoeheMaterial + 3.5 * s;
  auto schwarz = [&](const QString& text, double x, double y) {
    weiter([&] { DruckenText(drucker, QString(), text, float(x), float(y), 0, 0, 0); });
  };
  auto wert = [&](platform::VbComboBox* box, const char* name, double y) {
    weiter([&] {
      const QString text = Pruefen(box)->text();
      if (Angabe(name, text)) DruckenText(drucker, QString(), text, m.sngSymbolspalteLinks, float(y), 0, 0, 0);
    });
  };
  schwarz(QStringLiteral("Spieler"), links, ySpieler);
  schwarz(QStringLiteral(":"), doppelpunkt, ySpieler);
  wert(frm.cmbSpielerzahl, "cmbSpielerzahl", ySpieler);
  schwarz(QStringLiteral("Material"), links, yMaterial);
  schwarz(QStringLiteral(":"), doppelpunkt, yMaterial);
  wert(frm.cmbMaterial, "cmbMaterial", yMaterial);
  schwarz(QStringLiteral("Spielregel"), links, yRegel);
  schwarz(QStringLiteral(":"), doppelpunkt, yRegel);

  weiter([&] { SetzenRegelschrift(frm); });
  weiter([&] { textbreite = drucker.textWidth(Pruefen(frm.txtNr)->text()); });
  weiter([&] {
    const QString nummer = Pruefen(frm.txtNr)->text();
    if (nummer.isEmpty()) return;
    DruckenText(drucker, QString(), nummer, float(m.sngTextRechts - textbreite), float(yRegel), 127, 0, 0);
  });
}

// The rule text, word-wrapped into the text column below the grid. A
// paragraph's last line prints bold when it holds a bold keyword; the
// next paragraph then moves up by 4 s after a spacing keyword, else 3 s.
void DruckenRegeltext(ResumeNext& weiter, const Kartenfenster& frm, const Kartenmasse& m, double Y, double s) {
  PrintSurface& drucker = Printer();
  const double zeilenbreite = double(m.sngTextRechts) - m.sngKategorieLinks;
  QString text;
  weiter([&] {
    text = Pruefen(frm.txtSpielregel)->text();
    vRegeltext = text + kZeilenende;
  });
  weiter([&] {
    if (vRegeltext.size() > 900) drucker.setFontSize(8);
  });
  weiter([&] {
    drucker.setCurrentY(Y + m.sngHoeheKopf + m.sngHoeheTitel + m.sngHoeheSpieler + m.sngHoeheMaterial + 9 * s);
  });
  weiter([&] { drucker.setForeColor(Qt::black); });
  if (text.isEmpty()) return;

  auto drucken = [&](const QString& zeile) {
    weiter([&] {
      drucker.setCurrentX(m.sngKategorieLinks);
      drucker.print(zeile);
    });
  };

  QString zeile;
  qsizetype zeilenanfang = 1;  // position of the line's first character
  qsizetype letztesLeer = 0;   // position of the last blank appended
  for (qsizetype p = 1; p <= vRegeltext.size(); ++p) {
    weiter([&] { drucker.setFontBold(false); });
    const QChar zeichen = vRegeltext[p - 1];
    zeile += zeichen;
    if (zeichen == QLatin1Char(' ')) letztesLeer = p;
    double laenge = 0;
    weiter([&] { laenge = drucker.textWidth(zeile); });
    if (laenge > zeilenbreite) {
      if (letztesLeer >= zeilenanfang) {
        // Wrap after the last blank; what follows it is read again.
        zeile.truncate(zeile.size() - (p - letztesLeer));
        p = letztesLeer;
      } else if (zeile.size() > 1) {
        // A run without a blank wider than the column: break it before
        // the character that made it too wide.
        zeile.chop(1);
        --p;
      }
      drucken(zeile);
      zeile.clear();
      zeilenanfang = p + 1;
    }
    if (OhneRandleerzeichen(zeile) == kZeilenende) {
      drucken(zeile);
      zeile.clear();
      zeilenanfang = p + 1;
    } else if (zeile.endsWith(kZeilenende)) {
      weiter([&] { drucker.setFontBold(Enthaelt(zeile, Fettwoerter())); });
      drucken(zeile);
      const double hoch = Enthaelt(zeile, Abstandwoerter()) ? 4 * s : 3 * s;
      weiter([&] { drucker.setCurrentY(drucker.currentY() - hoch); });
      zeile.clear();
      zeilenanfang = p + 1;
    }
  }
}

}  // namespace

bool SetzenDruckfarbe(Integer art) {
  const Spieleartfarbe* farben = Spieleartfarben(art);
  if (!farben || !farben->druck) return false;
  intRot = static_cast<Integer>(farben->druck->red());
  intGruen = static_cast<Integer>(farben->druck->green());
  intBlau = static_cast<Integer>(farben->druck->blue());
  return true;
}

void ZeichnenKartenraster(const Kartenmasse& m, float X, const Kartenfenster* frm) {
  ResumeNext weiter;
  const double Y = m.sngKarteOben, W = m.sngKartenbreite, H = m.sngKartenhoehe, E = m.sngEckmarke;
  const double M = m.sngMarkengroesse;
  const int duenn = intLinieDuenn, normal = intLinieNormal, dick = intLinieDick;

  // Corner marks: two arms at each corner, along the card's edges.
  Linie(weiter, duenn, X, Y, X + E, Y);
  Linie(weiter, duenn, X, Y, X, Y + E);
  Linie(weiter, duenn, X + W, Y, X + W - E, Y);
  Linie(weiter, duenn, X + W, Y, X + W, Y + E);
  Linie(weiter, duenn, X, Y + H, X + E, Y + H);
  Linie(weiter, duenn, X, Y + H, X, Y + H - E);
  Linie(weiter, duenn, X + W, Y + H, X + W - E, Y + H);
  Linie(weiter, duenn, X + W, Y + H, X + W, Y + H - E);

  // Category block: its left border starts just below the card's edge.
  Senkrecht3(weiter, normal, m.sngKategorieLinks, Y + 0.05, Y + M);
  for (int i = 1; i <= 7; ++i) {
    const double x = m.sngKategorieLinks + i * double(m.sngKategorieZelle);
    Linie(weiter, normal, x, Y, x, Y + M);
  }
  Senkrecht3(weiter, normal, m.sngKategorieRechts, Y, Y + M);
  if (frm)
    for (int i = 1; i <= 8; ++i)
      Marke(weiter, frm->picGpKat, i, m.sngKategorieLinks + (i - 1) * double(m.sngKategorieZelle), Y,
            m.sngKategorieZelle, M);

  // Material block.
  Senkrecht3(weiter, normal, m.sngMaterialLinks, Y, Y + M);
  for (int i = 1; i <= 14; ++i) {
    const double x = m.sngMaterialLinks + i * double(m.sngMaterialZelle);
    Linie(weiter, normal, x, Y, x, Y + M);
  }
  Senkrecht3(weiter, normal, m.sngMaterialRechts, Y, Y + M);
  if (frm)
    for (int i = 1; i <= 15; ++i)
      Marke(weiter, frm->picMatKat, i, m.sngMaterialLinks + (i - 1) * double(m.sngMaterialZelle), Y,
            m.sngMaterialZelle, M);

  // Game-type cell: each shown mark fills it in its own colour.
  Senkrecht3(weiter, normal, m.sngSpielartLinks, Y, Y + M);
  Senkrecht3(weiter, normal, m.sngTextRechts, Y, Y + M);
  if (frm)
    for (int i = 1; i <= 7; ++i)
      weiter([&] {
        const QLabel* marke = Element(frm->picSpieleart, i);
        if (!Gezeigt(marke)) return;
        Printer().filledBox(m.sngSpielartLinks, Y, double(m.sngSpielartLinks) + m.sngSpielartBreite, Y + M,
                            Hintergrundfarbe(marke));
      });

  // Right mark column: 12 rows; triples frame the three groups and the two
  // empty rows between them.
  const double links = m.sngMarkenspalteLinks, oben = m.sngMarkenspalteOben, zeile = m.sngMarkenzeile;
  for (int k : {0, 4, 5, 9, 10}) Waagrecht3(weiter, normal, oben + k * zeile, links, links + M);
  Waagrecht3(weiter, normal, m.sngMarkenspalteUnten, links, links + M);
  for (int i = 1; i <= 11; ++i) Linie(weiter, normal, links, oben + i * zeile, links + M, oben + i * zeile);
  if (frm) {
    // The conditional mark of a group shares the cell of the full one and
    // is painted second.
    for (int i = 1; i <= 4; ++i) Marke(weiter, frm->picBeteiligung, i, links, oben + (i - 1) * zeile, M, zeile);
    for (int i = 1; i <= 4; ++i) Marke(weiter, frm->picBeteiligungHell, i, links, oben + (i - 1) * zeile, M, zeile);
    for (int i = 1; i <= 4; ++i) Marke(weiter, frm->picAnzahl, i, links, oben + (i + 4) * zeile, M, zeile);
    for (int i = 1; i <= 4; ++i) Marke(weiter, frm->picAnzahlHell, i, links, oben + (i + 4) * zeile, M, zeile);
    for (int i = 1; i <= 2; ++i) Marke(weiter, frm->picSpezial, i, links, oben + (i + 9) * zeile, M, zeile);
  }

  // Title box and row rules.
  const double textLinks = X + m.sngRandspalte;
  Linie(weiter, dick, textLinks, m.sngObenTitel, m.sngTextRechts, m.sngObenTitel);
  Linie(weiter, dick, textLinks, m.sngObenSpieler, m.sngTextRechts, m.sngObenSpieler);
  Linie(weiter, dick, m.sngSymbolspalteLinks, Y + m.sngHoeheKopf, m.sngSymbolspalteLinks,
        Y + m.sngHoeheKopf + m.sngHoeheTitel);
  Linie(weiter, dick, m.sngSymbolspalteRechts, Y + m.sngHoeheKopf, m.sngSymbolspalteRechts,
        Y + m.sngHoeheKopf + m.sngHoeheTitel);
  const double ySpieler = Y + m.sngHoeheKopf + m.sngHoeheTitel + m.sngHoeheSpieler;
  Linie(weiter, dick, textLinks, ySpieler, m.sngTextRechts, ySpieler);
  const double yMaterial = ySpieler + m.sngHoeheMaterial;
  Linie(weiter, dick, textLinks, yMaterial, m.sngTextRechts, yMaterial);
}

void ZeichnenKarteikarte(Kartenfenster& frm, float oben, float links, Integer intSpieleart, Integer intRand) {
  ResumeNext weiter;
  PrintSurface& drucker = Printer();

  sngOben = oben;
  sngLinks = links;
  weiter([&] {
    if (Laminieren()) BerechnenKartenmasseLaminiert(frm.lblGroesse);
    else BerechnenKartenmasse(frm.lblGroesse);
  });
  // The label may be missing; the layout is computed all the same.
  const Kartenmasse m = Masse;
  weiter([] { SetzenSchriftgroessen(); });
  doEvents();
  weiter([&] { drucker.setScaleMode(ScaleMillimeters); });

  const double X = sngLinks, Y = m.sngKarteOben, W = m.sngKartenbreite, H = m.sngKartenhoehe;
  const double s = sngAusgabefaktor;

  // Colour: a game type's print colour; a card without game type has none.
  bool farbig = true;
  if (intSpieleart == 0) {
    intRot = intGruen = intBlau = 255;
    farbig = false;
  } else {
    SetzenDruckfarbe(intSpieleart);
  }

  // Background, reaching (1 - intRand) mm beyond the card.
  weiter([&] {
    if (!farbig || Pruefen(frm.chkHintergrund)->value() != 1) return;
    const double rand = 1 - intRand;
    drucker.filledBox(X - rand, Y - rand, X + W + rand, Y + H + rand, QColor(intRot, intGruen, intBlau));
  });

  ZeichnenKartenraster(m, sngLinks, &frm);

  // The eight pictograms, shown or not.
  const double kopf = Y + m.sngHoeheKopf + 2.5 * s;
  const double spieler = Y + m.sngHoeheKopf + m.sngHoeheTitel + 2.5 * s;
  const double material = Y + m.sngHoeheKopf + m.sngHoeheTitel + m.sngHoeheSpieler + 2.5 * s;
  const double rechts = m.sngTextRechts;
  const struct {
    QLabel* bild;
    double x, y, seite;
  } piktogramme[] = {
      {frm.imgForm1, X + m.sngRandspalte + 1, kopf, 8 * s},
      {frm.imgForm2, X + m.sngRandspalte + 12 * s, kopf, 8 * s},
      {frm.imgOrt1, rechts - 9 * s, kopf, 8 * s},
      {frm.imgOrt2, rechts - 20 * s, kopf, 8 * s},
      {frm.imgWann1, rechts - 8 * s, spieler, 6 * s},
      {frm.imgWann2, rechts - 19 * s, spieler, 6 * s},
      {frm.imgCharacter1, rechts - 8 * s, material, 6 * s},
      {frm.imgCharacter2, rechts - 19 * s, material, 6 * s},
  };
  for (const auto& p : piktogramme)
    weiter([&] { DruckenBild(Pruefen(p.bild), float(p.x), float(p.y), float(p.seite), float(p.seite)); });

  DruckenKartentexte(weiter, frm, m, X, Y, s);
  DruckenRegeltext(weiter, frm, m, Y, s);
  weiter([&] { SetzenRegelschrift(frm); });

  if (intBlattende == 2) weiter([&] { drucker.endDoc(); });
  doEvents();
}
