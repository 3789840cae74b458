#pragma once
// The game database: a read-only text file with one item per line, records
// of 100 items ("label;value"), the first record naming the columns. It is
// read whole into a table; columns are looked up by name and rows filtered
// by a column's value.
//
// The table keeps the file's bytes and where each value lies in them; a
// value becomes text when it is asked for. Tables and column vectors share
// what they were made of, so copying them costs nothing.

#include <QList>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

// A cell holds a value, or none (the rows past the last record).
using Zelle = std::optional<QString>;

struct Spieldaten;

// The database in memory: as many rows as the file has lines, 101 columns;
// row r holds record r (row 0 the column names), the rows from the number
// of records on hold no value. A filtered table holds row 0 and the rows
// that met the filter.
class Spieletabelle {
 public:
  static constexpr int kSpalten = 101;

  Spieletabelle() = default;

  qsizetype zeilen() const { return zeilen_; }
  // The rows that hold values: the first datensaetze() rows.
  qsizetype datensaetze() const;
  // Raises "Subscript out of range" outside the rows and columns.
  Zelle zelle(qsizetype zeile, int spalte) const;
  // The value of a cell as text, "" for a cell without value; the row and
  // column must lie inside the table.
  QString text(qsizetype zeile, int spalte) const;
  // The last column whose name (row 0) is the heading, compared exactly;
  // -1 when there is none.
  int spalteNamens(const QString& ueberschrift) const;

  // The rows of the filtered table: row 0, then the rows k + 1 for the
  // elements k that passed, in their order.
  Spieletabelle zeilenAuswahl(const std::vector<qsizetype>& zeilen) const;

  // Where the value of a filled cell lies, undecoded (Windows-1252);
  // nullptr for a cell without value.
  const char* roh(qsizetype zeile, int spalte, qsizetype* laenge) const;

 private:
  friend Spieletabelle LesenSpieledatenbank(const QString&, int, int);
  friend class Spaltenvektor;
  qsizetype satz(qsizetype zeile) const;  // the record of a filled row

  std::shared_ptr<const Spieldaten> daten_;
  // The record of each filled row of a filtered table; none: row r is
  // record r.
  std::shared_ptr<const std::vector<qsizetype>> saetze_;
  qsizetype zeilen_ = 0;
};

// A column of the table as a vector: element k is the value of row k + 1.
// Or a row of values of its own (the lookup of the empty heading).
class Spaltenvektor {
 public:
  Spaltenvektor() = default;
  Spaltenvektor(std::initializer_list<Zelle> werte) : werte_(werte), groesse_(werte_.size()) {}
  explicit Spaltenvektor(QList<Zelle> werte) : werte_(std::move(werte)), groesse_(werte_.size()) {}
  // Column `spalte` of the table; -1: a column that holds no value at all.
  Spaltenvektor(Spieletabelle tabelle, int spalte);

  qsizetype size() const { return groesse_; }
  bool isEmpty() const { return groesse_ == 0; }
  // No value past the end.
  Zelle value(qsizetype k) const;
  Zelle at(qsizetype k) const { return value(k); }
  // "" for an element without value.
  QString text(qsizetype k) const { return value(k).value_or(QString()); }

  // Only the elements before gefuellt() may hold a value.
  qsizetype gefuellt() const;
  // Where the value of element k of a table's column lies, undecoded;
  // nullptr when it has none or the vector holds values of its own.
  const char* roh(qsizetype k, qsizetype* laenge) const;

  friend bool operator==(const Spaltenvektor& a, const Spaltenvektor& b);

 private:
  friend QStringList Spieleintraege(const Spaltenvektor&, const Spaltenvektor&, qint64, const QString&, bool);
  // The data of a table as read, when both are its columns.
  static const Spieldaten* gelesen(const Spaltenvektor& a, const Spaltenvektor& b);

  QList<Zelle> werte_;
  Spieletabelle tabelle_;
  int spalte_ = -1;
  bool ansicht_ = false;  // a column of tabelle_, not values of its own
  qsizetype groesse_ = 0;
};

// Reads the whole file. The value of an item is the text between its first
// and second ";", without one double quote at each end. A file that cannot
// be opened, an empty file, an item without ";" or a last record of fewer
// than 100 items raises its run-time error. A file that is still the one
// read last (the same file, size and times of writing and change) is not
// read again: the table read then is returned, or its error raised again.
Spieletabelle LesenSpieledatenbank(const QString& strDatei, int = 0, int = 0);
// Forgets the file read last: the next call reads its file in any case.
void VergessenGeleseneSpieledatenbank();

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
// - 1 rounded, n the number of its elements. Any size of database fits.
qint64 Spielanzahl(const Spaltenvektor& spalte);

// The list entries of the games 0 to anzahl - 1: number, separator, title;
// number and title trimmed when asked. Made once for the columns of a table
// as it was read, and kept with it.
QStringList Spieleintraege(const Spaltenvektor& nummer, const Spaltenvektor& titel, qint64 anzahl,
                           const QString& trenner, bool trimmen);
