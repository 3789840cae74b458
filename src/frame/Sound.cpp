/*
 * Maps sound keys to wave files and plays them. Klangtabelle builds its static table on first use:
 * the helper a makes a one-file list played asynchronously, s one played synchronously, and same
 * gives a key one list for both states of the speech option. Klangdateien chooses the list: the
 * first key that matches, its mitSprache or ohneSprache list, or an empty list for an unknown key.
 * AbspielenSound reads the globals blnSound, blnSprache and strSpielepfad, and plays each file in
 * order. It wraps every step in tryRun, so a failure never reaches the caller.
 */
#include "frame/Sound.h"

#include "platform/job.h"
#include "platform/modal.h"
#include "platform/paths.h"
#include "platform/sound.h"
#include "platform/vberror.h"
#include "shared/Variablen.h"


const QList<Klangschluessel>& Klangtabelle() {
  auto a = [](const char* file) { return QList<Klangdatei>{{QString::fromUtf8(file), false}}; };
  auto s = [](const char* file) { return QList<Klangdatei>{{QString::fromUtf8(file), true}}; };
  auto same = [](const char* key, QList<Klangdatei> files) { return Klangschluessel{key, files, files}; };
  static const QList<Klangschluessel> table = {
      same("drucken", a("/Sound/Attacke.wav")),
      same("freiz_1", a("/Sound/freiz_1.wav")),
      same("siren", a("/Sound/siren.wav")),
      same("tataa", a("/Sound/tataa.wav")),
      same("bongo", a("/Sound/bongo.wav")),
      same("lachen", a("/Sound/lachen.wav")),
      same("dubb", a("/Sound/dubb.wav")),
      same("klopf", a("/Sound/klopf.wav")),
      same("ok", a("/Sound/ok.wav")),
      same("fanfare", a("/Sound/fanfare.wav")),
      {"ouch", a("/Sound/ouch.wav"), a("/Sound/Fehler.wav")},
      {"trompete", s("/Sound/trompete.wav"), s("/Sound/tschüss.wav")},
      same("drumroll", a("/Sound/drumroll.wav")),
      same("start", a("/Sound/start.wav")),
      same("clack", a("/Sound/clack.wav")),
      same("click", a("/Sound/click.wav")),
      same("falscherWeg", a("/Sound/clink.wav")),
      {"gesichert", s("/Sound/trompete.wav"), s("/Sound/gesichert.wav")},
      {"geladen", s("/Sound/trompete.wav"), a("/Sound/geladen.wav")},
      same("Sommer", {{"/Sound/echtstark.wav", true}, {"/Sound/begeistert.wav", false}}),
      same("rechnen", a("/Sound/rechnen.wav")),
      same("Hilfe", a("/Sound/Hilfeblättern.wav")),
      same("wirklichloeschen", a("/Sound/Wirklich löschen.wav")),
      same("Spielstandgeloescht", a("/Sound/Spielstand gelöscht.wav")),
      same("suchen", a("/Sound/Gesuchtes entdeckt.wav")),
      same("Attacke", a("/Sound/Attacke.wav")),
      same("Nebelhorn", a("/Sound/Nebelhorn.wav")),
  };
  return table;
}

QList<Klangdatei> Klangdateien(const QString& strKlang, bool sound, bool sprache) {
  // With sound off the click plays synchronously here, although the table's "click" key plays it
  // asynchronously.
  if (!sound) return {{QStringLiteral("/Sound/click.wav"), true}};
  for (const Klangschluessel& k : Klangtabelle())
    if (k.schluessel == strKlang) return sprache ? k.mitSprache : k.ohneSprache;
  return {};
}

void AbspielenSound(const QString& strKlang) {
  QString zuletzt;
  // Events that are still waiting run before the sound starts; a failure there does not stop the
  // playing.
  platform::tryRun([] { platform::doEvents(); });
  platform::tryRun([&] {
    for (const Klangdatei& d : Klangdateien(strKlang, blnSound, blnSprache)) {
      // The path is looked up without regard to case, so the table's spelling need not match the
      // case of the file on disk; zuletzt keeps the last path for the notice below.
      zuletzt = platform::findCaseInsensitive(strSpielepfad + d.datei);
      // A synchronous file is played to its end before the next one starts: for "Sommer",
      // echtstark.wav finishes, then begeistert.wav starts and the call returns.
      platform::sndPlaySound(zuletzt, d.synchron ? platform::SND_SYNC : platform::SND_ASYNC);
    }
  });
  if (blnSpezialmeldungen)
    platform::tryRun([&] { platform::MsgBox(QStringLiteral("Dateiname für Sounddatei : ") + zuletzt); });
}
