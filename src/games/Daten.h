#pragma once
// The game database: a read-only text file with one item per line, records
// of 100 items ("label;value"), the first record naming the columns. It is
// read whole into a table; columns are looked up by name and rows filtered
// by a column's value.

#include <QList>
#include <QString>
#include <optional>

// A cell holds a value, or none (the rows past the last record).
using Zelle = std::optional<QString>;
using Spaltenvektor = QList<Zelle>;

// The database in memory: as many rows as the file has lines, 101 columns;
// row r holds record r (row 0 the column names), the rows from the number
// of records on hold no value.
class Spieletabelle {
 public:
  Spieletabelle() = default;
  Spieletabelle(QList<QStringList> datensaetze, qsizetype zeilen);

  qsizetype zeilen() const { return zeilen_; }
  qsizetype datensaetze() const { return saetze_.size(); }
  Zelle zelle(qsizetype zeile, int spalte) const;
  static constexpr int kSpalten = 101;

 private:
  QList<QStringList> saetze_;  // 101 values each (the last one never filled)
  qsizetype zeilen_ = 0;
};

// The value of one item: the text between its first and second ";",
// without one double quote at each end. An item without ";" raises
// "Subscript out of range".
QString Datenwert(const QString& eintrag);

// Reads the whole file. A file that cannot be opened, an empty file, an
// item without ";" or a last record of fewer than 100 items raises its
// run-time error.
Spieletabelle LesenSpieledatenbank(const QString& strDatei, int = 0, int = 0);

// The column of that name (the last one when several share it): element k
// is the value in row k + 1. No value, after the notices, when the heading
// is missing or the table holds no game.
std::optional<Spaltenvektor> HolenSpalte(const std::optional<Spieletabelle>& vDaten, const QString& strUeberschrift);

// Row 0 and the rows whose value in the column equals (mode 1) or contains
// (any other mode) the value, without regard to case. No value, after the
// filter notice, on any error.
std::optional<Spieletabelle> FilternDaten(const std::optional<Spieletabelle>& vDaten, const QString& strSpalte,
                                          int intModus, const QString& strWert);

// The number of games a column vector of the database lists: (n + 1) / 100
// - 1 rounded, n the number of its elements.
int Spielanzahl(const Spaltenvektor& spalte);
