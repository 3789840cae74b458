#include "platform/windowhints.h"

#include <QGuiApplication>
#include <QWidget>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#endif

namespace platform {

void askNoMinimise(QWidget* window) {
#if QT_CONFIG(xcb)
  // Only the xcb platform talks to the X server through xcb (the offscreen
  // one may have an X display, but no xcb connection).
  if (!window || QGuiApplication::platformName() != QLatin1String("xcb")) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return;
  // The property's name, asked of the X server once: the program keeps
  // its one connection.
  static const xcb_atom_t motifHints = [connection] {
    static const char name[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
  }();
  if (motifHints == XCB_ATOM_NONE) return;
  // The Motif hints: functions and decorations given (flags 1 | 2); the
  // functions resize (2), move (4) and close (32); no decorations.
  const std::uint32_t hints[5] = {1 | 2, 2 | 4 | 32, 0, 0, 0};
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->window()->winId()), motifHints,
                      motifHints, 32, 5, hints);
  xcb_flush(connection);
#else
  (void)window;
#endif
}

}  // namespace platform
