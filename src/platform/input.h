#pragma once
// Mouse input counted as the original's window system counted it.
//  - Qt takes a second press soon after the first, near the same point, for
//    a double click wherever it lands; there a double click was reported
//    only where both presses went to the same control. A click that brings
//    another window forward under the pointer therefore leaves a following
//    press a plain press on what now lies there.
//  - A list chose its entries with the left button and the keys only; the
//    right and the middle button leave a list's selection alone and run
//    none of its handlers. Qt's own dialogs (files, printer) keep their
//    lists' context menus.

class QApplication;

namespace platform {

// Puts the rules into force for the whole application; the program's start
// calls it right after making the application object.
void installInputRules(QApplication& app);

}  // namespace platform
