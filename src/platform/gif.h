#pragma once
// Writes pictures as GIF files (Qt reads GIF but does not write it). The
// program's own pictures are made in this format, the one the program
// loads its layout pictures and picture buttons from.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace platform {

// Encodes an image as a GIF89a picture: at most 256 colours (more are
// reduced by the image conversion), fully transparent pixels kept
// transparent.
QByteArray encodeGif(const QImage& image);
// Writes it to a file; returns false when the file cannot be written.
bool saveGif(const QImage& image, const QString& path);

}  // namespace platform
