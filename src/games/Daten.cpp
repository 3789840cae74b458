#include "games/Daten.h"

#include "frame/Meldung.h"
#include "platform/modal.h"
#include "platform/seqfile.h"
#include "platform/vberror.h"
#include "platform/vbnumber.h"

#include <algorithm>
#include <map>
#include <new>
#include <cstring>

using platform::raiseError;
namespace err = platform::err;

// The file's bytes and where each value lies in them.
struct Spieldaten {
  // A value: its offset from the start of its record, and its length.
  struct Stelle {
    quint32 von = 0;
    quint32 laenge = 0;
  };
  static constexpr int kWerte = 100;

  QByteArray bytes;
  std::vector<qint64> anfang;   // per record: the offset its values count from
  std::vector<Stelle> stellen;  // kWerte per record
  QStringList namen;            // the values of record 0: the column names
  // The list entries of every game, made once for each way of listing
  // them (see Spieleintraege).
  mutable std::map<QString, QStringList> eintraege;

  qsizetype saetze() const { return qsizetype(anfang.size()); }
  const char* wert(qsizetype satz, int spalte, qsizetype* laenge) const {
    const Stelle& s = stellen[std::size_t(satz) * kWerte + std::size_t(spalte)];
    *laenge = s.laenge;
    return bytes.constData() + anfang[std::size_t(satz)] + s.von;
  }
};

namespace {

QString Text(const char* p, qsizetype n) { return platform::fromCp1252(p, n); }

// --- Reading ------------------------------------------------------------------------------

// Reads the items of the file's bytes into records of 100 values, and
// counts the file's lines.
std::shared_ptr<const Spieldaten> Einlesen(QByteArray bytes, qsizetype* zeilen) {
  if (bytes.isEmpty()) raiseError(err::SubscriptOutOfRange);  // a table of no rows
  platform::SeqReader datei(std::move(bytes));
  const char* d = datei.bytes().constData();
  const qsizetype n = datei.bytes().size();
  // A last line without its line end is a line too.
  *zeilen = d[n - 1] == '\r' || d[n - 1] == '\n' ? 0 : 1;

  auto daten = std::make_shared<Spieldaten>();
  while (!datei.atEnd()) {
    qint64 anfang = 0;
    for (int i = 0; i < Spieldaten::kWerte; ++i) {
      const platform::SeqReader::Span feld = datei.readSpan();
      *zeilen += feld.lines;
      if (i == 0) anfang = feld.start;
      // The value: between the first ";" and the next one (or the end),
      // without one double quote at each end.
      const char* p = d + feld.start;
      const char* ende = p + feld.size;
      const char* erstes = static_cast<const char*>(std::memchr(p, ';', std::size_t(feld.size)));
      if (!erstes) raiseError(err::SubscriptOutOfRange);
      const char* von = erstes + 1;
      const char* zweites = static_cast<const char*>(std::memchr(von, ';', std::size_t(ende - von)));
      const char* bis = zweites ? zweites : ende;
      if (von < bis && *von == '"') ++von;
      if (von < bis && bis[-1] == '"') --bis;
      const qint64 relativ = (von - d) - anfang;
      if (relativ > 0xFFFFFFFFLL || bis - von > 0xFFFFFFFFLL) raiseError(err::OutOfMemory);
      daten->stellen.push_back({quint32(relativ), quint32(bis - von)});
    }
    daten->anfang.push_back(anfang);
    if (daten->anfang.size() == 2) {
      // Room for as many records as there are of the size of the first game.
      const qsizetype satz = qMax<qsizetype>(1, datei.position() - anfang);
      const std::size_t geschaetzt = std::size_t(2 + (n - datei.position()) / satz * 11 / 10);
      daten->anfang.reserve(geschaetzt);
      daten->stellen.reserve(geschaetzt * Spieldaten::kWerte);
    }
  }
  daten->bytes = datei.bytes();
  for (int s = 0; s < Spieldaten::kWerte; ++s) {
    qsizetype laenge = 0;
    const char* p = daten->wert(0, s, &laenge);
    daten->namen << Text(p, laenge);
  }
  return daten;
}

// The file read last, with its stamp: read again only when it changed.
struct Zuletzt {
  QString pfad;
  platform::FileStamp stempel;
  std::optional<Spieletabelle> tabelle;
  int fehler = 0;
};

Zuletzt& ZuletztGelesen() {
  static Zuletzt zuletzt;
  return zuletzt;
}

// --- Notices ------------------------------------------------------------------------------

void Lesehinweis() {
  ZeigenMeldung(0, 5,
                QStringLiteral("Ich habe Probleme mit dem lesen der Daten !\r\n"
                               "Möglicherweise fehlt ein Satzzeichen oder ein Eintrag?!"),
                16, QStringLiteral("Das liegt wahrscheinlich an der [Spieledatenbank.txt]"));
}

void Filterhinweis() {
  ZeigenMeldung(0, 5,
                QStringLiteral("Ich habe Probleme mit dem filtern der Daten !\r\n"
                               "Möglicherweise fehlt ein Satzzeichen oder ein Eintrag?!"),
                17, QStringLiteral("Das liegt wahrscheinlich an der [Spieledatenbank.txt]"));
}

// --- Comparing ----------------------------------------------------------------------------

// A value compared with the filter's value, both upper-cased: equal (mode
// 1) or containing it (any other mode).
class Vergleich {
 public:
  Vergleich(const QString& wert, int modus) : gesucht_(wert.toUpper()), gleich_(modus == 1) {
    bool ascii = true;
    for (QChar c : gesucht_) ascii = ascii && c.unicode() < 0x80;
    if (ascii && gleich_) ascii_ = gesucht_.toLatin1();
  }

  bool passt(const QString& wert) const {
    const QString gross = wert.toUpper();
    return gleich_ ? gross == gesucht_ : gross.contains(gesucht_);
  }
  bool passt(const char* p, qsizetype n) const {
    if (!ascii_.isNull()) {
      // Plain ASCII on both sides: compared byte by byte.
      bool ascii = true;
      for (qsizetype i = 0; i < n; ++i) ascii = ascii && static_cast<unsigned char>(p[i]) < 0x80;
      if (ascii) {
        if (n != ascii_.size()) return false;
        for (qsizetype i = 0; i < n; ++i) {
          const char c = p[i] >= 'a' && p[i] <= 'z' ? char(p[i] - 'a' + 'A') : p[i];
          if (c != ascii_[i]) return false;
        }
        return true;
      }
    }
    return passt(Text(p, n));
  }
  // Whether an element without value ("") passes.
  bool passtLeer() const { return gesucht_.isEmpty(); }

 private:
  QString gesucht_;
  bool gleich_;
  QByteArray ascii_;  // the value in ASCII, when it is ASCII and mode 1
};

}  // namespace

// --- The table ----------------------------------------------------------------------------------

qsizetype Spieletabelle::datensaetze() const {
  if (!daten_) return 0;
  return saetze_ ? qsizetype(saetze_->size()) : daten_->saetze();
}

qsizetype Spieletabelle::satz(qsizetype zeile) const { return saetze_ ? (*saetze_)[std::size_t(zeile)] : zeile; }

const char* Spieletabelle::roh(qsizetype zeile, int spalte, qsizetype* laenge) const {
  if (spalte >= Spieldaten::kWerte || zeile >= datensaetze()) return nullptr;
  return daten_->wert(satz(zeile), spalte, laenge);
}

Zelle Spieletabelle::zelle(qsizetype zeile, int spalte) const {
  if (zeile < 0 || zeile >= zeilen_ || spalte < 0 || spalte >= kSpalten) raiseError(err::SubscriptOutOfRange);
  qsizetype n = 0;
  const char* p = roh(zeile, spalte, &n);
  if (!p) return std::nullopt;
  return Text(p, n);
}

QString Spieletabelle::text(qsizetype zeile, int spalte) const {
  qsizetype n = 0;
  const char* p = roh(zeile, spalte, &n);
  return p ? Text(p, n) : QString();
}

int Spieletabelle::spalteNamens(const QString& ueberschrift) const {
  if (!daten_ || datensaetze() == 0) return -1;
  return int(daten_->namen.lastIndexOf(ueberschrift));
}

Spieletabelle Spieletabelle::zeilenAuswahl(const std::vector<qsizetype>& zeilen) const {
  auto saetze = std::make_shared<std::vector<qsizetype>>();
  saetze->reserve(zeilen.size() + 1);
  const qsizetype gefuellt = datensaetze();
  if (gefuellt > 0) saetze->push_back(satz(0));
  for (qsizetype r : zeilen) {
    if (r < 0 || r >= zeilen_) raiseError(err::SubscriptOutOfRange);
    // The rows come in ascending order: the filled ones first.
    if (r < gefuellt) saetze->push_back(satz(r));
  }
  Spieletabelle t;
  t.daten_ = daten_;
  t.saetze_ = std::move(saetze);
  t.zeilen_ = qsizetype(zeilen.size()) + 1;
  return t;
}

// --- Column vectors -------------------------------------------------------------------------------

Spaltenvektor::Spaltenvektor(Spieletabelle tabelle, int spalte)
    : tabelle_(std::move(tabelle)), spalte_(spalte), ansicht_(true) {
  groesse_ = tabelle_.zeilen() > 0 ? tabelle_.zeilen() - 1 : 0;
}

Zelle Spaltenvektor::value(qsizetype k) const {
  if (k < 0 || k >= groesse_) return std::nullopt;
  if (!ansicht_) return werte_[k];
  if (spalte_ < 0) return std::nullopt;
  return tabelle_.zelle(k + 1, spalte_);
}

qsizetype Spaltenvektor::gefuellt() const {
  if (!ansicht_) return groesse_;
  if (spalte_ < 0 || spalte_ >= Spieldaten::kWerte) return 0;
  return std::clamp<qsizetype>(tabelle_.datensaetze() - 1, 0, groesse_);
}

const char* Spaltenvektor::roh(qsizetype k, qsizetype* laenge) const {
  if (!ansicht_ || k < 0 || k >= groesse_ || spalte_ < 0) return nullptr;
  return tabelle_.roh(k + 1, spalte_, laenge);
}

const Spieldaten* Spaltenvektor::gelesen(const Spaltenvektor& a, const Spaltenvektor& b) {
  const Spieletabelle& t = a.tabelle_;
  if (!a.ansicht_ || !b.ansicht_ || t.saetze_ || b.tabelle_.saetze_ || t.daten_ != b.tabelle_.daten_ ||
      t.zeilen_ != b.tabelle_.zeilen_)
    return nullptr;
  return t.daten_.get();
}

bool operator==(const Spaltenvektor& a, const Spaltenvektor& b) {
  if (a.size() != b.size()) return false;
  for (qsizetype k = 0; k < a.size(); ++k)
    if (a.value(k) != b.value(k)) return false;
  return true;
}

// --- Reader, lookup and filter --------------------------------------------------------------------

Spieletabelle LesenSpieledatenbank(const QString& strDatei, int, int) {
  Zuletzt& zuletzt = ZuletztGelesen();
  const std::optional<platform::FileStamp> stempel = platform::fileStamp(strDatei);
  if (stempel && zuletzt.pfad == strDatei && zuletzt.stempel == *stempel) {
    if (zuletzt.fehler) raiseError(zuletzt.fehler);
    return *zuletzt.tabelle;
  }
  // The table of an earlier file goes before the new one is read.
  zuletzt = Zuletzt();
  Spieletabelle t;
  try {
    QByteArray bytes = platform::readFileBytes(strDatei);
    try {
      t.daten_ = Einlesen(std::move(bytes), &t.zeilen_);
    } catch (const platform::VbError& e) {
      // The same bytes would fail the same way.
      if (stempel) zuletzt = Zuletzt{strDatei, *stempel, std::nullopt, e.number()};
      throw;
    }
  } catch (const std::bad_alloc&) {
    // A file too large for the memory is an error like any other.
    raiseError(err::OutOfMemory);
  }
  if (stempel) zuletzt = Zuletzt{strDatei, *stempel, t, 0};
  return t;
}

void VergessenGeleseneSpieledatenbank() { ZuletztGelesen() = Zuletzt(); }

std::optional<Spaltenvektor> HolenSpalte(const std::optional<Spieletabelle>& vDaten, const QString& strUeberschrift) {
  std::optional<Spaltenvektor> ergebnis;
  const int fehler = platform::tryRun([&] {
    if (!vDaten) raiseError(err::TypeMismatch);
    const Spieletabelle& t = *vDaten;
    Spaltenvektor v;
    if (!strUeberschrift.isEmpty()) {
      v = t.zeilen() > 1 ? Spaltenvektor(t, t.spalteNamens(strUeberschrift)) : Spaltenvektor{QString()};
    } else {
      if (t.zeilen() >= 3)
        platform::MsgBox(QStringLiteral("Ausgabewerte können nicht eindeutig definiert werden"));
      QList<Zelle> zeile;
      for (int s = 0; s < Spieletabelle::kSpalten; ++s) zeile << (t.zeilen() > 1 ? t.zelle(1, s) : std::nullopt);
      v = Spaltenvektor(zeile);
    }
    if (v.isEmpty() || !v.value(0)) {
      platform::MsgBox(QStringLiteral("Keine gültige Überschrift gefunden!"));
      Lesehinweis();
      return;
    }
    ergebnis = v;
  });
  if (fehler != 0) {
    Lesehinweis();
    return std::nullopt;
  }
  return ergebnis;
}

std::optional<Spieletabelle> FilternDaten(const std::optional<Spieletabelle>& vDaten, const QString& strSpalte,
                                          int intModus, const QString& strWert) {
  std::optional<Spieletabelle> ergebnis;
  const int fehler = platform::tryRun([&] {
    const std::optional<Spaltenvektor> spalte = HolenSpalte(vDaten, strSpalte);
    if (!spalte || !vDaten) raiseError(err::TypeMismatch);
    const Vergleich vergleich(strWert, intModus);
    std::vector<qsizetype> zeilen;
    const qsizetype gefuellt = spalte->gefuellt();
    for (qsizetype k = 0; k < gefuellt; ++k) {
      qsizetype n = 0;
      const char* p = spalte->roh(k, &n);
      if (p ? vergleich.passt(p, n) : vergleich.passt(spalte->text(k))) zeilen.push_back(k + 1);
    }
    // The elements without value are "".
    if (gefuellt < spalte->size() && vergleich.passtLeer())
      for (qsizetype k = gefuellt; k < spalte->size(); ++k) zeilen.push_back(k + 1);
    ergebnis = vDaten->zeilenAuswahl(zeilen);
  });
  if (fehler != 0) {
    Filterhinweis();
    return std::nullopt;
  }
  return ergebnis;
}

qint64 Spielanzahl(const Spaltenvektor& spalte) {
  return qint64(platform::roundHalfEven((double(spalte.size()) + 1) / 100 - 1));
}

QStringList Spieleintraege(const Spaltenvektor& nummer, const Spaltenvektor& titel, qint64 anzahl,
                           const QString& trenner, bool trimmen) {
  const auto erstellen = [&] {
    QStringList eintraege;
    if (anzahl <= 0) return eintraege;
    eintraege.reserve(anzahl);
    for (qint64 i = 0; i < anzahl; ++i) {
      const QString nr = nummer.text(i), name = titel.text(i);
      eintraege << (trimmen ? nr.trimmed() + trenner + name.trimmed() : nr + trenner + name);
    }
    return eintraege;
  };
  // Two columns of one table as it was read are listed alike each time:
  // the entries stay with the table.
  const Spieldaten* daten = Spaltenvektor::gelesen(nummer, titel);
  if (!daten) return erstellen();
  const QString schluessel = QStringLiteral("%1 %2 %3 %4 ")
                                 .arg(nummer.spalte_)
                                 .arg(titel.spalte_)
                                 .arg(anzahl)
                                 .arg(trimmen ? 1 : 0) +
                             trenner;
  auto gemerkt = daten->eintraege.find(schluessel);
  if (gemerkt == daten->eintraege.end()) gemerkt = daten->eintraege.emplace(schluessel, erstellen()).first;
  return gemerkt->second;
}
