#pragma once
// Writes the program's pictures into its program folder: GIF files through
// giflib (Qt reads GIF but does not write it), the other formats through
// Qt. Only the picture maker writes pictures; the program reads them.

#include "platform/pictures.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace picgen {

// The image as a GIF89a picture: its colours exactly while there are at
// most 255 (more are reduced to 255 by Qt's palette conversion), fully
// transparent pixels kept transparent (one palette entry). Empty when
// giflib fails.
QByteArray encodeGif(const QImage& image);

// Writes one picture below the program folder, in the format its file
// name's extension names (gif, ico, png, bmp, jpg); creates missing
// folders. Returns false when it could not be written.
bool writeProgramPicture(const QString& programFolder, const platform::ProgramPicture& picture);

}  // namespace picgen
