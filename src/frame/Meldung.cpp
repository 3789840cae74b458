// The message service: notices, questions, the about box and the run-time
// error reporter.

#include "frame/Meldung.h"

#include <QAbstractEventDispatcher>
#include <QDialog>
#include <QEventLoop>
#include <QPointer>
#include <QPushButton>

#include "card/Dateinamen.h"
#include "frame/Sound.h"
#include "frame/frmMeldung.h"
#include "frame/frmNachricht.h"
#include "platform/modal.h"
#include "platform/registry.h"
#include "platform/vberror.h"
#include "shared/Variablen.h"

using platform::Integer;

namespace {

// Joins the lines of the about box and of the error notices.
const QString kZeilenende = QStringLiteral("\r\n");

// A variant value as a number; a text that is no number is a type mismatch.
double alsZahl(const QVariant& v) {
  bool ok = false;
  const double zahl = v.toDouble(&ok);
  if (!ok) platform::raiseError(platform::err::TypeMismatch);
  return zahl;
}

// A box of this kind that is open already is answered first: the next one
// shows once it has closed. So no notice or question is shown inside
// another of its kind, and no question is asked of a box that cannot show.
// The user answers the open box as usual meanwhile. The open box's modal
// loop, further down the stack, learns of its end while this one runs;
// once this one is done, it is woken so that it ends at once.
template <class Box>
class NachOffenemFenster {
 public:
  // Only a loaded box that is not unloaded and is visible is waited for; a hidden or unloaded one
  // lets the new box show at once.
  NachOffenemFenster() {
    const QPointer<Box> offen = platform::FormIfLoaded<Box>();
    if (!offen || offen->istEntladen() || !offen->isVisible()) return;
    // The local loop runs events until the open box finishes or is destroyed, whichever comes
    // first, so a box that goes away without finishing still ends the wait.
    QEventLoop warten;
    QObject::connect(offen, &QDialog::finished, &warten, &QEventLoop::quit);
    QObject::connect(offen, &QObject::destroyed, &warten, &QEventLoop::quit);
    warten.exec();
    gewartet_ = true;
  }
  // Only after a real wait: interrupting the dispatcher wakes the open box's outer modal loop,
  // which saw its box end while this one ran, so that loop returns instead of sleeping until the
  // next event.
  ~NachOffenemFenster() {
    if (gewartet_)
      if (QAbstractEventDispatcher* verteiler = QAbstractEventDispatcher::instance()) verteiler->interrupt();
  }
  // Not copyable, so each wait leads to exactly one interrupt.
  NachOffenemFenster(const NachOffenemFenster&) = delete;
  NachOffenemFenster& operator=(const NachOffenemFenster&) = delete;

 private:
  bool gewartet_ = false;
};

}  // namespace

void ZeigenMeldung(const QVariant& vArt, const QVariant& vSymbol, const QVariant& vText, const QVariant& vNummer,
                   const QVariant& vKnopftext) {
  platform::ResumeNext weiter;
  bool auslassen = false;
  // Kind 1 is skipped unless blnMeldungenImmer is set; any other kind shows. auslassen starts
  // false, so if alsZahl raises on a kind that is no number, the assignment never happens and the
  // notice still shows.
  weiter([&] { auslassen = alsZahl(vArt) == 1 && !blnMeldungenImmer; });
  if (auslassen) return;
  // Declared after the skip test, so a skipped notice never waits. It lives to the end of the
  // function, so its interrupt comes after this notice's own modal loop.
  const NachOffenemFenster<frmMeldung> nachOffenem;

  // The shared notice globals are filled before the window is built, each in its own step, so one
  // failing value leaves the others set.
  weiter([&] { strMeldungstext = vText.toString(); });
  weiter([&] { intMeldungsnummer = platform::toInteger(alsZahl(vNummer)); });
  weiter([&] { intMeldungssymbol = platform::toInteger(alsZahl(vSymbol)); });
  weiter([&] { strMeldungsknopf = vKnopftext.toString(); });

  // With a scripted answer (tests) the notice counts as answered and no window is built; the
  // answer value itself is not read.
  if (platform::scriptedAnswer({QStringLiteral("frmMeldung"),
                                QString(),
                                vText.toString(),
                                {{"symbol", vSymbol}, {"nummer", vNummer}, {"knopf", vKnopftext}}}))
    return;

  QPointer<frmMeldung> f;
  weiter([&] { f = &platform::Form<frmMeldung>(); });
  // If getting the form failed, f stays null and the notice ends without showing.
  if (!f) return;
  weiter([&] { f->setzenMeldungstext(vText.toString()); });
  weiter([&] { f->cmdKenntnis->setText(vKnopftext.toString()); });
  weiter([&] { f->lblKenntnis->setCaption(vKnopftext.toString()); });
  weiter([&] { f->lblNr->setCaption(platform::vbStr(intMeldungsnummer)); });
  // intMeldungssymbol indexes the window's symbol images; a value below 0 or at or beyond
  // imgMeldung.size() raises SubscriptOutOfRange instead of reaching show().
  weiter([&] {
    if (intMeldungssymbol < 0 || intMeldungssymbol >= f->imgMeldung.size())
      platform::raiseError(platform::err::SubscriptOutOfRange);
    f->imgMeldung[intMeldungssymbol]->show();
  });
  weiter([&] { f->zeigenModal(); });
  // After the modal loop the window may be unloaded but still alive; it is deleted then. The
  // QPointer check skips the delete when the window is gone already.
  if (f && f->istEntladen()) delete f.data();
}

void ZeigenNachricht(int intSymbol, const QString& strTitel, const QString& strText, int intKnoepfe, int intNummer,
                     const QString& strZusatz, int) {
  // The wait comes first, so this question shows only after an open question box has closed, and
  // before intAntwort is touched.
  const NachOffenemFenster<frmNachricht> nachOffenem;
  platform::ResumeNext weiter;
  // Reset to 0 (AntwortGeschlossen), so a box that fails or never answers does not leave an
  // earlier answer behind.
  intAntwort = 0;
  weiter([&] { strNachrichtentext = strText; });
  weiter([&] { intNachrichtenknoepfe = platform::toInteger(intKnoepfe); });
  weiter([&] { intNachrichtensymbol = platform::toInteger(intSymbol); });
  // The number is converted once to text, the form the box shows it in.
  weiter([&] { strNachrichtennummer = platform::vbStr(platform::toInteger(intNummer)); });
  weiter([&] { strZusatztext = strZusatz; });

  if (auto a = platform::scriptedAnswer(
          {QStringLiteral("frmNachricht"),
           strTitel,
           strText,
           {{"symbol", intSymbol}, {"knoepfe", intKnoepfe}, {"nummer", intNummer}, {"zusatz", strZusatz}}})) {
    // The scripted code becomes the answer directly, e.g. 6 for Ja, and no window is built.
    weiter([&] { intAntwort = platform::toInteger(a->toInt()); });
    return;
  }

  QPointer<frmNachricht> f;
  weiter([&] { f = &platform::Form<frmNachricht>(); });
  if (!f) return;
  weiter([&] { f->lblNachrichtentext->setCaption(strText); });
  weiter([&] { f->setWindowTitle(QStringLiteral(" ") + strTitel); });
  weiter([&] {
    // An empty extra text leaves the label as it is.
    if (!strZusatztext.isEmpty()) f->lblZusatztext->setCaption(strZusatztext);
  });
  // The answer of this box: a question asked while it was open may have
  // left its own answer in intAntwort meanwhile.
  Integer antwort = 0;
  // Only this box's beantwortet reaches the local antwort; a question asked while this one is open
  // writes through its own connection.
  QObject::connect(f, &frmNachricht::beantwortet, f, [&antwort](Integer a) { antwort = a; });
  weiter([&] { f->zeigenModal(); });
  // Copied only after this box's modal loop, so intAntwort ends as this box's answer, or 0 if
  // beantwortet never fired.
  intAntwort = antwort;
  if (f && f->istEntladen()) delete f.data();
}

bool FragenBisJaOderNein(int intSymbol, const QString& strTitel, const QString& strText, int intNummer,
                         const QString& strZusatztext) {
  // Any other code, such as 0 from the title bar or Abbrechen, shows the same question again.
  for (;;) {
    ZeigenNachricht(intSymbol, strTitel, strText, KnopfsatzJaNeinHilfe, intNummer, strZusatztext, 0);
    if (intAntwort == AntwortJa) return true;
    if (intAntwort == AntwortNein) return false;
  }
}

void ZeigenProgrammautor() {
  const QString adresse = QStringLiteral("autor@tumbolin-designer.example");
  // Four lines joined by kZeilenende: name, purpose, author with address, and the version built
  // from the three version macros, e.g. 2, 1 and 0 give "Version 2.1.0".
  const QString text = QStringLiteral("Tumbolin-Designer") + kZeilenende +
                       QStringLiteral("Karteikarten für Gruppenspiele gestalten, speichern und drucken") + kZeilenende +
                       QStringLiteral("Programm: Tumbolin Autor  (%1)").arg(adresse) + kZeilenende +
                       QStringLiteral("Version %1.%2.%3")
                           .arg(TUMBOLIN_VERSION_MAJOR)
                           .arg(TUMBOLIN_VERSION_MINOR)
                           .arg(TUMBOLIN_VERSION_PATCH);
  const QString zusatz = QStringLiteral("Hast du schon die Fandorabox mit dem Material für die ersten 100 Spiele?") +
                         kZeilenende + QStringLiteral("Die Fandorabox gibt es für 65,00 € bei ") + adresse +
                         QStringLiteral(".") + kZeilenende +
                         QStringLiteral("(Siehe Mailprogrammaufruf in der Werkzeugleiste oben rechts.)");
  // Shown through the question box with the OK set only, symbol 3 and number 11; the answer left
  // in intAntwort is not read here.
  ZeigenNachricht(3, QStringLiteral("Programmautor"), text, KnopfsatzOK, 11, zusatz, 0);
}

std::optional<Fehlernotiz> ErmittelnFehlernotiz(int nummer, const QString& beschreibung, const QString& dateiname,
                                                const QString& gewaehlteDatei) {
  namespace err = platform::err;
  const QString mehrPlatz = QStringLiteral("Grrr !*?~");
  const QString gefaelltNicht = QStringLiteral("Das gefällt mir gar nicht");
  // Numbers without a case of their own fall to the default, which shows "Fehler : " with the
  // number and then beschreibung as a second line.
  switch (nummer) {
    case 0:
      return Fehlernotiz{{QStringLiteral("@#[grrr.$&§{@@}^]")}, QStringLiteral("Hmmmm.....")};
    case err::Overflow:
      return Fehlernotiz{{QStringLiteral("Überlauf")}, gefaelltNicht};
    case err::OutOfMemory:
      return Fehlernotiz{{QStringLiteral("Ich brauche mehr Platz ! (Out of Memory)")}, mehrPlatz};
    case err::SubscriptOutOfRange:
      return Fehlernotiz{{QStringLiteral("Zu wenig Gefaacher (Arrays) !?"),
                          QStringLiteral("( Dimensionierung zu klein oder zu viele Werte )")},
                         QStringLiteral("Das verstehe ich aber nicht")};
    case err::DivisionByZero:
      return Fehlernotiz{{QStringLiteral("Teilung durch 0 !?")}, gefaelltNicht};
    case err::TypeMismatch:
      // No notice for a type mismatch: MeldenFehler stops after the sound.
      return std::nullopt;
    case 14:
      return Fehlernotiz{{QStringLiteral("Ich brauche mehr Platz ! (Nicht genügend Zeichenfolgenspeicher)")},
                         mehrPlatz};
    case 28:
      return Fehlernotiz{{QStringLiteral("Ich brauche mehr Platz ! (Nicht genügend Stapelspeicher)")}, mehrPlatz};
    case err::BadFileNameOrNumber:
      return Fehlernotiz{{QStringLiteral("Dateiname !?")}, QStringLiteral("Grrr.. *~§§°")};
    case err::FileNotFound:
      // dateiname sits on its own line between the two halves of the sentence.
      return Fehlernotiz{{QStringLiteral("Ich finde die Datei"), dateiname, QStringLiteral("nicht !")},
                         QStringLiteral("neulich war sie doch noch da")};
    case err::DiskFull:
      return Fehlernotiz{{QStringLiteral("Der Datenträger ist voll !")},
                         QStringLiteral("Ich suche eine leere Diskette oder USB-Stick")};
    case err::InputPastEndOfFile:
      return Fehlernotiz{
          {QStringLiteral("Die Datei ist zu kurz  ( evtl. zu wenig Einträge ) !"), KuerzenPfad(gewaehlteDatei, 46)},
          QStringLiteral("Ich werde das mal sofort überprüfen")};
    case err::DiskNotReady:
      return Fehlernotiz{{QStringLiteral("Wie sieht's mit Diskette oder USB-Stick aus ?!")},
                         QStringLiteral("Bekommst du sofort !")};
    default:
      return Fehlernotiz{{QStringLiteral("Fehler : ") + platform::vbStr(nummer), beschreibung},
                         QStringLiteral("Grrr.. *~§§°")};
  }
}

void MeldenFehler(const QString& strOrt) {
  // The caller's error first, before the sound or the notice can touch it.
  const int nummer = platform::Err().number;
  QString beschreibung = platform::Err().description;
  // An empty description falls back to the runtime's text for the number; only the default notice
  // shows it.
  if (beschreibung.isEmpty()) beschreibung = platform::errorText(nummer);

  // The sound plays for every error, type mismatch included, before the notice is chosen.
  AbspielenSound(QStringLiteral("ouch"));

  const std::optional<Fehlernotiz> notiz = ErmittelnFehlernotiz(nummer, beschreibung, strDateiname, strGewaehlteDatei);
  if (!notiz) return;
  // Location, " :", then the notice lines. For example, "Laden" with FileNotFound and dateiname
  // "a.txt" gives "Laden :", "Ich finde die Datei", "a.txt" and "nicht !", separated by CR LF.
  const QString text = strOrt + QStringLiteral(" :") + kZeilenende + notiz->zeilen.join(kZeilenende);
  // Kind 0, so the notice always shows; it uses symbol 3, number 1 and the caption from the table.
  ZeigenMeldung(0, 3, text, 1, notiz->knopf);
}
