#pragma once
// Helpers for the tests of card files: a card folder of their own with the
// sample cards in it, the files of a folder with their contents, and what
// the modal script was asked.

#include "card/Karteikartensatz.h"
#include "platform/modal.h"
#include "platform/seqfile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace dateitest {

inline const QString kBeispiele = QStringLiteral(TUMBOLIN_SOURCE_DIR "/sample/Tumbolinkarten");

// Texts for comparisons whose failures should read as text: a card as its
// card file, a list one entry a line.
inline std::string Text(const Karteikartensatz& satz) {
  return platform::fromCp1252(Karteikartendatei(satz)).replace("\r\n", "|").toStdString();
}
inline std::string Text(const QStringList& liste) { return liste.join('\n').toStdString(); }
inline std::string Text(const QString& text) { return text.toStdString(); }

inline QByteArray Inhalt(const QString& pfad) {
  QFile f(pfad);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void Schreiben(const QString& pfad, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(pfad).absolutePath());
  QFile f(pfad);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << pfad.toStdString();
  f.write(bytes);
}

// A file's text with its line `index` (counted from 0) replaced by
// `ersatz`; CR LF stay.
inline QByteArray MitZeile(const QByteArray& text, int index, const QByteArray& ersatz) {
  QList<QByteArray> zeilen = text.split('\n');
  zeilen[index] = ersatz + "\r";
  return zeilen.join('\n');
}

inline Karteikartensatz Gelesen(const QByteArray& bytes) {
  platform::SeqReader in(bytes);
  return LesenKarteikartensatz(in, Karteikartensatz{});
}

// Every file under a folder, by its path below it, with its content.
inline QMap<QString, QByteArray> Dateien(const QString& ordner) {
  QMap<QString, QByteArray> dateien;
  QDirIterator it(ordner, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString pfad = it.next();
    dateien.insert(QDir(ordner).relativeFilePath(pfad), Inhalt(pfad));
  }
  return dateien;
}

// A card folder of the test's own: the sample cards copied into it.
// `unter` is the folder it is made in (the system's temporary folder when
// not given).
struct Kartenordner {
  QTemporaryDir tmp;
  QString pfad = tmp.path() + QStringLiteral("/Tumbolinkarten");
  explicit Kartenordner(const QString& unter = QDir::tempPath())
      : tmp(unter + QStringLiteral("/tumbolin-tests-XXXXXX")) {
    QDirIterator it(kBeispiele, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString quelle = it.next();
      Schreiben(pfad + QLatin1Char('/') + QDir(kBeispiele).relativeFilePath(quelle), Inhalt(quelle));
    }
    QDir().mkpath(pfad + QStringLiteral("/M 00 Spiele ohne Namen"));
  }
  QString operator()(const QString& relativ) const { return pfad + QLatin1Char('/') + relativ; }
};

inline const QString kZeitungsstaffel = QStringLiteral("M 03 Zeitungen/M 03-01 Zeitungsstaffel.tmb");

// What the script was asked, each as "kind: text" (the title where there is
// no text).
inline QStringList Gefragt(const platform::ScriptedAnswers& s, int ab = 0) {
  QStringList liste;
  for (int i = ab; i < s.asked().size(); ++i) {
    const platform::ModalRequest& r = s.asked()[i];
    liste << r.kind + QStringLiteral(": ") + (r.text.isEmpty() ? r.title : r.text);
  }
  return liste;
}

}  // namespace dateitest
