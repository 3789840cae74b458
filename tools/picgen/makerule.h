#pragma once
// The make rule that the picture maker leaves beside its stamp file: the
// stamp made from every picture it wrote, so that the build draws the
// pictures again when one of them is gone or was changed by hand.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace picgen {

// "target: prerequisite ..." as make and the build's dependency files read
// it: a blank, '#' and '$' in a path escaped, so that a picture such as
// "Icons/Pin fest.ico" stays one path; UTF-8.
QByteArray makeRule(const QString& target, const QStringList& prerequisites);

}  // namespace picgen
