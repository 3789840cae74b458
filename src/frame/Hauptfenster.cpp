/*
 * Computes the main window's values that need no window: the card folder, the revision text, the
 * frame allowances, the docked height, run times, the file panel's text and the status font.
 * MessenRahmen stores its results in the shared intRahmenBreite and intRahmenHoehe, so it must run
 * before HoeheAngedockt, which reads intRahmenHoehe.
 */
#include "frame/Hauptfenster.h"

#include "frame/Global.h"
#include "platform/fonts.h"
#include "platform/twips.h"
#include "platform/vbnumber.h"
#include "shared/Variablen.h"

using namespace platform;

QString ErmittelnKartenordner(const QString& strSpielepfad) {
  const int i = strSpielepfad.lastIndexOf(QLatin1Char('/'));
  if (i < 0) return QString();
  return strSpielepfad.left(i + 1) + QStringLiteral("Tumbolinkarten");
}

void MessenRahmen() {
  // Measured in pixels first, then converted in place to twips; toInteger limits each value to 16
  // bits.
  Integer breite = toInteger(2.0 * GetSystemMetrics(SM_CXFRAME));
  Integer hoehe = toInteger(2.0 * GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION));
  intRahmenBreite = breite;
  intRahmenHoehe = hoehe;
  UmrechnenPixelInTwips(intRahmenBreite, intRahmenHoehe);
}

double HoeheAngedockt(double hoeheHauptfenster) {
  // Computed in single precision. A height of 10500 with intRahmenHoehe 450 gives 10500 - 450 -
  // 1065 = 8985.
  return float(hoeheHauptfenster) - float(intRahmenHoehe) - 1065.0f;
}

QString ErstellenRevisionstext(int major, int minor, int revision) {
  return QStringLiteral("[ Rev. ") + vbFormat(major, QStringLiteral("0000")) + QLatin1Char('.') +
         vbFormat(minor, QStringLiteral("00")) + QLatin1Char('.') + vbFormat(revision, QStringLiteral("00")) +
         QStringLiteral(" ]");
}

QString Revisionstext() {
  return ErstellenRevisionstext(TUMBOLIN_VERSION_MAJOR, TUMBOLIN_VERSION_MINOR, TUMBOLIN_VERSION_PATCH);
}

double SekundenSeitMitternacht(const QTime& zeit) { return zeit.msecsSinceStartOfDay() / 1000.0; }

double BerechnenLaufzeit(const QDateTime& start, const QDateTime& jetzt) {
  const qint64 ms = start.msecsTo(jetzt);
  // A difference of zero or less, from a clock set back, gives 0.
  return ms > 0 ? ms / 1000.0 : 0.0;
}

QString TextDateipanel(QString& strPfad, double breiteTwips) {
  // A panel of 4000 twips gives a width of 50. A path of 48 or more characters (48 x 1.05 = 50.4)
  // is shortened, with n = round(50 / 1.05 / 2) = 24: 23 characters, " ... ", then 23 characters.
  double breite = breiteTwips / 80;
  return KuerzenText(strPfad, breite, 1.05);
}

QFont Statusschrift(const QList<platform::TextRoom>& texte) {
  QFont schrift = platform::windowFont();
  schrift.setPixelSize(platform::pixelSizeToFitAll(schrift, texte, 0, schrift.pixelSize()));
  return schrift;
}
