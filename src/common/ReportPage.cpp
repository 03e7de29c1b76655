/*
 * Each add method fills one ReportItem of its kind, leaving the fields it does not set at their
 * defaults, and appends it to items. It returns a reference to the stored element so that the
 * caller can adjust it, for example by setting wordWrap. Because a later append can move the
 * QList's elements, use that reference before the next add.
 */
#include "common/ReportPage.h"

ReportItem &ReportPage::addText(const QRectF &rect, const QString &text, const ReportFont &font,
                                const QColor &colour, const QColor &fill, Qt::Alignment alignment) {
    ReportItem item;
    item.kind = ReportItem::Kind::Text;
    item.rect = rect;
    item.text = text;
    item.font = font;
    item.colour = colour;
    item.fill = fill;
    item.alignment = alignment;
    items.append(std::move(item));
    return items.last();
}

ReportItem &ReportPage::addLine(const QPointF &from, const QPointF &to, qreal width,
                                const QColor &colour) {
    ReportItem item;
    item.kind = ReportItem::Kind::Line;
    // The end points become the rectangle's corners, with to as the bottom-right even when it lies
    // above or to the left of from, so a horizontal line has height 0.
    item.rect = QRectF(from, to);
    item.lineWidth = width;
    item.colour = colour;
    items.append(std::move(item));
    return items.last();
}

ReportItem &ReportPage::addBox(const QRectF &rect, const QColor &border, const QColor &fill,
                               qreal width) {
    ReportItem item;
    item.kind = ReportItem::Kind::Box;
    item.rect = rect;
    item.colour = border;
    item.fill = fill;
    item.lineWidth = width;
    items.append(std::move(item));
    return items.last();
}

ReportItem &ReportPage::addPicture(const QRectF &rect, const QImage &picture) {
    ReportItem item;
    item.kind = ReportItem::Kind::Picture;
    item.rect = rect;
    item.picture = picture;
    items.append(std::move(item));
    return items.last();
}

// Only Text items count, in the order they were added; lines, boxes and pictures are skipped.
QStringList ReportPage::texts() const {
    QStringList out;
    for (const ReportItem &item : items)
        if (item.kind == ReportItem::Kind::Text)
            out.append(item.text);
    return out;
}
