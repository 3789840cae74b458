// Card files: opening and showing a card, saving it with its backups, and
// its export record.

#include "card/Datei.h"

#include "card/Dateinamen.h"
#include "card/Karteikarte.h"
#include "card/Kartenkontext.h"
#include "card/Kartenfenster.h"
#include "card/Kartenzustand.h"
#include "card/frmKarteikarte.h"
#include "frame/Global.h"
#include "frame/Kindfenster.h"
#include "frame/Meldung.h"
#include "frame/Nachbarn.h"
#include "frame/Sound.h"
#include "frame/frmMDI.h"
#include "games/Datensatz.h"
#include "platform/filedialog.h"
#include "platform/modal.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/seqfile.h"
#include "platform/vberror.h"
#include "shared/Variablen.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSysInfo>

#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using namespace platform;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// --- Windows ---------------------------------------------------------------------

frmMDI* Hauptfenster() { return FormIfLoaded<frmMDI>(); }

// The designer when it is open. Saving does not open it: opening it would
// put the defaults of a new card into the card record.
frmKarteikarte* OffenerDesigner() { return FormIfLoaded<frmKarteikarte>(); }

QString Kartentitel(int intFenster) {
  const QString vorsatz = intFenster == 0 ? QStringLiteral(" Karteikarte    ")
                                          : QStringLiteral(" Karteikarte %1    ").arg(intFenster);
  return vorsatz + strSpielnummer + QStringLiteral(" : ") + strTitel;
}

QString KartentitelMitDatei() {
  return Kartentitel(0) + QStringLiteral("   (") + strKarteikartenname + QStringLiteral(")");
}

void SetzenHauptfenstertitel() {
  if (frmMDI* mdi = Hauptfenster()) mdi->setWindowTitle(QStringLiteral(" Tumbolin    ") + strDateiname);
}

void ZeigenDateiInStatusleiste() {
  if (frmMDI* mdi = Hauptfenster()) tryRun([&] { mdi->setzenPaneltext(4, strDateiname); });
}

// A control of the card window interface, or "object required" where the
// window has none.
template <class T>
T* muss(T* steuerelement) {
  if (!steuerelement) raiseError(err::ObjectRequired);
  return steuerelement;
}

QLabel* marke(const QVector<QLabel*>& feld, int k) {
  QLabel* l = feld.value(k);
  if (!l) raiseError(err::SubscriptOutOfRange);
  return l;
}

// --- The card file's items ----------------------------------------------------------

bool IstMarke(Integer wert) { return wert == 0 || wert == 1; }

// --- Files ------------------------------------------------------------------------

QByteArray LesenDatei(const QString& pfad) {
  QFile datei(pfad);
  if (!datei.exists()) raiseError(err::FileNotFound);
  if (!datei.open(QIODevice::ReadOnly)) raiseError(err::PathFileAccessError);
  QByteArray bytes = datei.readAll();
  if (datei.error() != QFileDevice::NoError) raiseError(err::PathFileAccessError);
  return bytes;
}

// The path with what the user sees of it: the file name after the last "/".
QString Dateiteil(const QString& pfad) { return ErmittelnDateinameAusPfad(pfad); }

}  // namespace

// --- Reading ------------------------------------------------------------------------

void PruefenKarteikartensatz(const Karteikartensatz& satz) {
  bool marken = satz.intSpieleart >= 0 && satz.intSpieleart <= 7;
  for (int k = 1; k <= 8; ++k) marken = marken && IstMarke(satz.arrGruKat[k]);
  for (int k = 1; k <= 15; ++k) marken = marken && IstMarke(satz.arrMatKat[k]);
  for (int k = 0; k <= 8; ++k) marken = marken && IstMarke(satz.arrBeteiligung[k]) && IstMarke(satz.arrAnzahl[k]);
  for (int k = 0; k <= 2; ++k) marken = marken && IstMarke(satz.arrSpezial[k]);
  if (!marken) raiseError(err::InvalidPropertyValue);
}

void LesenKarteikarte(platform::Integer& intFenster, platform::SeqReader& datei) {
  if (intFenster < 0 || intFenster > 4) raiseError(err::SubscriptOutOfRange);
  const ImKartenfenster im(intFenster);

  // The whole file first, into a record of its own.
  const Karteikartensatz neu = LesenKarteikartensatz(datei, Karte);
  PruefenKarteikartensatz(neu);

  // Read whole: the window's marks go, the card comes.
  AusblendenSymbolbilder(intFenster);
  Karte = neu;
  strSpielnummerAlt = strSpielnummer;
  if (intFenster > 0) arrSpieleartFenster[intFenster] = intSpieleart;
  strTxtDateiname = Exportdateiname(strDateiname);

  ResumeNext weiter;
  weiter([&] { KartenfensterNr(intFenster).setWindowTitle(Kartentitel(intFenster)); });
  weiter([] { SetzenHauptfenstertitel(); });
}

void OeffnenKarteikarte(platform::Integer& intFenster) {
  if (intFenster < 0 || intFenster > 4) raiseError(err::SubscriptOutOfRange);
  const ImKartenfenster im(intFenster);
  strDateiname = findCaseInsensitive(strDateiname);
  SeqReader datei = SeqReader::open(strDateiname);
  blnLaden = true;
  try {
    LesenKarteikarte(intFenster, datei);
  } catch (...) {
    blnLaden = false;
    throw;
  }
  ZeigenDateiInStatusleiste();
  arrSpieleartFenster[intFenster] = intSpieleart;
  tryRun([&] { AnzeigenKarteikarte(KartenfensterNr(intFenster), intFenster); });
  blnLaden = false;
}

void AnzeigenKarteikarte(Kartenfenster& frm, int intFenster) {
  const ImKartenfenster im(frm);
  // The card as stored: the handlers' presets overwrite some of its values
  // while it is shown, and the end puts them back.
  strSpielnummerAlt = strSpielnummer;
  const Karteikartensatz k = Karte;
  const int n = toInteger(vbVal(strSpielnummer.mid(2, 2)));

  ResumeNext weiter;

  // Categories and materials; the lowest marked material is chosen last.
  for (int i = 1; i <= 8; ++i) {
    if (k.arrGruKat[i] != 1) continue;
    weiter([&] { muss(frm.cmbGruKat)->setListIndex(i); });
    weiter([&] { marke(frm.picGpKat, i)->setVisible(true); });
  }
  int materialien = 0;
  for (int i = 15; i >= 1; --i) {
    if (k.arrMatKat[i] != 1) continue;
    ++materialien;
    weiter([&] { muss(frm.cmbMatKat)->setListIndex(i); });
    weiter([&] { marke(frm.picMatKat, i)->setVisible(true); });
  }
  // "ohne besonderes Material" beside another material: the list ends on
  // the material of the card number.
  if (k.arrMatKat[15] == 1 && materialien >= 2) {
    for (int zeile : {n, 16, n}) weiter([&] { muss(frm.cmbMatKat)->setListIndex(zeile); });
  }

  weiter([&] { muss(frm.cmbSpieleart)->setListIndex(k.intSpieleart); });
  weiter([&] { muss(frm.chkHintergrund)->setValue(k.vHintergrund.toBool() ? 1 : 0); });

  weiter([&] { muss(frm.cmbForm1)->setListIndex(k.intForm1); });
  weiter([&] { muss(frm.cmbForm2)->setListIndex(k.intForm2); });
  weiter([&] { muss(frm.cmbOrt1)->setListIndex(k.intOrt1); });
  weiter([&] { muss(frm.cmbOrt2)->setListIndex(k.intOrt2); });
  weiter([&] { muss(frm.cmbWann1)->setListIndex(k.intWann1); });
  weiter([&] { muss(frm.imgWann1)->setPixmap(Kartenfenster::imglstWann(intSpieleart, k.intWann1 + 1)); });
  weiter([&] { muss(frm.cmbWann2)->setListIndex(k.intWann2); });
  weiter([&] { muss(frm.imgWann2)->setPixmap(Kartenfenster::imglstWann(intSpieleart, k.intWann2 + 1)); });
  weiter([&] { muss(frm.cmbCharacter1)->setListIndex(k.intCharacter1); });
  weiter([&] { muss(frm.cmbCharacter2)->setListIndex(k.intCharacter2); });

  weiter([&] { muss(frm.txtTitel)->setText(k.strTitel); });
  weiter([&] { muss(frm.cmbSpielerzahl)->setText(k.strSpielerzahl); });
  weiter([&] { muss(frm.cmbMaterial)->setText(k.strMaterial); });
  weiter([&] { muss(frm.txtNr)->setText(strSpielnummerAlt); });
  weiter([&] { muss(frm.txtSpielregel)->setText(k.strSpielregel); });

  // The format options, each from its flag as it stands when its turn
  // comes: a chosen option's handler sets the flags of its group.
  auto option = [&](VbOptionButton* Kartenfenster::*opt, const bool& flag) {
    weiter([&] { muss(frm.*opt)->setValue(flag); });
  };
  option(&Kartenfenster::optA7, blnA7);
  option(&Kartenfenster::optA6, blnA6);
  option(&Kartenfenster::optA5, blnA5);
  weiter([&] {
    if (!strAusgabegroesse.isEmpty()) muss(frm.cmbAusgabegroesse)->setListIndex(toInteger(vbVal(strAusgabegroesse)));
  });
  option(&Kartenfenster::optA4Hoch, blnA4Hoch);
  option(&Kartenfenster::optA4Quer, blnA4Quer);
  option(&Kartenfenster::optA3Quer, blnA3Quer);
  option(&Kartenfenster::optOben, blnOben);
  option(&Kartenfenster::optBeide, blnBeide);
  option(&Kartenfenster::optUnten, blnUnten);
  option(&Kartenfenster::optVier, blnVier);

  // Participation and group size: element e is the row after the
  // separators before it; odd elements are the conditional marks.
  static constexpr int kZeile[] = {0, 1, 2, 4, 5, 7, 8, 10, 11};
  auto gruppen = [&](const std::array<Integer, 9>& feld, VbComboBox* Kartenfenster::*liste,
                     const QVector<QLabel*>& bedingt, const QVector<QLabel*>& voll) {
    for (int e = 1; e <= 8; ++e) {
      if (feld[e] != 1) continue;
      weiter([&] { muss(frm.*liste)->setListIndex(kZeile[e]); });
      weiter([&] { marke(e % 2 ? bedingt : voll, (e + 1) / 2)->setVisible(true); });
    }
  };
  gruppen(k.arrBeteiligung, &Kartenfenster::cmbBeteiligung, frm.picBeteiligungHell, frm.picBeteiligung);
  gruppen(k.arrAnzahl, &Kartenfenster::cmbAnzahl, frm.picAnzahlHell, frm.picAnzahl);
  for (int i = 1; i <= 2; ++i) {
    if (k.arrSpezial[i] != 1) continue;
    weiter([&] { muss(frm.cmbSpezial)->setListIndex(i); });
    weiter([&] { marke(frm.picSpezial, i)->setVisible(true); });
  }

  // The end state: the values that the handlers' presets overwrote go
  // back to those of the stored card, and so do the marks; what the
  // handlers stored of the rows chosen stays (the material row chosen last
  // names the card's folder). The marks show exactly what the card holds.
  intWann1 = k.intWann1;
  intWann2 = k.intWann2;
  intCharacter2 = k.intCharacter2;
  strSpielerzahl = k.strSpielerzahl;
  intSpielerzahl = k.intSpielerzahl;
  arrBeteiligung = k.arrBeteiligung;
  arrAnzahl = k.arrAnzahl;
  arrGruKat = k.arrGruKat;
  arrMatKat = k.arrMatKat;
  auto zeigen = [&](const QVector<QLabel*>& feld, int i, bool an) {
    weiter([&] { marke(feld, i)->setVisible(an); });
  };
  for (int i = 1; i <= 8; ++i) zeigen(frm.picGpKat, i, arrGruKat[i] == 1);
  for (int i = 1; i <= 15; ++i) zeigen(frm.picMatKat, i, arrMatKat[i] == 1);
  for (int g = 1; g <= 4; ++g) {
    zeigen(frm.picBeteiligungHell, g, arrBeteiligung[2 * g - 1] == 1);
    zeigen(frm.picBeteiligung, g, arrBeteiligung[2 * g] == 1);
    zeigen(frm.picAnzahlHell, g, arrAnzahl[2 * g - 1] == 1);
    zeigen(frm.picAnzahl, g, arrAnzahl[2 * g] == 1);
  }
  for (int i = 1; i <= 2; ++i) zeigen(frm.picSpezial, i, arrSpezial[i] == 1);
  weiter([] { ErstellenDatensatz(); });

  // A sheet window prints four cards on A4 landscape.
  if (intFenster > 0) {
    weiter([&] { muss(frm.optA4Quer)->setValue(true); });
    weiter([&] { muss(frm.optVier)->setValue(true); });
  }
  blnLaden = false;
  SetzenGeaendert(false);
}

void LadenMitDateinamen(platform::Integer intFenster, const QString& pfad, const std::function<void()>& laden) {
  if (intFenster < 0 || intFenster > 4) raiseError(err::SubscriptOutOfRange);
  const ImKartenfenster im(intFenster);
  const QString altDatei = strDateiname, altName = strKarteikartenname, altExport = strTxtDateiname;
  QPointer<QWidget> fenster = GeladenesKartenfensterNr(intFenster);
  const QString altTitel = fenster ? fenster->windowTitle() : QString();
  strDateiname = pfad;
  strKarteikartenname = Dateiteil(pfad);
  try {
    laden();
  } catch (...) {
    strDateiname = altDatei;
    strKarteikartenname = altName;
    strTxtDateiname = altExport;
    if (fenster) fenster->setWindowTitle(altTitel);
    throw;
  }
}

void LadenKarteikarte(platform::Integer& intFenster) {
  const QString gewaehlt = OpenFileName(QStringLiteral("Laden"), strKarteikartenpfad, kFilterLaden, 1);
  if (gewaehlt.isEmpty()) {
    MsgBox(QStringLiteral("Keine Datei ausgewählt!"), vbOKOnly);
    return;
  }
  // The card shown so far is replaced only when it is saved or let go.
  if (intFenster == 0 && !FragenSpeichernVorWechsel(QStringLiteral("Tumbolin öffnen"))) return;

  // Read and shown twice; a file that fails the first time is not tried
  // again, and the card on screen stays with its own file.
  const int fehler = tryRun([&] {
    LadenMitDateinamen(intFenster, findCaseInsensitive(gewaehlt), [&] {
      if (blnSpezialmeldungen)
        MsgBox(QStringLiteral("strKarteikartenname (LadenKarteikarte) : ") + strKarteikartenname, vbOKOnly);
      Kartenfenster& frm = KartenfensterNr(intFenster);
      if (intFenster == 0) frm.setWindowTitle(KartentitelMitDatei());
      if (!Fensterrahmen(&frm)->isVisible()) ZeigenVorne(&frm);
      OeffnenKarteikarte(intFenster);
    });
  });
  if (fehler == 0 && tryRun([&] { OeffnenKarteikarte(intFenster); }) == 0) return;
  MsgBox(QStringLiteral("Fehler beim Laden der Karteikarte!"), vbOKOnly);
}

// --- Saving ------------------------------------------------------------------------

QString Ablageordner(const QString& kartenordner, const QString& materialname) {
  const QString ordner = IstMaterialordner(materialname) ? materialname : kOrdnerOhneMaterial;
  return joinPath(kartenordner, ordner);
}

QString Namensvorschlag(const QString& nummer, const QString& titel) {
  return KuerzenKartenname(
      SichererDateiname(DeutscheAnfuehrungszeichen(nummer) + QStringLiteral(" ") + DeutscheAnfuehrungszeichen(titel)));
}

bool IstAbgelehnterName(const QString& dateiname) {
  return dateiname.isEmpty() || Dateiteil(dateiname).contains(QLatin1String("Spiel ohne Namen"));
}

Sicherung Sicherungsart(const QString& strDatei, bool backUp) {
  if (!backUp) return Sicherung::Keine;
  if (strDatei.right(3) == QLatin1String("BAK")) return Sicherung::BackUpGeoeffnet;
  const QString name = Dateiteil(strDatei).toUpper();
  if (PruefenDateiVorhanden(strDatei) && (name.endsWith(QLatin1String("TMB")) || name.endsWith(QLatin1String("TXT"))))
    return Sicherung::Kopieren;
  return Sicherung::NichtVorhanden;
}

namespace {

// The run-time error of a failed file operation.
int Dateifehler(int fehler) {
  switch (fehler) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return err::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
      return err::PermissionDenied;
    case ENOENT:
    case ENOTDIR:
      return err::PathNotFound;
    case EIO:
      return err::DeviceIoError;
    default:
      return err::PathFileAccessError;
  }
}

// The start of the names of the hidden files a save writes before they
// take their places: ".tumbolin-", this machine, the process, a random
// number, ".tmp". A save holds a lock on each of its hidden files while it
// runs (see Sperren); the machine in the name tells the files of another
// machine, whose locks this one may not see on a network drive.
const QByteArray kEntwurfsvorsilbe = QByteArrayLiteral(".tumbolin-");

// This machine, as 8 hexadecimal digits: of the card folders on a network
// drive, each machine knows only whether its own saves run.
const QByteArray& Rechnerkennung() {
  static const QByteArray kennung =
      QCryptographicHash::hash(QSysInfo::machineUniqueId() + '/' + QSysInfo::machineHostName().toUtf8(),
                               QCryptographicHash::Sha1)
          .toHex()
          .left(8);
  return kennung;
}

// What a lock on a hidden file tells: a save holds it (or, for a moment, a
// clean-up that looks at it), it is ours now, or the file system keeps no
// locks.
enum class Sperre { Gehalten, Unsere, Keine };

// Locks the file open on fd the way a save holds its hidden files: an
// advisory lock of the open file, which the system drops when the process
// ends, however it ends, and which every process on this machine sees,
// also one in another process namespace (a sandbox).
Sperre Sperren(int fd) {
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    return errno == EWOULDBLOCK ? Sperre::Gehalten : Sperre::Keine;
  }
  return Sperre::Unsere;
}

// How the clean-up judges a hidden file of a save by its name.
enum class Entwurfsart {
  Fremd,      // not a file of a save
  Hiesig,     // of a save on this machine: left behind once no save holds it
  Tagesfrist, // of another machine, or named by an earlier version without
              // machine and process (".tumbolin-" and 1 to 16 hexadecimal
              // digits): left behind once it is a day old and no save here
              // holds it. A save takes seconds, so a day leaves a wide
              // margin for a save running elsewhere.
};

Entwurfsart ArtDesEntwurfs(const QByteArray& name) {
  static const QRegularExpression neu(
      QStringLiteral("^\\.tumbolin-([0-9a-f]{8})-([1-9][0-9]{0,9})-[0-9a-f]{1,16}\\.tmp$"));
  static const QRegularExpression alt(QStringLiteral("^\\.tumbolin-[0-9a-f]{1,16}\\.tmp$"));
  const QString n = QString::fromLatin1(name);
  if (const QRegularExpressionMatch m = neu.match(n); m.hasMatch())
    return m.captured(1).toLatin1() == Rechnerkennung() ? Entwurfsart::Hiesig : Entwurfsart::Tagesfrist;
  return alt.match(n).hasMatch() ? Entwurfsart::Tagesfrist : Entwurfsart::Fremd;
}

// A new hidden name of this program in the folder of `ziel`, as `anlegen`
// makes a file of it (false when it could not); "" with errno set when
// that fails for another reason than a name taken.
QByteArray VersteckterName(const QByteArray& ziel, const std::function<bool(const QByteArray&)>& anlegen) {
  const QByteArray ordner = ziel.left(ziel.lastIndexOf('/') + 1);
  for (int versuch = 0; versuch < 16; ++versuch) {
    const QByteArray name = ordner + kEntwurfsvorsilbe + Rechnerkennung() + '-' +
                            QByteArray::number(qint64(::getpid())) + '-' +
                            QByteArray::number(QRandomGenerator::global()->generate64(), 16) + ".tmp";
    if (anlegen(name)) return name;
    if (errno != EEXIST) break;
  }
  return QByteArray();
}

// Creates the hidden file `name` and locks it: the file descriptor, or -1
// with errno set. A clean-up that found the new file before the lock and
// took it gives EEXIST, so that the caller tries another name.
int AnlegenGesperrt(const QByteArray& name) {
  const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  struct stat st {};
  if (Sperren(fd) == Sperre::Gehalten || ::fstat(fd, &st) != 0 || st.st_nlink == 0) {
    ::unlink(name.constData());
    ::close(fd);
    errno = EEXIST;
    return -1;
  }
  return fd;
}

void Schliessen(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

bool GleicheDatei(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

int AufraeumenEntwuerfe(const QString& ordner) {
  DIR* verzeichnis = ::opendir(QFile::encodeName(ordner).constData());
  if (!verzeichnis) return 0;
  const int dfd = ::dirfd(verzeichnis);
  int entfernt = 0;
  while (const dirent* eintrag = ::readdir(verzeichnis)) {
    const QByteArray name(eintrag->d_name);
    if (!name.startsWith(kEntwurfsvorsilbe)) continue;
    const Entwurfsart art = ArtDesEntwurfs(name);
    if (art == Entwurfsart::Fremd) continue;
    // Only a plain file: a link or a folder of that name is not ours.
    struct stat st {};
    if (::fstatat(dfd, eintrag->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
    const bool tagealt = qint64(::time(nullptr)) - qint64(st.st_mtime) > 24 * 60 * 60;
    if (art == Entwurfsart::Tagesfrist && !tagealt) continue;

    // A save that runs holds its file locked. Where the file system keeps
    // no locks, or the file cannot be opened to ask, only its age tells.
    int fd = ::openat(dfd, eintrag->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat offen {};
    if (fd >= 0 && (::fstat(fd, &offen) != 0 || !GleicheDatei(st, offen))) {
      Schliessen(fd);
      continue;  // replaced meanwhile
    }
    const Sperre sperre = fd >= 0 ? Sperren(fd) : Sperre::Keine;
    if (sperre == Sperre::Gehalten || (sperre == Sperre::Keine && !tagealt)) {
      Schliessen(fd);
      continue;
    }
    // Still the file looked at: a save may have put it in its place.
    struct stat jetzt {};
    if (::fstatat(dfd, eintrag->d_name, &jetzt, AT_SYMLINK_NOFOLLOW) == 0 && GleicheDatei(st, jetzt) &&
        ::unlinkat(dfd, eintrag->d_name, 0) == 0)
      ++entfernt;
    Schliessen(fd);
  }
  ::closedir(verzeichnis);
  return entfernt;
}

Dateientwurf::Dateientwurf(const QString& pfad, const QByteArray& bytes, Verweis verweis) {
  if (pfad.isEmpty()) raiseError(err::PathFileAccessError);
  // A link is followed only to an existing file, and only where asked;
  // otherwise the file takes the place of the link, in the link's folder.
  QString ziel = pfad;
  if (const QFileInfo info(pfad); verweis == Verweis::Folgen && info.isSymLink() && info.isFile())
    ziel = info.canonicalFilePath();
  const QFileInfo info(ziel);
  if (!info.absoluteDir().exists()) raiseError(err::PathNotFound);
  ziel_ = QFile::encodeName(info.absoluteFilePath());
  struct stat alt {};
  const bool vorhanden = ::lstat(ziel_.constData(), &alt) == 0;
  if (vorhanden && S_ISDIR(alt.st_mode)) raiseError(err::PathFileAccessError);
  if (vorhanden && S_ISREG(alt.st_mode) && ::access(ziel_.constData(), W_OK) != 0) raiseError(err::PermissionDenied);

  // Clearing up is for the folder of the name written, never for the
  // folder a link of that name leads to: that one is not the card
  // folder's.
  if (ziel == pfad) AufraeumenEntwuerfe(info.absolutePath());

  // A hidden file of its own beside the destination, locked while it
  // lives.
  int fd = -1;
  entwurf_ = VersteckterName(ziel_, [&](const QByteArray& name) {
    fd = AnlegenGesperrt(name);
    return fd >= 0;
  });
  if (fd < 0) raiseError(Dateifehler(errno));
  auto scheitern = [&](int fehler) {
    Schliessen(fd);
    ::unlink(entwurf_.constData());
    entwurf_.clear();
    Schliessen(sperre_);
    raiseError(Dateifehler(fehler));
  };
  // A folder that keeps no permissions (a memory stick) refuses them; the
  // file is the same without.
  if (vorhanden && S_ISREG(alt.st_mode)) (void)::fchmod(fd, alt.st_mode & 07777);

  // Every byte, or the reason why not: a write may take only part of what
  // it is given, and the rest must follow.
  qsizetype geschrieben = 0;
  while (geschrieben < bytes.size()) {
    const ssize_t r = ::write(fd, bytes.constData() + geschrieben, size_t(bytes.size() - geschrieben));
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) scheitern(errno);
    if (r == 0) scheitern(ENOSPC);
    geschrieben += r;
  }
  if (::fsync(fd) != 0 && errno != EINVAL) scheitern(errno);
  // The lock stays with a copy of the descriptor, so that closing reports
  // its errors as well.
  sperre_ = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (sperre_ < 0) scheitern(errno);
  const int zu = ::close(fd);
  fd = -1;
  if (zu != 0 && errno != EINTR) scheitern(errno);
}

Dateientwurf::~Dateientwurf() {
  if (!eingesetzt_ && !entwurf_.isEmpty()) ::unlink(entwurf_.constData());
  if (!altes_.isEmpty()) ::unlink(altes_.constData());
  Schliessen(sperre_);
  Schliessen(altesSperre_);
}

void Dateientwurf::altesFesthalten() {
  if (!altes_.isEmpty()) return;
  struct stat st {};
  if (::lstat(ziel_.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  // Locked before it gets its hidden name, as a save's hidden files are;
  // one that another save holds right now is left alone.
  altesSperre_ = ::open(ziel_.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (altesSperre_ >= 0 && Sperren(altesSperre_) == Sperre::Gehalten) {
    Schliessen(altesSperre_);
    return;
  }
  // A file system without links (a memory stick) keeps nothing: the file
  // goes when it is replaced, as it would anyway.
  altes_ = VersteckterName(ziel_, [&](const QByteArray& name) {
    return ::link(ziel_.constData(), name.constData()) == 0;
  });
  if (altes_.isEmpty()) Schliessen(altesSperre_);
}

void Dateientwurf::einsetzen() {
  umbenennen();
  ordnerSichern();
}

void Dateientwurf::umbenennen() {
  if (eingesetzt_ || entwurf_.isEmpty()) raiseError(err::BadFileNameOrNumber);
  if (::rename(entwurf_.constData(), ziel_.constData()) != 0) raiseError(Dateifehler(errno));
  eingesetzt_ = true;
  Schliessen(sperre_);  // no hidden file left to hold
}

void Dateientwurf::ordnerSichern() const {
  // The new name on the disk as well; the file is in place either way.
  const QByteArray ordner = ziel_.left(ziel_.lastIndexOf('/') + 1);
  const int fd = ::open(ordner.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

void SchreibenDateiSicher(const QString& pfad, const QByteArray& bytes, Verweis verweis) {
  Dateientwurf(pfad, bytes, verweis).einsetzen();
}

QString DeutscheAnfuehrungszeichen(const QString& text) {
  static const QString kDavorOeffnend = QStringLiteral("([{-\u2013\u2014");
  QString t = text;
  bool offen = false;  // the last quote set here opened
  for (qsizetype i = 0; i < t.size(); ++i) {
    if (t[i] != QLatin1Char('"')) continue;
    const QChar davor = i > 0 ? t[i - 1] : QChar();
    const QChar danach = i + 1 < t.size() ? t[i + 1] : QChar();
    bool oeffnend = false;
    if (i == 0 || davor.isSpace() || kDavorOeffnend.contains(davor))
      oeffnend = true;
    else if (davor.isPunct())  // "(ab)"Stopp"", "rief:"Stopp""
      oeffnend = !offen && danach.isLetterOrNumber();
    t[i] = oeffnend ? QChar(0x201E) : QChar(0x201C);
    offen = oeffnend;
  }
  return t;
}

Karteikartensatz OhneAnfuehrungszeichen(const Karteikartensatz& satz) {
  Karteikartensatz s = satz;
  for (QString* t : {&s.strSpielnummer, &s.strTitel, &s.strMaterialname, &s.strSpielerzahl, &s.strMaterial,
                     &s.strSpielregel, &s.strAusgabegroesse})
    *t = DeutscheAnfuehrungszeichen(*t);
  return s;
}

bool BackUp(const QString& strDatei, Verweis verweis) {
  const int fehler = tryRun([&] {
    const bool ersetzterVerweis = verweis == Verweis::Ersetzen && QFileInfo(strDatei).isSymLink();
    const Sicherung art = Sicherungsart(strDatei, blnBackUp);
    switch (ersetzterVerweis && art == Sicherung::Kopieren ? Sicherung::NichtVorhanden : art) {
      case Sicherung::Keine:
        break;
      case Sicherung::BackUpGeoeffnet:
        ZeigenMeldung(0, 5,
                      QStringLiteral("Du hast zur Zeit eine BackUp-Datei geöffnet.") + kCrLf +
                          QStringLiteral("Deshalb kann ich kein neues ") + QStringLiteral("BackUp anlegen.") + kCrLf +
                          kCrLf + QStringLiteral("Hinweis :") + kCrLf + QStringLiteral("Speichere die Auswertung ") +
                          QStringLiteral("erst mit der Endung [.DXQ] !"),
                      999, QStringLiteral("Das werde ich auch machen"));
        break;
      case Sicherung::Kopieren: {
        const QString sicherung = Sicherungsname(strDatei);
        SchreibenDateiSicher(sicherung, LesenDatei(strDatei));
        ZeigenMeldung(1, 0,
                      QStringLiteral("BackUp angelegt :") + kCrLf + QStringLiteral("[ ") + Dateiteil(sicherung) +
                          QStringLiteral(" ]"),
                      1, QStringLiteral("Na denn ..."));
        break;
      }
      case Sicherung::NichtVorhanden: {
        const QString name = Dateiteil(strDatei);
        ZeigenMeldung(1, 0,
                      QStringLiteral("Ich konnte kein BackUp anlegen von :") + kCrLf + QStringLiteral("[ ") +
                          name.left(std::max<qsizetype>(0, name.size() - 4)) + QStringLiteral(" ]"),
                      1, QStringLiteral("Die Datei gab es bisher ja auch noch nicht"));
        break;
      }
    }
  });
  if (fehler) MeldenFehler(QStringLiteral("DATEI : BackUp"));
  return fehler == 0;
}

QString HinweisNichtHaltbareZeichen(const QStringList& zeichen) {
  if (zeichen.isEmpty()) return QString();
  return QStringLiteral("Diese Zeichen kann ich auf der") + kCrLf + QStringLiteral("Tumbolinkarte nicht speichern:") + kCrLf +
         QStringLiteral("[ ") + zeichen.join(QLatin1Char(' ')) + QStringLiteral(" ]") + kCrLf + kCrLf +
         QStringLiteral("Ich schreibe dafür ein [ ? ] hin.");
}

namespace {

// A file a save writes: where, what, and the location its errors are
// reported with.
struct Schreibziel {
  QString pfad;
  QByteArray bytes;
  QString ort;
  Verweis verweis = Verweis::Ersetzen;
};

// What became of the second file of SchreibenMitSicherung.
enum class Zweiter {
  Offen,       // not written: left to a save of its own, which reports why
  Eingesetzt,  // in place
  Gemeldet,    // its backup failed, and that was reported
};

// Writes a card file or export record whole, its backup first, and with
// it, when given, a second file (the card's export record): both new
// files are on the disk beside the old ones before the backups are made,
// and they replace the old ones one right after the other once the
// backups are made, so that a save cut short leaves both old or both new.
// Whatever fails in the first file is reported with its location `ort`
// (the backup's as "DATEI : BackUp"), and then the old files and their
// backups are as they were. The second file does not hold up the first;
// `stand` tells what became of it.
bool SchreibenMitSicherung(const Schreibziel& datei, const Schreibziel* zweiter = nullptr, Zweiter* stand = nullptr) {
  std::optional<Dateientwurf> entwurf, zweiterEntwurf;
  if (stand) *stand = Zweiter::Offen;
  if (tryRun([&] { entwurf.emplace(datei.pfad, datei.bytes, datei.verweis); }) != 0) {
    MeldenFehler(datei.ort);
    return false;
  }
  if (zweiter) tryRun([&] { zweiterEntwurf.emplace(zweiter->pfad, zweiter->bytes, zweiter->verweis); });
  if (!BackUp(datei.pfad, datei.verweis)) return false;
  bool zweiterGemeldet = false;
  if (zweiterEntwurf && !BackUp(zweiter->pfad, zweiter->verweis)) {
    zweiterEntwurf.reset();
    zweiterGemeldet = true;
  }
  // The old files kept alive meanwhile: the two renames need not free
  // them, and follow each other at once.
  entwurf->altesFesthalten();
  if (zweiterEntwurf) zweiterEntwurf->altesFesthalten();
  if (tryRun([&] { entwurf->umbenennen(); }) != 0) {
    MeldenFehler(datei.ort);
    return false;
  }
  if (zweiterEntwurf && tryRun([&] { zweiterEntwurf->umbenennen(); }) != 0) zweiterEntwurf.reset();
  entwurf->ordnerSichern();
  if (zweiterEntwurf) zweiterEntwurf->ordnerSichern();
  if (stand) *stand = zweiterEntwurf ? Zweiter::Eingesetzt : zweiterGemeldet ? Zweiter::Gemeldet : Zweiter::Offen;
  return true;
}

// While a save command that writes the card file and its export record
// runs (SpeichernMitDatensatz), the card's save writes the export record
// with it, and SpeichernDatenbanksatz then only tells so.
struct {
  bool aktiv = false;
  Zweiter stand = Zweiter::Offen;
} datensatzMitKarte;

// Tells that the card file's name, typed in the save dialog, is longer
// than a file name may be; nothing is written.
void MeldenZuLangenNamen(const QString& pfad) {
  QString name = Dateiteil(pfad);
  if (name.size() > 60) name = name.left(57) + QStringLiteral("...");
  ZeigenMeldung(0, 3,
                QStringLiteral("Der Dateiname") + kCrLf + QStringLiteral("[ ") + name + QStringLiteral(" ]") + kCrLf +
                    QStringLiteral("ist zu lang!") + kCrLf + kCrLf +
                    QStringLiteral("Ich habe die Tumbolinkarte noch nicht gespeichert.") + kCrLf +
                    QStringLiteral("Nimm bitte einen kürzeren Namen."),
                11, QStringLiteral("OK - ich nehme einen kürzeren"));
}

// Tells, before the card is written, which typed characters its file
// cannot keep.
void HinweisenNichtHaltbareZeichen() {
  const QString hinweis = HinweisNichtHaltbareZeichen(NichtHaltbareZeichen(Karte));
  if (!hinweis.isEmpty()) ZeigenMeldung(0, 1, hinweis, 11, QStringLiteral("Schade, aber OK"));
}

}  // namespace

void SchreibenKarteikarte() {
  const ImKartenfenster im(0);  // the designer's card
  blnSpeichernAbbruch = true;  // until the card file is written
  frmKarteikarte* designer = OffenerDesigner();

  if (!blnOhnePruefung && designer) {
    MarkierenFehlendeAngaben(*designer);
    if (intFehlendeAngaben > 0 &&
        !FragenBisJaOderNein(0, QStringLiteral(" Tumbolinkarte speichern"),
                             QStringLiteral("Mir fehlen noch ") + QString::number(intFehlendeAngaben) +
                                 QStringLiteral(" Angaben!") + kCrLf + QStringLiteral("(Siehe rot markierte Felder.)") +
                                 kCrLf + kCrLf + QStringLiteral("Soll ich die Tumbolinkarte trotzdem speichern?"),
                             11,
                             QStringLiteral("Du kannst die Tumbolinkarte nach dem speichern später ") +
                                 QStringLiteral("jederzeit wieder öffnen und ergänzen.")))
      return;
  }

  if (IstAbgelehnterName(strDateiname)) {
    ZeigenMeldung(1, 3,
                  QStringLiteral("Der Dateiname") + kCrLf + QStringLiteral("[ ") + strTitel + QStringLiteral(" ]") +
                      kCrLf + QStringLiteral("gefällt mir noch nicht!") + kCrLf + kCrLf +
                      QStringLiteral("[ Karteikartennummer in Ordnung? ]."),
                  11, QStringLiteral("OK - neuer Versuch..."));
    blnOhnePruefung = true;
    SpeichernKarteikarte();
    return;
  }

  // The name completed with ".tmb" before anything looks at it: the backup
  // and the file written are the same file.
  // A card opened from a backup file is said so, and saved beside it.
  const QString getippt = strDateiname;
  const QString vollstaendig = MitKartenendung(getippt);
  if (!PasstKartenname(vollstaendig)) {
    MeldenZuLangenNamen(vollstaendig);
    return;  // the card stays marked changed
  }
  const QString ziel = findCaseInsensitive(vollstaendig);
  if (Sicherungsart(getippt, blnBackUp) == Sicherung::BackUpGeoeffnet) BackUp(getippt);
  if (vollstaendig != getippt) MsgBox(QStringLiteral("Dateiname = ") + kCrLf + ziel, vbOKOnly);
  HinweisenNichtHaltbareZeichen();
  // A link the user made from the card's name to a card file elsewhere is
  // written through; the export record and the backups stay beside the
  // name.
  const Schreibziel karte{ziel, Karteikartendatei(OhneAnfuehrungszeichen(Karte)),
                          QStringLiteral("DATEI : SchreibenKarteikarte"), Verweis::Folgen};
  const Schreibziel datensatz{findCaseInsensitive(Exportdateiname(ziel)),
                              SchreibenDatensatz(OhneAnfuehrungszeichen(Karte)),
                              QStringLiteral("DATEI : SpeichernDatenbanksatz")};
  if (!SchreibenMitSicherung(karte, datensatzMitKarte.aktiv ? &datensatz : nullptr, &datensatzMitKarte.stand))
    return;  // the card stays marked changed

  strDateiname = ziel;
  strKarteikartenname = Dateiteil(ziel);
  strTxtDateiname = Exportdateiname(ziel);
  blnSpeichernAbbruch = false;
  ZeigenMeldung(1, 0,
                QStringLiteral("Datei gespeichert unter") + kCrLf + QStringLiteral("[") + Dateiteil(strDateiname) +
                    QStringLiteral("]."),
                11, QStringLiteral("Danke"));
  if (designer) designer->setWindowTitle(KartentitelMitDatei());
  SetzenGeaendert(false);
}

void SpeichernKarteikarte() {
  const ImKartenfenster im(0);  // the designer's card
  blnSpeichernAbbruch = true;  // until the card file is written
  if (strMaterialname.isEmpty()) strMaterialname = kOrdnerOhneMaterial;
  const QString ordner = Ablageordner(strKarteikartenpfad, strMaterialname);
  if (blnSpezialmeldungen) MsgBox(QStringLiteral("strAblagepfad : ") + ordner, vbOKOnly);

  const QString name = SaveFileName(QStringLiteral(" Speichern unter..."), ordner, kFilterSpeichern,
                                    Namensvorschlag(strSpielnummer, strTitel), 1, MitKartenendung);
  if (name.isEmpty()) return;

  // The names so far, for a save that writes nothing.
  const QString altDatei = strDateiname, altName = strKarteikartenname, altExport = strTxtDateiname;
  frmKarteikarte* designer = OffenerDesigner();
  const QString altTitel = designer ? designer->windowTitle() : QString();

  strDateiname = name;
  strTxtDateiname = Exportdateiname(strDateiname);
  strKarteikartenname = Dateiteil(strDateiname);
  if (blnSpezialmeldungen)
    MsgBox(QStringLiteral("strKarteikartenname (SpeichernKarteikarte) : ") + strKarteikartenname, vbOKOnly);
  if (designer) designer->setWindowTitle(KartentitelMitDatei());

  SchreibenKarteikarte();
  if (blnSpeichernAbbruch) {
    strDateiname = altDatei;
    strKarteikartenname = altName;
    strTxtDateiname = altExport;
    if (frmKarteikarte* d = OffenerDesigner(); d && d == designer) d->setWindowTitle(altTitel);
    return;
  }
  SetzenHauptfenstertitel();
  ZeigenDateiInStatusleiste();
}

void SpeichernDatenbanksatz() {
  const ImKartenfenster im(0);  // the designer's card
  if (blnSpeichernAbbruch) return;  // no card file written, no export record
  if (strTxtDateiname.isEmpty()) strTxtDateiname = Exportdateiname(strDateiname);
  if (blnSpezialmeldungen) MsgBox(QStringLiteral("Pfad für Karteikartendaten : ") + strTxtDateiname, vbOKOnly);
  if (strTxtDateiname.isEmpty()) return;
  strTxtDateiname = findCaseInsensitive(strTxtDateiname);
  const Zweiter mitKarte = std::exchange(datensatzMitKarte.stand, Zweiter::Offen);
  if (mitKarte == Zweiter::Gemeldet) return;
  if (mitKarte == Zweiter::Offen &&
      !SchreibenMitSicherung({strTxtDateiname, SchreibenDatensatz(OhneAnfuehrungszeichen(Karte)),
                              QStringLiteral("DATEI : SpeichernDatenbanksatz")}))
    return;
  AbspielenSound(QStringLiteral("gesichert"));
  ZeigenMeldung(1, 0,
                QStringLiteral("Datei gespeichert unter") + kCrLf + QStringLiteral("[") + Dateiteil(strTxtDateiname) +
                    QStringLiteral("]."),
                11, QStringLiteral("Danke"));
}

bool FragenSpeichernVorWechsel(const QString& titel) {
  const ImKartenfenster im(0);
  if (!VomBenutzerGeaendert() || !OffenerDesigner()) return true;
  if (!FragenBisJaOderNein(0, titel,
                           kCrLf + QStringLiteral("Du hast wahrscheinlich die aktuelle Tumbolinkarte geändert.") +
                               kCrLf + QStringLiteral("Soll ich die Tumbolinkarte vorher noch speichern ?"),
                           19,
                           QStringLiteral("Du hast wahrscheinlich eine Änderung an der aktuellen Tumbolinkarte ") +
                               QStringLiteral("vorgenommen.")))
    return true;
  SpeichernMitDatensatz(false);
  return !blnSpeichernAbbruch;
}

void SpeichernMitDatensatz(bool unter) {
  datensatzMitKarte.aktiv = true;
  datensatzMitKarte.stand = Zweiter::Offen;
  const auto ende = qScopeGuard([] {
    datensatzMitKarte.aktiv = false;
    datensatzMitKarte.stand = Zweiter::Offen;
  });
  if (unter)
    SpeichernKarteikarte();
  else
    SchreibenKarteikarte();
  SpeichernDatenbanksatz();  // nothing when no card file was written
}
