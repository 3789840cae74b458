// Stand-in until the notice window and the question box exist: answers
// through the modal script, or a plain message box.
#include "frame/Meldung.h"

#include "platform/modal.h"
#include "shared/Variablen.h"

void ZeigenMeldung(const QVariant& vArt, const QVariant& vSymbol, const QVariant& vText, const QVariant& vNummer,
                   const QVariant& vKnopftext) {
  if (vArt.toInt() == 1 && !blnMeldungenImmer) return;
  if (platform::scriptedAnswer({QStringLiteral("frmMeldung"), QString(), vText.toString(),
                                {{"symbol", vSymbol}, {"nummer", vNummer}, {"knopf", vKnopftext}}}))
    return;
  platform::MsgBox(vText.toString());
}

void ZeigenNachricht(int intSymbol, const QString& strTitel, const QString& strText, int intKnoepfe, int intNummer,
                     const QString& strZusatztext, int) {
  intAntwort = 0;
  if (auto a = platform::scriptedAnswer({QStringLiteral("frmNachricht"), strTitel, strText,
                                         {{"symbol", intSymbol}, {"knoepfe", intKnoepfe}, {"nummer", intNummer},
                                          {"zusatz", strZusatztext}}})) {
    intAntwort = static_cast<Integer>(a->toInt());
    return;
  }
  intAntwort = platform::MsgBox(strText, intKnoepfe == 0 ? platform::vbOKOnly : platform::vbYesNo, strTitel);
}

bool FragenBisJaOderNein(int intSymbol, const QString& strTitel, const QString& strText, int intNummer,
                         const QString& strZusatztext) {
  for (;;) {
    ZeigenNachricht(intSymbol, strTitel, strText, KnopfsatzJaNeinHilfe, intNummer, strZusatztext, 0);
    if (intAntwort == AntwortJa) return true;
    if (intAntwort == AntwortNein) return false;
  }
}

void ZeigenProgrammautor() {}

void MeldenFehler(const QString&) {}
