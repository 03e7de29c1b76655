/*
 * Looks up the program's pictures by name, then renders them as images or paints them onto a given
 * painter. Every lookup goes through one list that joins all areas' entries on first use and keeps
 * them in a function-local static. find walks that list in order and returns the first entry with
 * a matching name. draw paints at the natural size into a new transparent image. render maps the
 * natural size onto a target and restores the caller's painter afterwards.
 */
#include "common/artwork/Artwork.h"
#include "common/artwork/ArtworkKit.h"

#include <QPainter>

namespace ArtworkKit {

namespace {

// Every picture, area by area.
const QList<Entry> &entries() {
    // This order sets the order of names() and decides which entry wins when a name appears twice.
    // Initialising the static is thread-safe under the language's rules.
    static const QList<Entry> all = startMenuPictures() + passwordPictures() + guidePictures() +
                                    listPictures() + memberListPictures() + attachmentPictures() +
                                    memberFormPictures() + identifierPictures() + photoPictures() +
                                    memberSheetPictures() + exportPictures() +
                                    movementSheetPictures() + journalPictures() + budgetPictures();
    return all;
}

// The returned pointer points into the static list, so it stays valid for the rest of the program.
const Entry *find(const QString &name) {
    for (const Entry &entry : entries())
        if (entry.name == name)
            return &entry;
    return nullptr;
}

} // namespace

} // namespace ArtworkKit

using namespace ArtworkKit;

namespace Artwork {

QStringList names() {
    QStringList list;
    for (const Entry &entry : entries())
        list += entry.name;
    return list;
}

QSize size(const QString &name) {
    const Entry *entry = find(name);
    return entry ? entry->size : QSize();
}

QImage draw(const QString &name) {
    const Entry *entry = find(name);
    if (!entry)
        return {};
    QImage image(entry->size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are not cleared, so it must be filled before painting.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    // Painters receive the natural size, which their fixed coordinates assume.
    entry->paint(painter, QSizeF(entry->size));
    return image;
}

bool render(const QString &name, QPainter &painter, const QRectF &target) {
    const Entry *entry = find(name);
    if (!entry)
        return false;
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.translate(target.topLeft());
    // Maps the natural size onto target. A 60 x 63 picture into a 120 x 126 target scales by 2 on
    // both axes.
    painter.scale(target.width() / entry->size.width(), target.height() / entry->size.height());
    // The clip is set in the picture's own coordinates, after the transform, so nothing spills
    // outside target.
    painter.setClipRect(QRectF(QPointF(0, 0), QSizeF(entry->size)));
    entry->paint(painter, QSizeF(entry->size));
    // Undoes the transform, clip, hints, pen and brush, so the caller's painter is left as it was.
    painter.restore();
    return true;
}

} // namespace Artwork
