/*
 * Places the pieces of a one-page record sheet on a single ReportPage, shifting every design
 * rectangle or point by the margin through at() so that callers measure from the inside corner of
 * the margins. memo puts an optional fill box under its text. CaptionValueGrid stacks caption and
 * value rows by calling box and memo for each row, and SheetFooter builds the print-time text and
 * hands it to memo, centred. Items are appended in call order, so an item added later sits later
 * in the page's list.
 */
#include "common/RecordSheet.h"

#include "common/FormatSettings.h"
#include "common/TextHelpers.h"

RecordSheet::RecordSheet(QSizeF paper, qreal pageMargin)
    : sheetPage{paper, {}}, margin(pageMargin) {}

ReportItem &RecordSheet::memo(const QRectF &design, const QString &text, const ReportFont &font,
                              const QColor &colour, const QColor &fill, Qt::Alignment alignment,
                              qreal padding) {
    const QRectF rect = at(design);
    // The fill is a separate box with no border, added before the text so it lies under it; the
    // text item itself gets an invalid fill.
    if (fill.isValid())
        sheetPage.addBox(rect, QColor(), fill);
    // Only the horizontal part of the alignment counts: AlignCenter reduces to AlignHCenter and
    // keeps the full width, while the default AlignLeft|AlignVCenter reduces to AlignLeft and is
    // inset.
    const bool centred = (alignment & Qt::AlignHorizontal_Mask) == Qt::AlignHCenter;
    // With DefaultPadding ≈ 0.53 mm, a 40 mm wide box gives a text rectangle about 38.94 mm wide
    // at the same height.
    const QRectF textRect = centred ? rect : rect.adjusted(padding, 0, -padding, 0);
    return sheetPage.addText(textRect, text, font, colour, QColor(), alignment);
}

ReportItem &RecordSheet::horizontalLine(qreal left, qreal top, qreal width, qreal thickness,
                                        const QColor &colour) {
    // A zero-size rectangle takes the point through at(), so a line gets the same margin shift as
    // the other objects, and its length is added after the shift.
    const QPointF from = at(QRectF(left, top, 0, 0)).topLeft();
    return sheetPage.addLine(from, from + QPointF(width, 0), thickness, colour);
}

ReportItem &RecordSheet::verticalLine(qreal left, qreal top, qreal height, qreal thickness,
                                      const QColor &colour) {
    const QPointF from = at(QRectF(left, top, 0, 0)).topLeft();
    return sheetPage.addLine(from, from + QPointF(0, height), thickness, colour);
}

ReportItem &RecordSheet::box(const QRectF &design, const QColor &border, const QColor &fill,
                             qreal thickness) {
    return sheetPage.addBox(at(design), border, fill, thickness);
}

ReportItem &RecordSheet::picture(const QRectF &design, const QImage &image) {
    return sheetPage.addPicture(at(design), image);
}

CaptionValueGrid::Row CaptionValueGrid::Row::trimmed(const char16_t *caption,
                                                     const QString &value) {
    return Row{QString::fromUtf16(caption), trimProgram(value)};
}

void CaptionValueGrid::addTo(RecordSheet &sheet, const QList<Row> &rows) const {
    for (int index = 0; index < rows.size(); ++index) {
        // With firstTop 20 and pitch 6, row 2 has its top at 32, and every cell and the row box
        // move down by that much.
        const QPointF top(0, rowTop(index));
        // The row box is skipped only when both its border and its fill are invalid, and it is
        // added before the memos so that it lies under them.
        if (rowBorder.isValid() || rowFill.isValid())
            sheet.box(rowBox.translated(top), rowBorder, rowFill);
        sheet.memo(captionCell.translated(top), rows[index].caption, captionFont, captionColour,
                   captionFill);
        sheet.memo(valueCell.translated(top), rows[index].value, valueFont, valueColour, valueFill);
    }
}

namespace SheetFooter {

QString text(const QDateTime &moment) {
    return QStringLiteral("Stampa eseguita in data ") + FormatSettings::formatDate(moment.date()) +
           QStringLiteral(" alle ore ") + FormatSettings::formatLongTime(moment.time());
}

ReportItem &add(RecordSheet &sheet, const QRectF &design, const QDateTime &moment,
                const ReportFont &font, const QColor &colour, const QColor &fill) {
    return sheet.memo(design, text(moment), font, colour, fill, Qt::AlignCenter);
}

} // namespace SheetFooter
