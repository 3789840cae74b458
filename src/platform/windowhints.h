#pragma once
// What a window asks of the window manager beyond Qt's window flags.

class QWidget;

namespace platform {

// Asks the window manager to offer no minimise and no maximise for a
// window without a frame, as a box with a frame asks by its window flags
// (Qt asks nothing for a frameless window, which leaves the window
// manager every function): it may be moved, sized and closed. Creates the
// window's native window; asks nothing where the program does not run on
// an X server.
void askNoMinimise(QWidget* window);

}  // namespace platform
