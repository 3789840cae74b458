#pragma once
// The game list of a card window: filled from the game database, and the
// card file of a listed game loaded into the window.

#include "platform/vbnumber.h"

class Kartenfenster;

// Fills the window's lstSpiele with one entry per game of the game
// database ("Daten/Spieledatenbank.TXT" under strKarteikartenpfad): the
// trimmed number, " : " and the trimmed title, on a light green list. No
// handler of the list runs while it fills. Without the database a notice
// says so, and the list keeps its entries. An error of the database reader
// goes to the caller.
void LadenSpielelisteInFenster(Kartenfenster& frm);

// Loads the card file of the window's selected list entry into the card
// record and shows it in the window intFenster (0 the designer, 1 to 4 the
// sheet windows; they end on A4 landscape, four per sheet). strDateiname
// and strKarteikartenname name the file. Asks nothing about unsaved
// changes. A file that cannot be found or read gives the notice "gibt es
// möglicherweise nicht", and the window keeps its card.
void LadenSpielAusListe(Kartenfenster& frm, platform::Integer& intFenster);
