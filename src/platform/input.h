#pragma once
// Mouse input counted as the original's window system counted it. Qt takes
// a second press soon after the first, near the same point, for a double
// click wherever it lands; there a double click was reported only where
// both presses went to the same control. A click that brings another
// window forward under the pointer therefore leaves a following press a
// plain press on what now lies there.

class QApplication;

namespace platform {

// Puts the rule into force for the whole application; the program's start
// calls it right after making the application object.
void installInputRules(QApplication& app);

}  // namespace platform
