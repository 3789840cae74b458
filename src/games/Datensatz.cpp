/*
 * Builds a card's record text in two forms. ErstellenDatensatz joins the card's current fields
 * into the shared one-line strings strKopfzeile and strDatenzeile, each item followed by ";".
 * Exportzeilen lays out the fields of a Karteikartensatz as one record of the game database, one
 * "label;value" line per item. Each group opens with a "|n;|n" marker line and a line whose value
 * is the constant 1. SchreibenDatensatz prints these lines through a SeqWriter and returns its
 * bytes.
 */
#include "games/Datensatz.h"

#include "card/Karteikartensatz.h"
#include "platform/seqfile.h"

namespace {

QString zahl(int v) { return QString::number(v); }

// "1" when the first or the second choice is item k.
QString gewaehlt(int erste, int zweite, int k) { return erste == k || zweite == k ? QStringLiteral("1") : QStringLiteral("0"); }

}  // namespace

// Reads the card fields from the shared arrays and choice pairs, not from a Karteikartensatz; the
// arrays are read from index 1, so index 0 is never used.
void ErstellenDatensatz() {
  // Each group's heading list starts with its marker ("|1", ...), and the record below puts the
  // same marker at that place.
  strKopfzeile = QStringLiteral(
      "Nr;M0;M1;M2;M3;M4;M5;M6;M7;M8;M9;M10;M11;M12;M13;M14;M15;"
      "|1;G0;G1;G2;G3;G4;G5;G6;G7;G8;"
      "|2;Art;"
      "|3;F0;F1;F2;F3;F4;F5;F6;F7;F8;F9;"
      "|4;O1;O2;O3;O4;O5;O6;O7;O8;"
      "|5;Z1;Z2;Z3;Z4;Z5;Z6;"
      "|6;C0;C1;C2;C3;C4;C5;C6;C7;C8;"
      "|7;Zahl;"
      "|8;B0;B1;B2;B3;B4;"
      "|9;A0;A1;A2;A3;A4;A5;A6;A7;A8;"
      "|10;P1;P2;P3;"
      "Titel;Material;Spielregel;");

  QStringList werte;
  // The "1" after the number (and after each marker below) fills the slot named M0, G0, F0 and so
  // on in the header.
  werte << strSpielnummer << QStringLiteral("1");
  for (int k = 1; k <= 15; ++k) werte << zahl(arrMatKat[k]);
  werte << QStringLiteral("|1") << QStringLiteral("1");
  for (int k = 1; k <= 8; ++k) werte << zahl(arrGruKat[k]);
  werte << QStringLiteral("|2") << zahl(intSpieleart);
  werte << QStringLiteral("|3") << QStringLiteral("1");
  // The two choices become 0/1 flags: with intForm1 = 2 and intForm2 = 5, items 2 and 5 give "1"
  // and the other seven give "0".
  for (int k = 1; k <= 9; ++k) werte << gewaehlt(intForm1, intForm2, k);
  werte << QStringLiteral("|4") << QStringLiteral("1");
  for (int k = 1; k <= 7; ++k) werte << gewaehlt(intOrt1, intOrt2, k);
  werte << QStringLiteral("|5") << QStringLiteral("1");
  for (int k = 1; k <= 5; ++k) werte << gewaehlt(intWann1, intWann2, k);
  werte << QStringLiteral("|6") << QStringLiteral("1");
  for (int k = 1; k <= 8; ++k) werte << gewaehlt(intCharacter1, intCharacter2, k);
  werte << QStringLiteral("|7") << zahl(intSpielerzahl);
  werte << QStringLiteral("|8") << QStringLiteral("1");
  for (int k = 1; k <= 8; ++k) werte << zahl(arrBeteiligung[k]);
  werte << QStringLiteral("|9") << QStringLiteral("1");
  for (int k = 1; k <= 8; ++k) werte << zahl(arrAnzahl[k]);
  werte << QStringLiteral("|10") << QStringLiteral("1");
  for (int k = 1; k <= 2; ++k) werte << zahl(arrSpezial[k]);
  werte << strTitel << strMaterial;

  // Cleared first because the string is shared and rebuilt on every call; the loop leaves a ";"
  // after the last value too.
  strDatenzeile.clear();
  for (const QString& w : werte) strDatenzeile += w + QLatin1Char(';');
}

QStringList Exportzeilen(const Karteikartensatz& s) {
  QStringList z;
  // Each label already ends in its ";"; wert gets the 1-based position k, so the first label pairs
  // with index 1 of the card's array.
  auto gruppe = [&](const QStringList& labels, auto wert) {
    for (int k = 1; k <= labels.size(); ++k) z << labels[k - 1] + wert(k);
  };
  // The labels here carry no ";", so one is added between label and flag.
  auto wahl = [&](const QStringList& labels, int erste, int zweite) {
    for (int k = 1; k <= labels.size(); ++k) z << labels[k - 1] + QLatin1Char(';') + gewaehlt(erste, zweite, k);
  };
  auto gequotet = [](const QString& t) { return QLatin1Char('"') + t + QLatin1Char('"'); };

  // The number read back whole by the database reader: there an unquoted
  // item ends at a comma or a line end and loses its trailing blanks, so a
  // number that holds one of them stands in a quoted line.
  const QString nummer = QStringLiteral("Nr;") + s.strSpielnummer;
  const bool quoten = nummer.contains(QLatin1Char(',')) || nummer.contains(QLatin1Char('\r')) ||
                      nummer.contains(QLatin1Char('\n')) || nummer.endsWith(QLatin1Char(' ')) ||
                      nummer.endsWith(QLatin1Char('\t'));
  // The number line is written first, and the database reader takes its record's offset from its
  // first item.
  z << (quoten ? gequotet(nummer) : nummer);
  z << QStringLiteral("Material        ;1");
  gruppe({"Luftballons     ;", "Bälle           ;", "Zeitungen       ;", "Bierdeckel      ;", "Würfel          ;",
          "Kerzen/Streichh.;", "Korken          ;", "Knöpfe          ;", "Murmeln         ;", "Steine          ;",
          "Stifte/Papier   ;", "Zahlen/Buchst.  ;", "Stühle/Tische   ;", "sonstiges Mat.  ;", "ohne Material   ;"},
         [&](int k) { return zahl(s.arrMatKat[k]); });
  // The marker stands as both label and value, so it reads back as the value "|1".
  z << QStringLiteral("|1;|1");
  z << QStringLiteral("Gruppenpädagogische Kategorie       ;1");
  gruppe({"Alle tun das Gleiche-gleichzeitig   ;", "Alle tun das Gleiche-nacheinander   ;",
          "1 oder mehrere der Grp. gegenüber   ;", "Gruppen oder Paare im Wettkampf     ;",
          "2 o. mehrere im Wettk. vor der Grp. ;", "Einer fordert Gegenspieler im Kreis ;",
          "Einer gegen ihm unbekannten Partner ;", "1 oder 2 Eingew. dem Kreis gegenüber;"},
         [&](int k) { return zahl(s.arrGruKat[k]); });
  z << QStringLiteral("|2;|2");
  z << QStringLiteral("Spieleart;") + zahl(s.intSpieleart);
  z << QStringLiteral("|3;|3");
  z << QStringLiteral("Form                    ;1");
  wahl({"Gruppenwettkampf        ", "Einzelwettkampf         ", "2 Grp gegenüber sitzend ", "2 Grp gegenüber stehend ",
        "Kreisspiel sitzend      ", "Kreisspiel stehend      ", "einzelne Sp. vor anderen", "Spieler am Tisch sitzend",
        "keine besondere Form    "},
       s.intForm1, s.intForm2);
  z << QStringLiteral("|4;|4");
  z << QStringLiteral("Ort       ;1");
  wahl({"Haus      ", "Dorf/Stadt", "Wald      ", "Wiese     ", "Wasser    ", "Schnee    ", "gr. Raum  "}, s.intOrt1,
       s.intOrt2);
  z << QStringLiteral("|5;|5");
  z << QStringLiteral("Zeit           ;1");
  wahl({"am hellen Tag  ", "Nachts         ", "im hellen Raum ", "im dunklen Raum", "mit verb. Augen"}, s.intWann1,
       s.intWann2);
  z << QStringLiteral("|6;|6");
  z << QStringLiteral("Character         ;1");
  wahl({"Staffelspiel      ", "Ausscheidungsspiel", "ruhig             ", "ansteigend        ", "lebhaft           ",
        "lustig            ", "laut              ", "spannend          "},
       s.intCharacter1, s.intCharacter2);
  z << QStringLiteral("|7;|7");
  // These legend lines hold no ";" and are the four lines beyond the 100 items. The 104 lines are
  // 1 number line, 10 marker lines, 11 group-opening lines, 68 group items, Spieleart,
  // Spielerzahl, the 3 quoted text lines, 5 dash lines and these 4.
  z << QStringLiteral("Spielerzahl:") << QStringLiteral("ab 4 Spieler = 1, ab 6 Spieler = 2, ab 8 Spieler = 3")
    << QStringLiteral("ab 8 Spieler (ab 4 Spieler) = 4, ab 10 Spieler = 5, ab 20 Spieler = 6")
    << QStringLiteral("bis 10 Spieler = 7, bis 20 Spieler = 8");
  z << QStringLiteral("Spielerzahl;") + zahl(s.intSpielerzahl);
  z << QStringLiteral("|8;|8");
  z << QStringLiteral("Beteiligung;1");
  gruppe({"(alle)     ;", "alle       ;", "(viele)    ;", "viele      ;", "(wenige)   ;", "wenige     ;", "(einzelne) ;",
          "einzelne   ;"},
         [&](int k) { return zahl(s.arrBeteiligung[k]); });
  z << QStringLiteral("|9;|9");
  z << QStringLiteral("Anzahl   ;1");
  gruppe({"(bis 5)  ;", "bis 5    ;", "(6 - 10) ;", "6 - 10   ;", "(11 - 20);", "11 - 20  ;", "(ab 21)  ;", "ab 21    ;"},
         [&](int k) { return zahl(s.arrAnzahl[k]); });
  z << QStringLiteral("|10;|10");
  z << QStringLiteral("Spezial 0;1");
  for (int k = 1; k <= 2; ++k) z << QStringLiteral("Spezial %1;").arg(k) + zahl(s.arrSpezial[k]);
  // Title and material are free text and always quoted, so that a comma, line end or trailing
  // blank in them stays part of the value, as the number rule above explains.
  z << gequotet(QStringLiteral("Titel;") + s.strTitel);
  z << gequotet(QStringLiteral("Material;") + s.strMaterial);
  z << gequotet(QStringLiteral("Spielregel;Spielregel"));
  // The dash lines fill the record up to its 100 items.
  for (int i = 0; i < 4; ++i) z << QStringLiteral("-;-");
  z << QStringLiteral("-;-------------------------");
  return z;
}

QByteArray SchreibenDatensatz(const Karteikartensatz& satz) {
  platform::SeqWriter out;
  const QStringList zeilen = Exportzeilen(satz);
  for (const QString& zeile : zeilen) {
    // Set on each pass, so after the loop it holds the last dash line.
    strDatenzeile = zeile;
    out.printLine(zeile);
  }
  return out.bytes();
}
