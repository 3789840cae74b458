/*
 * Builds a mailto link from recipient, copy, blind copy, subject and body, and hands it to the
 * desktop to open, showing an hourglass pointer meanwhile. ErstellenMaillink adds each non-empty
 * part through AnhaengenMailParameter in a fixed order. SchreibenMail builds the link and opens
 * it. SchreibenMailAnAutor fills in the author's two addresses, a fixed subject and a fixed body.
 */
#include "frame/Mail.h"

#include "platform/desktop.h"

const QString kAutorEmpfaenger =
    QStringLiteral("Tumbolin%20Autor%20%3Cautor@tumbolin-designer.example%3E ");
const QString kAutorKopie = QStringLiteral("tumbolin@tumbolin-designer.example");

void AnhaengenMailParameter(QString& strParameter, const QString& strNeu) {
  // The first part starts the query with "?" and each later part is joined with "&"; for example,
  // cc "x" and subject "y" give "?cc=x&subject=y".
  if (strParameter.isEmpty())
    strParameter = QStringLiteral("?") + strNeu;
  else
    strParameter = strParameter + QStringLiteral("&") + strNeu;
}

QString ErstellenMaillink(const QString& strAn, const QString& strCC, const QString& strBCC,
                          const QString& strBetreff, const QString& strText) {
  QString parameter;
  if (!strCC.isEmpty()) AnhaengenMailParameter(parameter, QStringLiteral("cc=") + strCC);
  if (!strBCC.isEmpty()) AnhaengenMailParameter(parameter, QStringLiteral("bcc=") + strBCC);
  if (!strBetreff.isEmpty()) AnhaengenMailParameter(parameter, QStringLiteral("subject=") + strBetreff);
  if (!strText.isEmpty()) AnhaengenMailParameter(parameter, QStringLiteral("body=") + strText);
  return QStringLiteral("mailto:") + strAn + parameter;
}

void SchreibenMail(QWidget*, const QString& strAn, const QString& strCC, const QString& strBCC,
                   const QString& strBetreff, const QString& strText) {
  const QString link = ErstellenMaillink(strAn, strCC, strBCC, strBetreff, strText);
  // The hourglass covers the time the desktop needs to hand the link on; the default pointer comes
  // back once ShellExecuteOpen returns.
  platform::setScreenMousePointer(platform::vbHourglass);
  platform::ShellExecuteOpen(link);
  platform::setScreenMousePointer(platform::vbDefault);
}

void SchreibenMailAnAutor(QWidget* owner) {
  SchreibenMail(owner, kAutorEmpfaenger, kAutorKopie, QString(), QStringLiteral("Tumbolin"),
                QStringLiteral("Hier eine Anmerkung zur Tumbolin :"));
}
