/*
 * Draws the named picture with Artwork and sets it as the label's pixmap.
 */
#include "common/forms/Pictures.h"

#include "common/artwork/Artwork.h"

#include <QLabel>
#include <QPixmap>

namespace Pictures {

void show(QLabel *label, const QString &name) {
    label->setPixmap(QPixmap::fromImage(Artwork::draw(name)));
}

} // namespace Pictures
