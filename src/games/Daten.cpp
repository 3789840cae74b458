#include "games/Daten.h"

#include "frame/Meldung.h"
#include "platform/modal.h"
#include "platform/seqfile.h"
#include "platform/vberror.h"
#include "platform/vbnumber.h"

using platform::raiseError;
namespace err = platform::err;

Spieletabelle::Spieletabelle(QList<QStringList> datensaetze, qsizetype zeilen)
    : saetze_(std::move(datensaetze)), zeilen_(zeilen) {}

Zelle Spieletabelle::zelle(qsizetype zeile, int spalte) const {
  if (zeile < 0 || zeile >= zeilen_ || spalte < 0 || spalte >= kSpalten) raiseError(err::SubscriptOutOfRange);
  if (zeile >= saetze_.size() || spalte >= saetze_[zeile].size()) return std::nullopt;
  return saetze_[zeile][spalte];
}

QString Datenwert(const QString& eintrag) {
  const QStringList teile = eintrag.split(QLatin1Char(';'));
  if (teile.size() < 2) raiseError(err::SubscriptOutOfRange);
  QString wert = teile[1];
  if (wert.startsWith(QLatin1Char('"'))) wert.remove(0, 1);
  if (wert.endsWith(QLatin1Char('"'))) wert.chop(1);
  return wert;
}

Spieletabelle LesenSpieledatenbank(const QString& strDatei, int, int) {
  qsizetype zeilen = 0;
  {
    platform::SeqReader zaehler = platform::SeqReader::open(strDatei);
    while (!zaehler.atEnd()) {
      zaehler.readLine();
      ++zeilen;
    }
  }
  if (zeilen == 0) raiseError(err::SubscriptOutOfRange);  // a table of no rows
  platform::SeqReader datei = platform::SeqReader::open(strDatei);
  QList<QStringList> saetze;
  while (!datei.atEnd()) {
    QStringList satz;
    for (int i = 0; i < 100; ++i) satz << Datenwert(datei.readField());
    satz << QString();  // column 100 is never filled
    saetze << satz;
  }
  return Spieletabelle(saetze, zeilen);
}

namespace {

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

}  // namespace

std::optional<Spaltenvektor> HolenSpalte(const std::optional<Spieletabelle>& vDaten, const QString& strUeberschrift) {
  std::optional<Spaltenvektor> ergebnis;
  const int fehler = platform::tryRun([&] {
    if (!vDaten) raiseError(err::TypeMismatch);
    const Spieletabelle& t = *vDaten;
    Spaltenvektor v;
    if (!strUeberschrift.isEmpty()) {
      if (t.zeilen() > 1) {
        v = Spaltenvektor(t.zeilen() - 1, std::nullopt);
        for (int s = 0; s < Spieletabelle::kSpalten; ++s) {
          if (t.zelle(0, s).value_or(QString()) != strUeberschrift) continue;
          for (qsizetype r = 1; r < t.zeilen(); ++r) v[r - 1] = t.zelle(r, s);
        }
      } else {
        v = Spaltenvektor{QString()};
      }
    } else {
      if (t.zeilen() >= 3)
        platform::MsgBox(QStringLiteral("Ausgabewerte können nicht eindeutig definiert werden"));
      for (int s = 0; s < Spieletabelle::kSpalten; ++s) v << (t.zeilen() > 1 ? t.zelle(1, s) : std::nullopt);
    }
    if (v.isEmpty() || !v[0]) {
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
    const Spieletabelle& t = *vDaten;
    QList<qsizetype> zeilen{0};
    const QString gesucht = strWert.toUpper();
    for (qsizetype k = 0; k < spalte->size(); ++k) {
      const QString wert = spalte->at(k).value_or(QString()).toUpper();
      if (intModus == 1 ? wert == gesucht : wert.contains(gesucht)) zeilen << k + 1;
    }
    QList<QStringList> saetze;
    for (qsizetype r : zeilen) {
      QStringList satz;  // a row without values stays without values
      if (t.zelle(r, 0))
        for (int s = 0; s < Spieletabelle::kSpalten; ++s) satz << t.zelle(r, s).value_or(QString());
      saetze << satz;
    }
    ergebnis = Spieletabelle(saetze, saetze.size());
  });
  if (fehler != 0) {
    Filterhinweis();
    return std::nullopt;
  }
  return ergebnis;
}

int Spielanzahl(const Spaltenvektor& spalte) {
  return platform::toInteger((double(spalte.size()) + 1) / 100 - 1);
}
