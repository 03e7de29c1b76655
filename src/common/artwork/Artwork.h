#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

class QPainter;

// The program's pictures (start menu, password forms, guide, contact and about windows),
// drawn in code so that they stay sharp at any scale. Names read "<window>/<control>",
// for example "avvio/imgTitolo" or "password/imgPadlock".
namespace Artwork {

QStringList names();
// The picture's natural size; an invalid size for an unknown name.
QSize size(const QString &name);
// The picture at its natural size on a transparent background; a null image for an
// unknown name.
QImage draw(const QString &name);
// Paints the picture scaled into target, as vector drawing (used by the manual).
// Returns false for an unknown name.
bool render(const QString &name, QPainter &painter, const QRectF &target);

} // namespace Artwork
