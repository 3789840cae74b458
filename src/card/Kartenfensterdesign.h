#pragma once
// The design that the designer and the four sheet windows share: the rows
// of the controls they both carry, with their place in twips, caption,
// text, tool tip, colours and start state, in the order in which they lie
// on each other (later rows on top). The rows hold the designer's values.
//
// Each window starts from this table and states only its differences: a
// row changed, a row left out, rows of its own put in after a row of the
// table. A shared control is thus changed in one place.

#include "card/Kartenfenster.h"

#include <functional>
#include <initializer_list>

// The shared rows.
const Kartenfensterdesign& Grunddesign();

// A window's design made from the shared rows and its differences. A name
// that the rows do not hold is a fault of the program and stops it.
class Kartenfensterentwurf {
 public:
  Kartenfensterentwurf();

  // Changes the row of the control `name`.
  Kartenfensterentwurf& aendern(const QString& name, const std::function<void(Gestaltung&)>& aenderung);
  // The same change for several rows.
  Kartenfensterentwurf& aendern(std::initializer_list<const char*> namen,
                                const std::function<void(Gestaltung&)>& aenderung);
  // Moves and sizes the row of `name` (twips).
  Kartenfensterentwurf& platz(const QString& name, int links, int oben, int breite, int hoehe);
  // Leaves the row of `name` out.
  Kartenfensterentwurf& ohne(const QString& name);
  // Puts rows of the window's own in directly after the row of `name`
  // (a shared row or one put in before), or at the very end ("").
  Kartenfensterentwurf& nach(const QString& name, const QList<Gestaltung>& zeilen);

  const Kartenfensterdesign& design() const { return zeilen_; }

 private:
  qsizetype stelle(const QString& name) const;
  Kartenfensterdesign zeilen_;
};
