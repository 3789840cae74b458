#pragma once
// The state the program starts in, for code that must begin again from it
// inside one run (the tests do, before each of theirs).

// Deletes every window of the program (and hides any other still shown),
// lets the deletions and the events still waiting run, and puts back what
// the program holds at start: every global at its start value, the card
// windows' cards kept aside, the commands' states, the mouse pointer, the
// last run-time error, the frame allowances and the game database read
// last. The globals start empty, zero or false; what the main window's
// Load sets (folders, options, start time) it sets again when a main
// window loads.
void ZuruecksetzenStartzustand();
