// The manual maker: makes the two manuals of the program folder's "Hilfe"
// folder, "Tumbolinprogramm.pdf" and "Tumbolinlayout.pdf", from their HTML
// sources, as A4 PDF documents.
//
//   hilfe QUELLORDNER PROGRAMMORDNER
//
// QUELLORDNER holds "Tumbolinprogramm.html", "Tumbolinlayout.html" and the
// shared "stil.css". The pictures of the manuals are drawn by the program
// itself when the maker runs:
//   bild:designer             the designer window with a sample card, with
//                             numbered marks on its parts
//   bild:karte                that card as the printer gets it, with
//                             numbered marks on its parts
//   bild:entwurf              the blank draft card
//   bild:werkzeug/N           image N of the main toolbar
//   bild:piktogramm/GRUPPE/N  pictogram N of a group (Form, Ort, Wann,
//                             Character), plain set
//   bild:farbe/N              a patch of the print colour of game type N
//   bild:datei/PFAD           a picture file of the program folder
// Lists that the program itself knows are put in for these comments:
//   <!--liste:werkzeugleiste-->, <!--liste:kategorien-->,
//   <!--liste:material-->, <!--liste:spielearten-->,
//   <!--liste:piktogramme:GRUPPE-->
// The numbers of the marks on the two big pictures are those of the
// tables kDesignerteile and Kartenteile below; the manuals' texts explain
// them in the same order.

#include "card/Datei.h"
#include "card/Karteikarte.h"
#include "card/Kartenfenster.h"
#include "card/Piktogramme.h"
#include "card/frmKarteikarte.h"
#include "frame/Befehle.h"
#include "frame/Bilder.h"
#include "frame/Nachbarn.h"
#include "platform/modal.h"
#include "platform/paths.h"
#include "platform/printsurface.h"
#include "platform/vberror.h"
#include "print/Karteikartendruck.h"
#include "print/Kartenmasse.h"
#include "shared/Variablen.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QHash>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>
#include <cstdio>
#include <functional>

using namespace platform;

namespace {

// The build names the sample card, as one of the manuals' sources.
const QString kBeispielkarte = QStringLiteral(HILFE_BEISPIELKARTE);

void warnen(const QString& text) { std::fprintf(stderr, "hilfe: %s\n", qPrintable(text)); }

// --- Numbered marks on a picture ------------------------------------------------------

struct Marke {
  int nummer;
  QPointF ziel;   // what it points at, in pixels of the picture
  QPointF platz;  // where the number sits; equal to ziel for no leader line
};

void zeichnenMarken(QImage& bild, const QList<Marke>& marken, double radius) {
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor farbe(230, 90, 0);
  for (const Marke& m : marken) {
    if (m.ziel != m.platz) {
      p.setPen(QPen(farbe, radius / 5));
      p.drawLine(m.platz, m.ziel);
      p.setBrush(farbe);
      p.drawEllipse(m.ziel, radius / 4, radius / 4);
    }
  }
  QFont schrift(QStringLiteral("DejaVu Sans"));
  schrift.setBold(true);
  schrift.setPixelSize(qRound(radius * 1.15));
  p.setFont(schrift);
  for (const Marke& m : marken) {
    p.setPen(QPen(Qt::white, radius / 6));
    p.setBrush(farbe);
    p.drawEllipse(m.platz, radius, radius);
    p.setPen(Qt::white);
    p.drawText(QRectF(m.platz.x() - radius, m.platz.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter,
               QString::number(m.nummer));
  }
}

// --- The designer with a sample card -----------------------------------------------------

frmKarteikarte* designerMitBeispiel() {
  static frmKarteikarte* designer = nullptr;
  if (designer) return designer;
  designer = qobject_cast<frmKarteikarte*>(&Formular(QStringLiteral("frmKarteikarte")));
  if (!designer) return nullptr;
  strDateiname = kBeispielkarte;
  Integer fenster = 0;
  if (const int fehler = tryRun([&] { OeffnenKarteikarte(fenster); }))
    warnen(QStringLiteral("Beispielkarte nicht gelesen (Fehler %1)").arg(fehler));
  designer->show();
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  return designer;
}

// The parts of the designer window that the program manual explains, in
// the order of its list.
const char* const kDesignerteile[] = {
    "cmbGruKat",      "cmbMatKat",         "cmbSpieleart",      "txtTitel",       "cmbSpielerzahl",
    "cmbMaterial",    "txtSpielregel",     "txtNr",             "cmbForm1",       "cmbOrt1",
    "cmbWann1",       "cmbCharacter1",     "cmbBeteiligung",    "cmbAnzahl",      "cmbSpezial",
    "fraKarteiFormat", "fraKarteikartengroesse", "fraFormat",   "fraAusdrucke",   "chkHintergrund",
    "cmdLeeren",      "cmdAbbrechen",      "cmdListe",          "cmdBreit",
};

QImage designerbild() {
  frmKarteikarte* designer = designerMitBeispiel();
  if (!designer) return {};
  const double faktor = 2;
  QImage bild = designer->grab().toImage();
  bild = bild.scaled(bild.size() * faktor, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QList<Marke> marken;
  int nummer = 0;
  for (const char* name : kDesignerteile) {
    ++nummer;
    auto* teil = designer->findChild<QWidget*>(QString::fromLatin1(name));
    if (!teil || !teil->isVisibleTo(designer)) {
      warnen(QStringLiteral("Designer ohne sichtbares %1").arg(QLatin1String(name)));
      continue;
    }
    const QPointF ecke = QPointF(teil->mapTo(designer, QPoint(0, 0))) * faktor;
    marken.append({nummer, ecke + QPointF(2, 2), ecke + QPointF(2, 2)});
  }
  zeichnenMarken(bild, marken, 13);
  return bild;
}

// --- Printed cards -----------------------------------------------------------------------

// Paints what a recording printer kept onto a picture: the part of the
// page between the corners in millimetres, at so many pixels a millimetre.
QImage nachzeichnen(const RecordingPrinter& drucker, const QHash<qint64, QPixmap>& bilder, const QRectF& bereich,
                    double k) {
  QImage bild((bereich.size() * k).toSize(), QImage::Format_ARGB32_Premultiplied);
  bild.fill(Qt::white);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  auto px = [&](const QPointF& mm) { return (mm - bereich.topLeft()) * k; };
  const double punktMm = 25.4 / drucker.dotsPerInch();
  for (const PrintOp& op : drucker.ops()) {
    switch (op.kind) {
      case PrintOp::Line: {
        // At least a pixel wide, so that the thin writing lines show.
        QPen stift(op.color, std::max(1.0, std::max(1, op.width) * punktMm * k));
        if (op.style == StyleDot) stift.setStyle(Qt::DotLine);
        if (op.style == StyleDash) stift.setStyle(Qt::DashLine);
        p.setPen(stift);
        p.drawLine(px(op.p1), px(op.p2));
        break;
      }
      case PrintOp::Box: p.fillRect(QRectF(px(op.p1), px(op.p2)).normalized(), op.color); break;
      case PrintOp::Text: {
        QFont schrift(op.fontName);
        schrift.setPixelSize(std::max(1, qRound(op.fontSize * 25.4 / 72.0 * k)));
        schrift.setBold(op.bold);
        schrift.setItalic(op.italic);
        p.setFont(schrift);
        p.setPen(op.color);
        QString text = op.text;
        text.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        p.drawText(px(op.p1) + QPointF(0, QFontMetricsF(schrift).ascent()), text);
        break;
      }
      case PrintOp::Picture: {
        const QPixmap pix = bilder.value(op.picture);
        if (!pix.isNull()) p.drawPixmap(QRectF(px(op.p1), px(op.p2)), pix, pix.rect());
        break;
      }
      case PrintOp::EndDoc: break;
    }
  }
  return bild;
}

// Prints the designer's card (intArt 1) or a blank draft card (0) onto a
// recording printer; returns the card's picture and the layout it used.
QImage druckbild(Integer intArt, double k, const QMarginsF& rand, Kartenmasse& masse) {
  frmKarteikarte* designer = designerMitBeispiel();
  if (!designer) return {};
  QHash<qint64, QPixmap> bilder;
  for (QLabel* l : designer->findChildren<QLabel*>()) {
    const QPixmap pix = l->pixmap();
    if (!pix.isNull()) bilder.insert(pix.cacheKey(), pix);
  }
  RecordingPrinter drucker;
  ScriptedAnswers antworten;
  antworten.then(QStringLiteral("Mein neues Spiel"));  // the name above a draft card
  antworten.defaultAnswer = 6;                        // Ja to any question
  if (const int fehler = tryRun([&] { Karteikartendruck::DruckenKarteikarteAuftrag(intArt, *designer); }))
    warnen(QStringLiteral("Druck nicht gelungen (Fehler %1)").arg(fehler));
  masse = Masse;
  if (drucker.ops().isEmpty()) return {};
  const QRectF karte(sngLinks, masse.sngKarteOben, masse.sngKartenbreite, masse.sngKartenhoehe);
  return nachzeichnen(drucker, bilder, karte.marginsAdded(rand), k);
}

// The parts of the printed card that the layout manual explains, in the
// order of its list: where each number sits and what it points at, in
// millimetres from the card's corner (scale 1, DIN A6).
struct Kartenteil {
  QPointF ziel;
  QPointF platz;
};
QList<Kartenteil> Kartenteile(const Kartenmasse& m, double links) {
  const double X = links, Y = m.sngKarteOben, W = m.sngKartenbreite, H = m.sngKartenhoehe;
  const double mitteKopf = Y + m.sngMarkengroesse / 2;
  const double titel = Y + m.sngHoeheKopf + m.sngHoeheTitel / 2;
  const double spieler = Y + m.sngHoeheKopf + m.sngHoeheTitel + m.sngHoeheSpieler / 2;
  const double material = spieler + m.sngHoeheSpieler / 2 + m.sngHoeheMaterial / 2;
  const double regel = Y + m.sngHoeheKopf + m.sngHoeheTitel + m.sngHoeheSpieler + m.sngHoeheMaterial + 5.5;
  const double spalte = m.sngMarkenspalteLinks + m.sngMarkengroesse / 2;
  const double zeile = m.sngMarkenzeile;
  const double oben = m.sngMarkenspalteOben;
  const double linkerRand = X - 14, rechterRand = X + W + 11, spaltenRand = X + W + 23, obenRand = Y - 11;
  const double kategorie = (m.sngKategorieLinks + m.sngKategorieRechts) / 2;
  const double materialband = (m.sngMaterialLinks + m.sngMaterialRechts) / 2;
  const double spielart = m.sngSpielartLinks + m.sngSpielartBreite / 2;
  const double titelkasten = (m.sngSymbolspalteLinks + m.sngSymbolspalteRechts) / 2 - 20;
  const double zeilenanfang = X + m.sngRandspalte - 0.5;
  const double piktogramme = m.sngTextRechts - 5;
  return {
      {{kategorie, mitteKopf}, {kategorie, obenRand}},
      {{materialband, mitteKopf}, {materialband, obenRand}},
      {{spielart, mitteKopf}, {spielart, obenRand}},
      {{titelkasten, Y + m.sngHoeheKopf + 1.2}, {titelkasten, obenRand}},
      {{X + m.sngRandspalte + 5, titel}, {linkerRand, titel}},
      {{piktogramme, titel}, {rechterRand, titel}},
      {{zeilenanfang, spieler}, {linkerRand, spieler}},
      {{piktogramme, spieler}, {rechterRand, spieler}},
      {{zeilenanfang, material}, {linkerRand, material}},
      {{piktogramme, material}, {rechterRand, material}},
      {{zeilenanfang, regel}, {linkerRand, regel}},
      {{m.sngTextRechts + 0.8, regel}, {rechterRand, regel}},
      {{m.sngKategorieLinks - 0.5, regel + 9}, {linkerRand, regel + 9}},
      {{spalte, oben + 2 * zeile}, {spaltenRand, oben + 2 * zeile}},
      {{spalte, oben + 7 * zeile}, {spaltenRand, oben + 7 * zeile}},
      {{spalte, oben + 11 * zeile}, {spaltenRand, oben + 11 * zeile}},
      {{X + W, Y + H}, {rechterRand, Y + H + 4}},
  };
}

QImage kartenbild() {
  const double k = 12;
  const QMarginsF rand(20, 18, 28, 8);
  Kartenmasse m;
  QImage bild = druckbild(1, k, rand, m);
  if (bild.isNull()) return {};
  const QPointF ursprung(sngLinks - rand.left(), m.sngKarteOben - rand.top());
  QList<Marke> marken;
  int nummer = 0;
  for (const Kartenteil& t : Kartenteile(m, sngLinks)) {
    ++nummer;
    marken.append({nummer, (t.ziel - ursprung) * k, (t.platz - ursprung) * k});
  }
  zeichnenMarken(bild, marken, 3.2 * k);
  return bild;
}

QImage entwurfsbild() {
  // A draft card carries its name above it.
  Kartenmasse m;
  return druckbild(0, 10, QMarginsF(3, 17, 3, 3), m);
}

// --- Small pictures -------------------------------------------------------------------

QImage farbfeld(int spieleart) {
  static const QColor farben[] = {Qt::white,           QColor(255, 159, 159), QColor(255, 255, 159),
                                  QColor(191, 255, 255), QColor(207, 207, 255), QColor(255, 207, 111),
                                  QColor(191, 255, 191), QColor(191, 191, 191)};
  QImage bild(48, 32, QImage::Format_ARGB32);
  bild.fill(farben[qBound(0, spieleart, 7)]);
  QPainter p(&bild);
  p.setPen(QColor(90, 90, 90));
  p.drawRect(0, 0, 47, 31);
  return bild;
}

Piktogrammgruppe gruppeAus(const QString& name) {
  if (name == QLatin1String("Ort")) return Piktogrammgruppe::Ort;
  if (name == QLatin1String("Wann")) return Piktogrammgruppe::Wann;
  if (name == QLatin1String("Character")) return Piktogrammgruppe::Character;
  return Piktogrammgruppe::Form;
}

QImage vergroessert(const QImage& bild, int faktor) {
  return bild.isNull() ? bild : bild.scaled(bild.size() * faktor, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage zeichnenBild(const QString& name, const QString& programmordner) {
  const QStringList teile = name.split(QLatin1Char('/'));
  const QString art = teile.value(0);
  QImage bild;
  tryRun([&] {
    if (art == QLatin1String("designer"))
      bild = designerbild();
    else if (art == QLatin1String("karte"))
      bild = kartenbild();
    else if (art == QLatin1String("entwurf"))
      bild = entwurfsbild();
    else if (art == QLatin1String("werkzeug"))
      bild = vergroessert(Werkzeugbild(teile.value(1).toInt()), 4);
    else if (art == QLatin1String("piktogramm"))
      bild = vergroessert(Piktogramm(gruppeAus(teile.value(1)), teile.value(2).toInt(), 0), 4);
    else if (art == QLatin1String("farbe"))
      bild = farbfeld(teile.value(1).toInt());
    else if (art == QLatin1String("datei"))
      bild = vergroessert(QImage(joinPath(programmordner, teile.mid(1).join(QLatin1Char('/')))), 3);
  });
  if (bild.isNull()) warnen(QStringLiteral("kein Bild für %1").arg(name));
  // For looking at the pictures by themselves.
  const QString ablage = qEnvironmentVariable("TUMBOLIN_HILFE_BILDER");
  if (!ablage.isEmpty() && !bild.isNull())
    bild.save(joinPath(ablage, QString(name).replace(QLatin1Char('/'), QLatin1Char('_')) + QStringLiteral(".png")));
  return bild;
}

// Every picture is drawn once and kept for both manuals.
QImage bildFuer(const QString& name, const QString& programmordner) {
  static QHash<QString, QImage> bilder;
  if (!bilder.contains(name)) bilder.insert(name, zeichnenBild(name, programmordner));
  return bilder.value(name);
}

// Gives every picture of the text that has only a width its height too,
// from the picture's own proportions.
QString mitBildhoehen(const QString& html, const QString& programmordner) {
  static const QRegularExpression bildMuster(QStringLiteral("<img src=\"bild:([^\"]+)\" width=\"(\\d+)\">"));
  QString fertig;
  qsizetype von = 0;
  for (auto it = bildMuster.globalMatch(html); it.hasNext();) {
    const auto treffer = it.next();
    const QImage bild = bildFuer(treffer.captured(1), programmordner);
    const int breite = treffer.captured(2).toInt();
    const int hoehe = bild.isNull() ? breite / 2 : qRound(double(breite) * bild.height() / bild.width());
    fertig += html.mid(von, treffer.capturedStart() - von) +
              QStringLiteral("<img src=\"bild:%1\" width=\"%2\" height=\"%3\">")
                  .arg(treffer.captured(1))
                  .arg(breite)
                  .arg(hoehe);
    von = treffer.capturedEnd();
  }
  return fertig + html.mid(von);
}

// --- Lists the program knows -----------------------------------------------------------

QString zelle(const QString& text) { return text.toHtmlEscaped(); }

QString tabelleWerkzeugleiste() {
  // What the buttons without a tool tip of their own do.
  const QHash<QString, QString> ohneTipp = {
      {QStringLiteral("neu"), QStringLiteral("neue, leere Tumbolinkarte beginnen")},
      {QStringLiteral("layout"), QStringLiteral("Anleitung zum Kartenlayout")},
  };
  QString html = QStringLiteral("<table class=\"liste\" cellspacing=\"0\" cellpadding=\"3\">");
  for (const Werkzeugknopf& k : Werkzeugknoepfe()) {
    if (k.trenner() || k.versteckt) continue;
    const QString text = k.tooltip.trimmed().isEmpty() ? ohneTipp.value(k.schluessel) : k.tooltip.trimmed();
    html += QStringLiteral("<tr><td width=\"40\"><img src=\"bild:werkzeug/%1\" width=\"24\" height=\"24\"></td>")
                .arg(k.bild);
    html += QStringLiteral("<td>%1</td></tr>").arg(zelle(text));
  }
  return html + QStringLiteral("</table>");
}

QString tabelleEintraege(Auswahlliste liste, const std::function<QString(int)>& bildzelle) {
  QString html = QStringLiteral("<table class=\"liste\" cellspacing=\"0\" cellpadding=\"3\">");
  const QStringList zeilen = Listeneintraege(liste);
  for (int i = 1; i < zeilen.size(); ++i) {
    const QString text = zeilen[i].simplified();
    if (text.isEmpty() || text.startsWith(QLatin1String("--"))) continue;
    html += QStringLiteral("<tr>");
    if (bildzelle) html += QStringLiteral("<td width=\"46\">") + bildzelle(i) + QStringLiteral("</td>");
    html += QStringLiteral("<td>") + zelle(text) + QStringLiteral("</td></tr>");
  }
  return html + QStringLiteral("</table>");
}

QString listeFuer(const QString& name) {
  const QStringList teile = name.split(QLatin1Char(':'));
  const QString art = teile.value(0);
  if (art == QLatin1String("werkzeugleiste")) return tabelleWerkzeugleiste();
  if (art == QLatin1String("kategorien")) return tabelleEintraege(Auswahlliste::GruKat, {});
  if (art == QLatin1String("material")) return tabelleEintraege(Auswahlliste::Materialkategorie, {});
  if (art == QLatin1String("spielearten"))
    return tabelleEintraege(Auswahlliste::Spieleart, [](int i) {
      return QStringLiteral("<img src=\"bild:farbe/%1\" width=\"36\" height=\"24\">").arg(i);
    });
  if (art == QLatin1String("piktogramme")) {
    const QString gruppe = teile.value(1);
    const Auswahlliste liste = gruppe == QLatin1String("Ort")         ? Auswahlliste::Ort
                               : gruppe == QLatin1String("Wann")      ? Auswahlliste::Wann
                               : gruppe == QLatin1String("Character") ? Auswahlliste::Character
                                                                      : Auswahlliste::Form;
    return tabelleEintraege(liste, [gruppe](int i) {
      return QStringLiteral("<img src=\"bild:piktogramm/%1/%2\" width=\"37\" height=\"37\">").arg(gruppe).arg(i + 1);
    });
  }
  warnen(QStringLiteral("unbekannte Liste %1").arg(name));
  return {};
}

// --- The document ------------------------------------------------------------------------

class Anleitung : public QTextDocument {
 public:
  explicit Anleitung(QString programmordner) : programmordner_(std::move(programmordner)) {}

 protected:
  QVariant loadResource(int type, const QUrl& name) override {
    if (type == QTextDocument::ImageResource && name.scheme() == QLatin1String("bild")) {
      return bildFuer(name.path(), programmordner_);
    }
    return QTextDocument::loadResource(type, name);
  }

 private:
  QString programmordner_;
};

QString lesen(const QString& pfad) {
  QFile f(pfad);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

bool machen(const QString& quelle, const QString& stil, const QString& ziel, const QString& programmordner) {
  QString html = lesen(quelle);
  if (html.isEmpty()) {
    warnen(QStringLiteral("Quelle fehlt: %1").arg(quelle));
    return false;
  }
  static const QRegularExpression liste(QStringLiteral("<!--liste:([^>]*)-->"));
  QString fertig;
  qsizetype von = 0;
  for (auto it = liste.globalMatch(html); it.hasNext();) {
    const auto treffer = it.next();
    fertig += html.mid(von, treffer.capturedStart() - von) + listeFuer(treffer.captured(1).trimmed());
    von = treffer.capturedEnd();
  }
  fertig = mitBildhoehen(fertig + html.mid(von), programmordner);
  static const QRegularExpression titelMuster(QStringLiteral("<title>([^<]*)</title>"));
  const QString titel = titelMuster.match(fertig).captured(1);

  Anleitung doc(programmordner);
  QFont schrift(QStringLiteral("DejaVu Sans"));
  schrift.setPointSizeF(10);
  doc.setDefaultFont(schrift);
  doc.setDefaultStyleSheet(stil);
  doc.setHtml(fertig);

  QPdfWriter pdf(ziel);
  pdf.setTitle(titel);
  pdf.setCreator(QStringLiteral("Tumbolin-Designer"));
  pdf.setResolution(300);
  pdf.setPageSize(QPageSize(QPageSize::A4));
  // The document keeps a margin of 2 cm on every page by itself and puts
  // the page number into the bottom one.
  pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
  doc.print(&pdf);
  return QFileInfo(ziel).size() > 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: hilfe QUELLORDNER PROGRAMMORDNER\n");
    return 2;
  }
  const QString quelle = QString::fromLocal8Bit(argv[1]);
  const QString programmordner = QString::fromLocal8Bit(argv[2]);
  setProgramFolder(programmordner);
  strSpielepfad = programmordner;
  const QString zielordner = joinPath(programmordner, QStringLiteral("Hilfe"));
  QDir().mkpath(zielordner);
  const QString stil = lesen(joinPath(quelle, QStringLiteral("stil.css")));

  // Questions that drawing the sample card may ask are answered Ja.
  ScriptedAnswers antworten;
  antworten.defaultAnswer = 6;

  int fehler = 0;
  for (const char* name : {"Tumbolinprogramm", "Tumbolinlayout"}) {
    const QString n = QString::fromLatin1(name);
    if (!machen(joinPath(quelle, n + QStringLiteral(".html")), stil, joinPath(zielordner, n + QStringLiteral(".pdf")),
                programmordner))
      ++fehler;
  }
  std::printf("hilfe: %d Anleitungen geschrieben\n", 2 - fehler);
  return fehler == 0 ? 0 : 1;
}
