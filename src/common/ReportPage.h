#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

// Printed documents as plain data: pages of positioned texts, lines, boxes and pictures,
// laid out in millimetres from the paper's top-left corner. The painting (printer, preview,
// PDF) lives with the windows; the layout is decided here, once, whatever the resolution of
// the device that paints it.

// The list report's layout is drawn in units of 1/96 inch, a pixel of a 96 dpi screen.
namespace ReportUnits {
constexpr qreal PerMm = 96.0 / 25.4;
constexpr qreal toMm(qreal units) {
    return units / PerMm;
}
} // namespace ReportUnits

// A font asked for by name; a fixed-pitch font stays monospaced whatever family stands in.
struct ReportFont {
    QString family;
    qreal pointSize = 10;
    bool bold = false;
    bool fixedPitch = false;

    bool operator==(const ReportFont &other) const = default;
};

struct ReportItem {
    enum class Kind { Text, Line, Box, Picture };

    Kind kind = Kind::Text;
    // Millimetres. A line runs from the rectangle's top-left to its bottom-right corner.
    QRectF rect;
    // Text: one line, clipped to the rectangle unless it wraps.
    QString text;
    ReportFont font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap = false;
    // The text's or the line's colour; a box's border (invalid: no border).
    QColor colour = Qt::black;
    // Background of a text or a box; invalid: none.
    QColor fill;
    // Width of a line or a box's border, in millimetres.
    qreal lineWidth = 0.2;
    // Picture: centred in the rectangle and scaled to fit it with its proportions kept.
    QImage picture;
};

struct ReportPage {
    // Paper size in millimetres; wider than high is landscape.
    QSizeF size{210, 297};
    QList<ReportItem> items;

    static ReportPage a4Portrait() { return ReportPage{{210, 297}, {}}; }
    static ReportPage a4Landscape() { return ReportPage{{297, 210}, {}}; }

    bool isLandscape() const { return size.width() > size.height(); }

    ReportItem &addText(const QRectF &rect, const QString &text, const ReportFont &font,
                        const QColor &colour = Qt::black, const QColor &fill = QColor(),
                        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    ReportItem &addLine(const QPointF &from, const QPointF &to, qreal width = 0.2,
                        const QColor &colour = Qt::black);
    ReportItem &addBox(const QRectF &rect, const QColor &border, const QColor &fill = QColor(),
                       qreal width = 0.2);
    ReportItem &addPicture(const QRectF &rect, const QImage &picture);

    // The texts of the page, top to bottom as they were added.
    QStringList texts() const;
};

struct ReportDocument {
    // The report's name, used as the print job's title.
    QString name;
    QList<ReportPage> pages;
};
