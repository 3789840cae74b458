#pragma once
// The card record: one card's fields, kept as a set of globals that all
// five card windows share, and the card file that stores one record as 104
// text items, a label before each value or group of values.

#include "platform/vbnumber.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>

namespace platform {
class SeqReader;
}

struct Karteikartensatz {
  QString strSpielnummer;                       // "M 03-11"
  QString strTitel;
  std::array<platform::Integer, 9> arrGruKat{};  // 1..8: category marked
  std::array<platform::Integer, 17> arrMatKat{};  // 1..15: material category marked
  QString strMaterialname;                      // "M 03 Zeitungen"
  platform::Integer intSpieleart = 0;           // 0..7
  QVariant vHintergrund;                        // Boolean, or empty
  platform::Integer intForm1 = 0, intForm2 = 0;
  platform::Integer intOrt1 = 0, intOrt2 = 0;
  platform::Integer intWann1 = 0, intWann2 = 0;
  platform::Integer intCharacter1 = 0, intCharacter2 = 0;
  platform::Integer intSpielerzahl = 0;
  QString strSpielerzahl;
  QString strMaterial;
  QString strSpielregel;  // may hold CR LF
  bool blnA7 = false, blnA6 = false, blnA5 = false;
  QString strAusgabegroesse;  // row index of the output size, as text
  bool blnA4Hoch = false, blnA4Quer = false, blnA3Quer = false;
  bool blnOben = false, blnBeide = false, blnUnten = false, blnVier = false;
  std::array<platform::Integer, 9> arrBeteiligung{};  // 2g-1 conditional, 2g full mark of group g
  std::array<platform::Integer, 9> arrAnzahl{};
  std::array<platform::Integer, 3> arrSpezial{};

  bool operator==(const Karteikartensatz&) const = default;
};

// The record of the current card, shared by all card windows.
inline Karteikartensatz Karte;
// Its fields under their global names.
inline QString& strSpielnummer = Karte.strSpielnummer;
inline QString& strTitel = Karte.strTitel;
inline auto& arrGruKat = Karte.arrGruKat;
inline auto& arrMatKat = Karte.arrMatKat;
inline QString& strMaterialname = Karte.strMaterialname;
inline platform::Integer& intSpieleart = Karte.intSpieleart;
inline QVariant& vHintergrund = Karte.vHintergrund;
inline platform::Integer& intForm1 = Karte.intForm1;
inline platform::Integer& intForm2 = Karte.intForm2;
inline platform::Integer& intOrt1 = Karte.intOrt1;
inline platform::Integer& intOrt2 = Karte.intOrt2;
inline platform::Integer& intWann1 = Karte.intWann1;
inline platform::Integer& intWann2 = Karte.intWann2;
inline platform::Integer& intCharacter1 = Karte.intCharacter1;
inline platform::Integer& intCharacter2 = Karte.intCharacter2;
inline platform::Integer& intSpielerzahl = Karte.intSpielerzahl;
inline QString& strSpielerzahl = Karte.strSpielerzahl;
inline QString& strMaterial = Karte.strMaterial;
inline QString& strSpielregel = Karte.strSpielregel;
inline bool& blnA7 = Karte.blnA7;
inline bool& blnA6 = Karte.blnA6;
inline bool& blnA5 = Karte.blnA5;
inline QString& strAusgabegroesse = Karte.strAusgabegroesse;
inline bool& blnA4Hoch = Karte.blnA4Hoch;
inline bool& blnA4Quer = Karte.blnA4Quer;
inline bool& blnA3Quer = Karte.blnA3Quer;
inline bool& blnOben = Karte.blnOben;
inline bool& blnBeide = Karte.blnBeide;
inline bool& blnUnten = Karte.blnUnten;
inline bool& blnVier = Karte.blnVier;
inline auto& arrBeteiligung = Karte.arrBeteiligung;
inline auto& arrAnzahl = Karte.arrAnzahl;
inline auto& arrSpezial = Karte.arrSpezial;

// Companions of the record, not stored in the card file.
inline QString strSpielnummerAlt;
// The current card as it was when it was created, opened or last saved:
// where the two differ, the user has changed the card since.
inline Karteikartensatz KarteOhneAenderung;
inline std::array<platform::Integer, 5> arrSpieleartFenster{};  // kind of game per card window
inline QString strEtikett;

// The card file's text: items 1 to 104 in their order and notation,
// Windows-1252 with CR LF.
QByteArray Karteikartendatei(const Karteikartensatz& satz);

// Reads the 104 items of a card file into a copy of `bisher` and returns
// it. Labels are read past; a text runs to the label after it, so that a
// double quote typed inside it (the original wrote it unescaped) stays in
// the text; an integer item that holds text that is no number reads as 0.
// Any error (the end of the file before item 104, a number out of the
// range of its field, a Boolean item with other text, a number item with
// text in quotes, which only a label or a text shifted there by an item too
// many or too few has) raises its run-time error, and nothing is returned:
// the caller keeps the card it has.
Karteikartensatz LesenKarteikartensatz(platform::SeqReader& datei, const Karteikartensatz& bisher);

// The characters in the texts of a card that its file cannot hold (it
// writes "?" for each), each once, in the order they first appear.
QStringList NichtHaltbareZeichen(const Karteikartensatz& satz);
