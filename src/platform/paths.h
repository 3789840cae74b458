#pragma once
// Paths of the program: the program folder, joining names with "/", and
// finding an existing file whose name may differ in case from the one the
// program builds.

#include <QString>

namespace platform {

// The folder that holds the program (App.Path), without closing "/".
QString programFolder();
// Lets tests and the program's start put the program folder elsewhere.
void setProgramFolder(const QString& folder);

// Joins a folder and a name with exactly one "/" between them.
QString joinPath(const QString& folder, const QString& name);

// The existing file or folder whose path matches `path` when case is
// ignored, component by component; an exact match is preferred. Returns
// `path` itself when nothing matches.
QString findCaseInsensitive(const QString& path);

// True when the file or folder exists, with case ignored.
bool existsCaseInsensitive(const QString& path);

}  // namespace platform
