#include "card/Karteikartensatz.h"

#include "platform/seqfile.h"
#include "platform/vberror.h"

#include <QRegularExpression>

namespace {

// Walks the 104 items in their order; the writer and the reader share this
// one description of the file.
template <class Item>
void JedesElement(Karteikartensatz& s, Item&& item) {
  item.label("Spielnummer");
  item.text(s.strSpielnummer);
  item.label("Titel");
  item.text(s.strTitel);
  item.label("gruppenpädagogische Kategorie");
  for (int k = 1; k <= 8; ++k) item.integer(s.arrGruKat[k]);
  item.label("Material");
  for (int k = 1; k <= 15; ++k) item.integer(s.arrMatKat[k]);
  item.label("Materialname");
  item.text(s.strMaterialname);
  item.label("Spieleart");
  item.integer(s.intSpieleart);
  item.label("Hintergrund");
  item.variant(s.vHintergrund);
  item.label("Form 1");
  item.integer(s.intForm1);
  item.label("Form 2");
  item.integer(s.intForm2);
  item.label("Ort 1");
  item.integer(s.intOrt1);
  item.label("Ort 2");
  item.integer(s.intOrt2);
  item.label("Wann 1");
  item.integer(s.intWann1);
  item.label("Wann 2");
  item.integer(s.intWann2);
  item.label("Character 1");
  item.integer(s.intCharacter1);
  item.label("Character 2");
  item.integer(s.intCharacter2);
  item.label("Spieler");
  item.integer(s.intSpielerzahl);
  item.text(s.strSpielerzahl);
  item.label("Material");
  item.text(s.strMaterial);
  item.label("Spielregel");
  item.text(s.strSpielregel);
  item.label("Karteikartenformat A7");
  item.boolean(s.blnA7);
  item.label("Karteikartenformat A6");
  item.boolean(s.blnA6);
  item.label("Karteikartenformat A5");
  item.boolean(s.blnA5);
  item.label("Ausgabegröße in %");
  item.text(s.strAusgabegroesse);
  item.label("Blattformat A4 hoch");
  item.boolean(s.blnA4Hoch);
  item.label("Blattformat A4 quer");
  item.boolean(s.blnA4Quer);
  item.label("Blattformat A3 quer");
  item.boolean(s.blnA3Quer);
  item.label("oben auf dem Blatt");
  item.boolean(s.blnOben);
  item.label("oben und unten auf dem Blatt");
  item.boolean(s.blnBeide);
  item.label("unten auf dem Blatt");
  item.boolean(s.blnUnten);
  item.label("4 auf A4 quer");
  item.boolean(s.blnVier);
  item.label("Beteiligung");
  for (int k = 0; k <= 8; ++k) item.integer(s.arrBeteiligung[k]);
  item.label("Anzahl");
  for (int k = 0; k <= 8; ++k) item.integer(s.arrAnzahl[k]);
  item.label("Spezial");
  for (int k = 0; k <= 2; ++k) item.integer(s.arrSpezial[k]);
}

struct Schreiber {
  platform::SeqWriter out;
  void label(const char* text) { out.writeLine({QString::fromUtf8(text)}); }
  void text(const QString& t) { out.writeLine({t}); }
  void integer(platform::Integer v) { out.writeLine({int(v)}); }
  void boolean(bool b) { out.writeLine({b}); }
  void variant(const QVariant& v) { out.writeLine({v.isValid() ? QVariant(v.toBool()) : QVariant()}); }
};

// The order of the items as the walk above gives it: for each item whether
// it is a label, and a label's text.
struct Element {
  bool label = false;
  QString text;
};
const QList<Element>& Ablauf() {
  static const QList<Element> ablauf = [] {
    struct Sammler {
      QList<Element> e;
      void label(const char* text) { e.append(Element{true, QString::fromUtf8(text)}); }
      void text(QString&) { e.append(Element{}); }
      void integer(platform::Integer&) { e.append(Element{}); }
      void boolean(bool&) { e.append(Element{}); }
      void variant(QVariant&) { e.append(Element{}); }
    } sammler;
    Karteikartensatz satz;
    JedesElement(satz, sammler);
    return sammler.e;
  }();
  return ablauf;
}

// Whether an integer item holds a number as the program writes it ("-1",
// "12"), as a hand would ("+3", "2.0"), a truth value, or nothing at all.
bool IstZahlfeld(const QString& feld) {
  static const QRegularExpression zahl(QStringLiteral("^([+-]?[0-9]+(\\.[0-9]*)?|#TRUE#|#FALSE#)?$"),
                                       QRegularExpression::CaseInsensitiveOption);
  return zahl.match(feld.trimmed()).hasMatch();
}

struct Leser {
  platform::SeqReader& in;
  qsizetype element = 0;  // the item read next

  void label(const char*) {
    ++element;
    strEtikett = in.readString();
  }
  // A text ends where the label after it begins: a double quote inside it,
  // as the original wrote it, does not end it.
  void text(QString& t) {
    const QList<Element>& ablauf = Ablauf();
    const qsizetype folgt = ++element;
    t = folgt < ablauf.size() && ablauf[folgt].label ? in.readStringBefore(ablauf[folgt].text) : in.readString();
  }
  // Text that is no number reads as 0. Text in quotes is written for
  // labels and texts only: in a number item it is an item out of place,
  // shifted there by an item too many or too few before it.
  void integer(platform::Integer& v) {
    ++element;
    platform::SeqReader vorschau = in;
    const platform::SeqReader::Span feld = vorschau.readSpan();
    const QString text = platform::fromCp1252(in.bytes().constData() + feld.start, feld.size);
    if (IstZahlfeld(text)) {
      v = in.readInteger();
    } else if (feld.quoted) {
      platform::raiseError(platform::err::TypeMismatch);
    } else {
      in = vorschau;
      v = 0;
    }
  }
  void boolean(bool& b) {
    ++element;
    b = in.readBoolean();
  }
  void variant(QVariant& v) {
    ++element;
    const QVariant read = in.readVariant();
    if (!read.isValid()) {
      v = QVariant();
    } else if (read.typeId() == QMetaType::Bool || read.typeId() == QMetaType::Double) {
      v = QVariant(read.toBool());
    } else {
      platform::raiseError(platform::err::TypeMismatch);
    }
  }
};

}  // namespace

QByteArray Karteikartendatei(const Karteikartensatz& satz) {
  Karteikartensatz copy = satz;
  Schreiber s;
  JedesElement(copy, s);
  return s.out.bytes();
}

Karteikartensatz LesenKarteikartensatz(platform::SeqReader& datei, const Karteikartensatz& bisher) {
  Karteikartensatz satz = bisher;
  Leser l{datei};
  JedesElement(satz, l);
  return satz;
}

QStringList NichtHaltbareZeichen(const Karteikartensatz& satz) {
  struct Sammler {
    QStringList zeichen;
    void label(const char*) {}
    void text(QString& t) {
      for (const char32_t c : t.toUcs4()) {
        const QString einzeln = QString::fromUcs4(&c, 1);
        if (platform::toCp1252(einzeln) == "?" && c != U'?' && !zeichen.contains(einzeln)) zeichen << einzeln;
      }
    }
    void integer(platform::Integer&) {}
    void boolean(bool&) {}
    void variant(QVariant&) {}
  } sammler;
  Karteikartensatz copy = satz;
  JedesElement(copy, sammler);
  return sammler.zeichen;
}
