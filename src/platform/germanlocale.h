#pragma once
// The program is German whatever the system's locale: numbers and dates in
// German form (148,5; 14.12.26 09:30), Qt's own dialogs and texts in
// German, and the web engine's controls (the PDF viewer of the help
// window) in German. The program's start calls installGerman() right
// after making the application object, before any window.
//
// Qt's file lists take their dates and sizes from the system's locale,
// which Qt reads before the program starts; the file dialogs show theirs
// in German through a model of their own (filedialog.h).

#include <QStringList>

class QCoreApplication;

namespace platform {

// German as the program's default locale, and the German translations of
// Qt's texts (widgets and dialogs, printing, sound, web engine) installed
// in the application; the web engine, loaded later from its module, takes
// its language from the default locale when it starts. Returns the translation catalogues that could not
// be loaded ("qtbase", ...).
QStringList installGerman(QCoreApplication& app);

}  // namespace platform
