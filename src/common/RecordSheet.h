#pragma once

#include "common/ReportPage.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>

// The pieces of the one-page record sheets (member sheet, movement sheet): the sheet's
// objects are placed in millimetres inside the page margins, as the sheet designs measure
// them, and never flow onto a second page; a text longer than its box is cut.
class RecordSheet {
public:
    // A page of this size with equal margins on every side.
    explicit RecordSheet(QSizeF paper = QSizeF(210, 297), qreal margin = 10);

    ReportPage &page() { return sheetPage; }
    const ReportPage &page() const { return sheetPage; }

    // A design rectangle inside the margins, on the page.
    QRectF at(const QRectF &design) const { return design.translated(margin, margin); }

    // A memo: its fill over the whole box, its text inset by padding on the left and the
    // right unless centred, one line, cut at the box.
    ReportItem &memo(const QRectF &design, const QString &text, const ReportFont &font,
                     const QColor &colour = Qt::black, const QColor &fill = QColor(),
                     Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter,
                     qreal padding = DefaultPadding);
    // A thin horizontal line from (left, top), width long.
    ReportItem &horizontalLine(qreal left, qreal top, qreal width, qreal thickness = 0.2,
                               const QColor &colour = Qt::black);
    ReportItem &verticalLine(qreal left, qreal top, qreal height, qreal thickness = 0.2,
                             const QColor &colour = Qt::black);
    // A rectangle with a border (invalid colour: none) and a fill (invalid: none).
    ReportItem &box(const QRectF &design, const QColor &border, const QColor &fill = QColor(),
                    qreal thickness = 0.2);
    // A photo box: the picture centred and scaled to fit with its proportions kept.
    ReportItem &picture(const QRectF &design, const QImage &image);

    // The gap that report memos leave between their frame and a text that is not centred.
    static constexpr qreal DefaultPadding = 2 * 25.4 / 96;

private:
    ReportPage sheetPage;
    qreal margin;
};

// A column of captioned values, one row under the other at an even pitch. Cells are given
// relative to the top of their row.
struct CaptionValueGrid {
    struct Row {
        QString caption;
        QString value;

        // A caption with a record field's value, trimmed as the sheets show it.
        static Row trimmed(const char16_t *caption, const QString &value);
    };

    qreal firstTop = 0;
    qreal pitch = 0;
    QRectF captionCell;
    QRectF valueCell;
    ReportFont captionFont;
    ReportFont valueFont;
    QColor captionColour = Qt::black;
    QColor captionFill;
    QColor valueColour = Qt::black;
    QColor valueFill;
    // A box drawn around each row (invalid border and fill: none), relative to the row top.
    QRectF rowBox;
    QColor rowBorder;
    QColor rowFill;

    // The top of row index (from 0).
    qreal rowTop(int index) const { return firstTop + pitch * index; }
    void addTo(RecordSheet &sheet, const QList<Row> &rows) const;
};

namespace SheetFooter {

// "Stampa eseguita in data " + the date in the short date format + " alle ore " + the time
// in the long time format.
QString text(const QDateTime &moment);

// The footer memo, its text centred both ways.
ReportItem &add(RecordSheet &sheet, const QRectF &design, const QDateTime &moment,
                const ReportFont &font, const QColor &colour, const QColor &fill = QColor());

} // namespace SheetFooter
