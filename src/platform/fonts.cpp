#include "platform/fonts.h"

#include <QFontDatabase>
#include <QRawFont>
#include <QtEndian>
#include <QtMath>

#include <algorithm>

namespace platform {

namespace {

// The tables a TrueType or OpenType font may carry. A font file is put
// together again from those its font has.
constexpr const char* kTabellen[] = {
    "BASE", "CBDT", "CBLC", "CFF ", "CFF2", "COLR", "CPAL", "DSIG", "EBDT", "EBLC", "EBSC", "FFTM", "GDEF",
    "GPOS", "GSUB", "HVAR", "JSTF", "LTSH", "MATH", "MERG", "MVAR", "OS/2", "PCLT", "STAT", "SVG ", "VDMX",
    "VORG", "VVAR", "avar", "cmap", "cvar", "cvt ", "fpgm", "fvar", "gasp", "glyf", "gvar", "hdmx", "head",
    "hhea", "hmtx", "kern", "loca", "maxp", "meta", "name", "post", "prep", "sbix", "vhea", "vmtx",
};

quint32 Pruefsumme(const QByteArray& daten) {
  quint32 summe = 0;
  for (qsizetype i = 0; i < daten.size(); i += 4) {
    quint32 wort = 0;
    for (qsizetype k = 0; k < 4; ++k)
      wort = (wort << 8) | (i + k < daten.size() ? static_cast<quint8>(daten[i + k]) : 0u);
    summe += wort;
  }
  return summe;
}

template <class T>
T lesen(const QByteArray& tabelle, qsizetype stelle) {
  return qFromBigEndian<T>(tabelle.constData() + stelle);
}

template <class T>
void schreiben(QByteArray& tabelle, qsizetype stelle, T wert) {
  qToBigEndian<T>(wert, tabelle.data() + stelle);
}

// The font's data with an ascent of one em. The line gap gives up what the
// ascent gains, so that lines of several keep their distance.
QByteArray MitGanzerOberlaenge(const QRawFont& schrift) {
  QByteArray os2 = schrift.fontTable("OS/2"), hhea = schrift.fontTable("hhea");
  const QByteArray head = schrift.fontTable("head");
  if (os2.size() < 78 || hhea.size() < 10 || head.size() < 54) return {};
  const qint16 em = static_cast<qint16>(lesen<quint16>(head, 18));
  const qint16 oben = lesen<qint16>(os2, 68), unten = lesen<qint16>(os2, 70), abstand = lesen<qint16>(os2, 72);
  if (oben >= em) return {};
  const qint16 neuerAbstand = static_cast<qint16>(abstand - (em - oben));
  schreiben<qint16>(os2, 68, em);
  schreiben<qint16>(os2, 72, neuerAbstand);
  schreiben<quint16>(os2, 74, static_cast<quint16>(em));
  schreiben<quint16>(os2, 76, static_cast<quint16>(-unten));
  schreiben<qint16>(hhea, 4, em);
  schreiben<qint16>(hhea, 6, unten);
  schreiben<qint16>(hhea, 8, neuerAbstand);

  QList<std::pair<QByteArray, QByteArray>> tabellen;
  for (const char* name : kTabellen) {
    const QByteArray tag(name, 4);
    QByteArray daten = tag == "OS/2" ? os2 : tag == "hhea" ? hhea : schrift.fontTable(name);
    if (tag == "head") {
      daten = head;
      schreiben<quint32>(daten, 8, 0);  // the file's check sum adjustment, set below
    }
    if (!daten.isEmpty()) tabellen.append({tag, daten});
  }
  std::sort(tabellen.begin(), tabellen.end());

  const auto anzahl = static_cast<quint16>(tabellen.size());
  quint16 potenz = 1, stufen = 0;
  while (potenz * 2 <= anzahl) {
    potenz *= 2;
    ++stufen;
  }
  QByteArray datei(12 + 16 * anzahl, '\0');
  const bool cff = std::any_of(tabellen.begin(), tabellen.end(), [](const auto& t) { return t.first == "CFF "; });
  schreiben<quint32>(datei, 0, cff ? 0x4F54544F : 0x00010000);
  schreiben<quint16>(datei, 4, anzahl);
  schreiben<quint16>(datei, 6, static_cast<quint16>(potenz * 16));
  schreiben<quint16>(datei, 8, stufen);
  schreiben<quint16>(datei, 10, static_cast<quint16>(anzahl * 16 - potenz * 16));
  qsizetype headStelle = -1;
  for (qsizetype i = 0; i < tabellen.size(); ++i) {
    const auto& [tag, daten] = tabellen[i];
    const qsizetype eintrag = 12 + 16 * i;
    datei.replace(eintrag, 4, tag);
    schreiben<quint32>(datei, eintrag + 4, Pruefsumme(daten));
    schreiben<quint32>(datei, eintrag + 8, static_cast<quint32>(datei.size()));
    schreiben<quint32>(datei, eintrag + 12, static_cast<quint32>(daten.size()));
    if (tag == "head") headStelle = datei.size();
    datei += daten;
    datei += QByteArray((4 - daten.size() % 4) % 4, '\0');
  }
  if (headStelle >= 0) schreiben<quint32>(datei, headStelle + 8, 0xB1B0AFBA - Pruefsumme(datei));
  return datei;
}

// FreeSans puts its ascent at 0.8 em, the capitals at 0.73 em and the dots
// of Ä, Ö and Ü above them at 0.93 em; its hinting puts the dots at a whole
// em at 10 and 12 pixels. Qt takes the ascent for the top of a line: a
// selected text is drawn clipped to the line, a list's rows are as high as
// the font, a label's text starts at its top, and the dots were cut off.
// MS Sans Serif, which FreeSans stands in for, holds its accents inside its
// ascent (11 of its 13 pixels at 8.25 points). The program's FreeSans gets
// an ascent of one em as well: 11 pixels at 8.25 points, the height 13.
void ErsatzschriftEinrichten() {
  static const bool eingerichtet = [] {
    for (const bool fett : {false, true})
      for (const bool kursiv : {false, true}) {
        QFont f(kSansSerifErsatz);
        f.setBold(fett);
        f.setItalic(kursiv);
        const QRawFont schrift = QRawFont::fromFont(f);
        if (!schrift.isValid() || schrift.familyName() != kSansSerifErsatz) continue;
        const QByteArray daten = MitGanzerOberlaenge(schrift);
        if (!daten.isEmpty()) QFontDatabase::addApplicationFontFromData(daten);
      }
    return true;
  }();
  Q_UNUSED(eingerichtet);
}

}  // namespace

QString fontFamilyFor(const QString& name) {
  const QString n = name.trimmed();
  if (n.compare(QLatin1String("Trebuchet MS"), Qt::CaseInsensitive) == 0) return kTrebuchetErsatz;
  if (n.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0) {
    ErsatzschriftEinrichten();
    return kSansSerifErsatz;
  }
  return name;
}

QFont windowFont(double points, bool bold) {
  ErsatzschriftEinrichten();
  QFont f(kSansSerifErsatz);
  f.setPixelSize(qRound(points * 96.0 / 72.0));
  f.setBold(bold);
  return f;
}

}  // namespace platform
