/*
 * Turns card numbers, titles and game list entries into card file paths, and derives the names
 * that lie beside a card. DateiAusListeneintrag ties the rest together: it strips the entry's
 * separator, maps its first four characters to a material folder through ErmittelnMaterialordner,
 * and makes folder and name fit with SichererDateiname. It then looks the file up without regard
 * to case. PasstKartenname checks a card name together with the names Exportdateiname and
 * Sicherungsname derive from it, and KuerzenKartenname cuts a name until that check passes.
 */
#include "card/Dateinamen.h"

#include "platform/paths.h"
#include "platform/seqfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

const QStringList& Materialordner() {
  // Built once, on the first call. Index 0 is the folder for cards without material, and each
  // other entry begins with its four-character code.
  static const QStringList ordner = {
      kOrdnerOhneMaterial,         "M 01 Luftballons",      "M 02 TT-Bälle+Tennisbälle", "M 03 Zeitungen",
      "M 04 Bierdeckel",           "M 05 Würfel",           "M 06 Kerzen+Streichhölzer", "M 07 Korken",
      "M 08 Knöpfe",               "M 09 Murmeln",          "M 10 Steine",               "M 11 Stifte+Papier",
      "M 12 Zahlen+Buchstaben",    "M 13 Stühle+Tische",    "M 14 sonstiges Material",   "M 15 ohne besonderes Material",
  };
  return ordner;
}

QString ErmittelnMaterialordner(QString& strMaterialcode) {
  const QStringList& ordner = Materialordner();
  // The loop starts at 1, so "M 00" never maps to kOrdnerOhneMaterial. A code that matches no
  // folder prefix, such as "M 00" or "X 99", comes back unchanged. Example: "M 03" equals "M 03
  // Zeitungen".left(4) and becomes that folder name.
  for (int k = 1; k < ordner.size(); ++k) {
    if (strMaterialcode == ordner[k].left(4)) {
      strMaterialcode = ordner[k];
      break;
    }
  }
  return strMaterialcode;
}

bool IstMaterialordner(const QString& name) { return Materialordner().contains(name); }

QString endung(const QString& vName) {
  const int p = vName.lastIndexOf(QLatin1Char('.'));
  return p < 0 ? QString() : vName.mid(p);
}

bool PruefenDateiVorhanden(const QString& strPfad) {
  // These endings name a folder or a drive, so the answer is false without asking the file system.
  if (strPfad.isEmpty() || strPfad.endsWith(QLatin1Char('/')) || strPfad.endsWith(QLatin1Char(':'))) return false;
  const QFileInfo info(strPfad);
  return info.exists() && info.isFile() && !info.isHidden();
}

QString KuerzenPfad(const QString& strPfad, int intLaenge) {
  if (intLaenge == 0) intLaenge = 20;
  if (strPfad.size() <= intLaenge) return strPfad;
  // Example: a 30-character path with intLaenge 20 starts the search at 16 and keeps everything
  // from the first '/' found there on. With no '/' left, only the first three characters and "..."
  // remain. The result has at most intLaenge + 1 characters: 3 + 3 + (intLaenge − 5).
  int i = strPfad.size() - intLaenge + 6;  // 1-based, as the search counts
  while (i <= strPfad.size() && strPfad[i - 1] != QLatin1Char('/')) ++i;
  const QString rest = i <= strPfad.size() ? strPfad.mid(i - 1) : QString();
  return strPfad.left(3) + QStringLiteral("...") + rest;
}

namespace {

// Each run of control characters (a tab, a line break, a NUL) as one blank:
// a file name cannot hold them, and a NUL would cut it short.
QString OhneSteuerzeichen(const QString& text) {
  QString ergebnis;
  ergebnis.reserve(text.size());
  // imLauf carries whether the previous character was a control character, so "a\t\r\nb" becomes
  // "a b".
  bool imLauf = false;
  for (const QChar c : text) {
    const bool steuer = c.category() == QChar::Other_Control;
    if (!steuer) ergebnis += c;
    else if (!imLauf) ergebnis += QLatin1Char(' ');
    imLauf = steuer;
  }
  return ergebnis;
}

}  // namespace

QString Grossbuchstaben(const QString& text) {
  QString ergebnis;
  ergebnis.reserve(text.size());
  // Working on code points keeps a surrogate pair together for QChar::toUpper. The upper-case
  // result is split back into a pair where it lies outside the basic plane.
  for (const char32_t c : text.toUcs4()) {
    const char32_t gross = QChar::toUpper(c);
    if (QChar::requiresSurrogates(gross)) {
      ergebnis += QChar(QChar::highSurrogate(gross));
      ergebnis += QChar(QChar::lowSurrogate(gross));
    } else {
      ergebnis += QChar(static_cast<char16_t>(gross));
    }
  }
  return ergebnis;
}

QString SichererDateiname(const QString& name) {
  QString n = OhneSteuerzeichen(platform::fromCp1252(platform::toCp1252(name)));
  n.replace(QLatin1Char('/'), QLatin1Char('-'));
  n.replace(QLatin1Char('\\'), QLatin1Char('-'));
  while (n.contains(QLatin1String(".."))) n.replace(QLatin1String(".."), QLatin1String("."));
  // After the loop at most one dot can lead, so removing one character suffices.
  if (n.startsWith(QLatin1Char('.'))) n.remove(0, 1);
  return n;
}

QString MitKartenendung(const QString& strDateiname) {
  // schnitt is 0 when there is no '/'. Only the file name part has its control characters
  // replaced, never the folder.
  const int schnitt = strDateiname.lastIndexOf(QLatin1Char('/')) + 1;
  const QString pfad = strDateiname.left(schnitt) + OhneSteuerzeichen(strDateiname.mid(schnitt));
  if (pfad.right(4).toUpper() == QLatin1String(".TMB")) return pfad;
  return pfad + QStringLiteral(".tmb");
}

QString Exportdateiname(const QString& strDateiname) {
  // An empty name stays empty rather than becoming ".TXT".
  if (strDateiname.isEmpty()) return QString();
  const int schnitt = strDateiname.lastIndexOf(QLatin1Char('/')) + 1;
  QString name = Grossbuchstaben(strDateiname.mid(schnitt));
  // The tests run in this order, and "_TMB.BAK" does not end in ".TMB". So "karte_tmb.bak" becomes
  // "KARTE_TXT.BAK", and "karte.tmb" becomes "KARTE.TXT".
  if (name.endsWith(QLatin1String(".TMB")))
    name = name.left(name.size() - 4) + QStringLiteral(".TXT");
  else if (name.endsWith(QLatin1String("_TMB.BAK")))
    name = name.left(name.size() - 8) + QStringLiteral("_TXT.BAK");
  else if (!name.endsWith(QLatin1String(".TXT")))
    name += QStringLiteral(".TXT");
  return strDateiname.left(schnitt) + name;
}

QString Sicherungsname(const QString& strDatei) {
  const QString name = strDatei.mid(strDatei.lastIndexOf(QLatin1Char('/')) + 1).toUpper();
  const QString ext = endung(name);
  // The upper-cased name serves only for the tests. ohne cuts the extension's length off the path
  // as given, so "dir/Karte.tmb" yields "dir/Karte_TMB.BAK" with its case kept.
  const QString ohne = strDatei.left(strDatei.size() - ext.size());
  if (name.endsWith(QLatin1String("TMB"))) return ohne + QStringLiteral("_TMB.BAK");
  if (name.endsWith(QLatin1String("TXT"))) return ohne + QStringLiteral("_TXT.BAK");
  return QString();
}

bool PasstKartenname(const QString& kartendatei) {
  constexpr qsizetype kGrenze = 255;  // bytes in one file name
  const QString karte = kartendatei.mid(kartendatei.lastIndexOf(QLatin1Char('/')) + 1);
  const QString datensatz = Exportdateiname(karte);
  // Only the file name is measured, since the limit holds for each name, not for the path. The
  // card, its record and both backups are each counted in encoded bytes.
  for (const QString& name : {karte, datensatz, Sicherungsname(karte), Sicherungsname(datensatz)})
    if (QFile::encodeName(name).size() > kGrenze) return false;
  return true;
}

QString KuerzenKartenname(const QString& name) {
  const QString endung = QStringLiteral(".tmb");
  QString n = name;
  // A name that already fits is returned untouched, trailing blanks included.
  if (PasstKartenname(n + endung)) return n;
  while (!n.isEmpty() && !PasstKartenname(n + endung)) n.chop(n.size() >= 2 && n.back().isLowSurrogate() ? 2 : 1);
  while (n.endsWith(QLatin1Char(' '))) n.chop(1);
  // Blanks at the cut end are dropped after the loop, so the result can be shorter than the
  // longest prefix that fits.
  return n;
}

Listendatei DateiAusListeneintrag(const QString& listeneintrag, const QString& kartenordner) {
  QString eintrag = listeneintrag.trimmed() + QStringLiteral(".tmb");
  // The two-blank form is tested first, because replacing " : " inside "  :  " would leave three
  // blanks.
  if (eintrag.contains(QLatin1String("  :  ")))
    eintrag.replace(QLatin1String("  :  "), QLatin1String(" "));
  else if (eintrag.contains(QLatin1String(" : ")))
    eintrag.replace(QLatin1String(" : "), QLatin1String(" "));
  // The code is the entry's first four characters: "M 03" for "M 03-11 Blinde Kuh.tmb".
  QString code = eintrag.left(4);
  // With "M 00" the folder is "M 00" under the card folder, not kOrdnerOhneMaterial.
  const QString ordner = SichererDateiname(ErmittelnMaterialordner(code));
  const QString materialordner = platform::joinPath(kartenordner, ordner);
  const QString datei = SichererDateiname(eintrag.trimmed());
  // A name too long for a save is saved under the name it is cut to: the
  // card under that name is the one saved last for the entry. Where there
  // is none, the card under its full name, as earlier versions saved it.
  const QString pfad = platform::findCaseInsensitive(platform::joinPath(materialordner, datei));
  if (PasstKartenname(datei)) return {eintrag, pfad};
  // chopped(4) drops ".tmb" before the cut, and the extension is added back after it.
  const QString gekuerzt = platform::findCaseInsensitive(
      platform::joinPath(materialordner, KuerzenKartenname(datei.chopped(4)) + QStringLiteral(".tmb")));
  return {eintrag, QFileInfo(gekuerzt).isFile() || !QFileInfo(pfad).isFile() ? gekuerzt : pfad};
}
