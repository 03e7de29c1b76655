/*
 * Paints a ReportDocument, whose pages and items are measured in millimetres, onto a printer or a
 * PDF file. paint is the one drawing path: it clamps the page range, sets each page's layout
 * before starting that page, and hands each item to PagePainter, which scales millimetres to
 * device units. print, preview and toPdf set up a QPrinter and end in paint. They go through
 * printToFile when the output is a PDF file, so the file is written aside and kept only if it
 * looks complete. Tests can replace the output with a handler, replace the print dialog with an
 * answer, and force a printer failure.
 */
#include "common/forms/ReportPrinter.h"

#include "common/SafeWrite.h"
#include "common/forms/MessageBoxes.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

// Set by setHandler; when present, print and preview pass it the document and skip every dialog
// and printer.
ReportPrinter::Handler &handler() {
    static ReportPrinter::Handler h;
    return h;
}

// Read only when a handler is set, where it makes print report a failure.
bool &printerFails() {
    static bool fails = false;
    return fails;
}

// Takes the place of the print dialog, accepting or refusing after it may adjust the printer.
ReportPrinter::DialogAnswer &dialogAnswer() {
    static ReportPrinter::DialogAnswer answer;
    return answer;
}

const QString printFailure = QStringLiteral(
    "Attenzione: si è verificato un errore durante la stampa e il documento non è stato "
    "stampato.");

// A printer set to print into a PDF file, as "print to file" in the print dialog does.
// (In the print preview the printer paints on the preview's own engine.)
bool printsToFile(QPrinter &printer) {
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty() &&
           printer.paintEngine() && printer.paintEngine()->type() == QPaintEngine::Pdf;
}

QPageLayout layoutOf(const ReportPage &page) {
    const bool landscape = page.isLandscape();
    // The page size is given as seen; QPageSize wants it upright.
    const QSizeF upright = landscape ? page.size.transposed() : page.size;
    const QPageSize size(upright, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    // Zero margins go with setFullPage(true), so item positions are measured from the paper's
    // edge.
    return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

QFont fontOf(const ReportFont &wanted) {
    QFont font(wanted.family);
    // Arial and Courier New are often missing: the hint picks a stand-in of the same kind.
    font.setStyleHint(wanted.fixedPitch ? QFont::TypeWriter : QFont::SansSerif);
    font.setFixedPitch(wanted.fixedPitch);
    font.setPointSizeF(wanted.pointSize);
    font.setBold(wanted.bold);
    return font;
}

class PagePainter {
public:
    // dpi / 25.4 gives device units per millimetre: at 300 dpi, an item 25.4 mm wide becomes 300
    // units wide.
    PagePainter(QPainter &painter, qreal dpi) : p(painter), scale(dpi / 25.4) {}

    QRectF map(const QRectF &mm) const {
        return QRectF(mm.x() * scale, mm.y() * scale, mm.width() * scale, mm.height() * scale);
    }

    void paint(const ReportItem &item) {
        const QRectF rect = map(item.rect);
        switch (item.kind) {
        case ReportItem::Kind::Text: {
            // An invalid fill colour means no background.
            if (item.fill.isValid())
                p.fillRect(rect, item.fill);
            p.setFont(fontOf(item.font));
            p.setPen(item.colour);
            int flags = int(item.alignment);
            if (item.wordWrap)
                flags |= Qt::TextWordWrap;
            // Text beyond its box is cut, as a memo without word wrap does.
            p.save();
            p.setClipRect(rect, Qt::IntersectClip);
            p.drawText(rect, flags, item.text);
            p.restore();
            break;
        }
        case ReportItem::Kind::Line:
            // Line widths are in millimetres too, so they scale like positions.
            p.setPen(QPen(item.colour, item.lineWidth * scale));
            // The line runs from corner to corner of its box, so a horizontal line has a box of
            // zero height.
            p.drawLine(rect.topLeft(), rect.bottomRight());
            break;
        case ReportItem::Kind::Box:
            // An invalid colour draws no border and an invalid fill no interior; the brush is
            // reset afterwards so later items start unfilled.
            p.setPen(item.colour.isValid() ? QPen(item.colour, item.lineWidth * scale)
                                           : QPen(Qt::NoPen));
            p.setBrush(item.fill.isValid() ? QBrush(item.fill) : QBrush(Qt::NoBrush));
            p.drawRect(rect);
            p.setBrush(Qt::NoBrush);
            break;
        case ReportItem::Kind::Picture: {
            if (item.picture.isNull())
                break;
            // Example: a 200 x 100 image in a 50 x 50 mm box is drawn 50 x 25 mm, centred in the
            // box.
            QSizeF fitted = QSizeF(item.picture.size()).scaled(rect.size(), Qt::KeepAspectRatio);
            QRectF target(QPointF(0, 0), fitted);
            target.moveCenter(rect.center());
            p.drawImage(target, item.picture);
            break;
        }
        }
    }

private:
    QPainter &p;
    qreal scale;
};

} // namespace

namespace ReportPrinter {

bool paint(const ReportDocument &document, QPagedPaintDevice &device, int fromPage, int toPage) {
    const int last = int(document.pages.size());
    // Pages count from 1, and 0 or less at either end means the first or last page. Example: with
    // five pages, 0 and 0 paint 1 to 5, and 3 and 9 paint 3 to 5.
    fromPage = fromPage < 1 ? 1 : fromPage;
    toPage = (toPage < 1 || toPage > last) ? last : toPage;
    // An empty document stops here: last is 0, so fromPage 1 exceeds toPage 0 and no painter is
    // begun.
    if (fromPage > toPage)
        return false;
    // The first page's layout must be set before begin, since begin starts that page.
    device.setPageLayout(layoutOf(document.pages[fromPage - 1]));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    // The horizontal resolution scales both axes.
    PagePainter pages(painter, device.logicalDpiX());
    for (int number = fromPage; number <= toPage; ++number) {
        const ReportPage &page = document.pages[number - 1];
        if (number > fromPage) {
            // Later pages take their own layout before newPage, so portrait and landscape pages
            // can mix.
            device.setPageLayout(layoutOf(page));
            device.newPage();
        }
        for (const ReportItem &item : page.items)
            pages.paint(item);
    }
    return painter.end();
}

Printing print(QWidget *parent, const ReportDocument &document) {
    bool printed = true;
    if (handler()) {
        handler()(document, Output::Print);
        // With a handler there is no printer, and the flag set by setPrinterFails alone decides
        // the result.
        printed = !printerFails();
    } else {
        QPrinter printer(QPrinter::HighResolution);
        printer.setFullPage(true);
        printer.setDocName(document.name);
        if (!document.pages.isEmpty())
            printer.setPageLayout(layoutOf(document.pages.first()));
        bool accepted = false;
        if (dialogAnswer()) {
            accepted = dialogAnswer()(printer);
        } else {
            QPrintDialog dialog(&printer, parent);
            // Limits the dialog's page range to the document's pages.
            dialog.setMinMax(1, int(document.pages.size()));
            accepted = dialog.exec() == QDialog::Accepted;
        }
        if (!accepted)
            return Printing::Cancelled;
        const bool range = printer.printRange() == QPrinter::PageRange;
        // Without a chosen range both ends are 0, which paint reads as the whole document.
        const int from = range ? printer.fromPage() : 0;
        const int to = range ? printer.toPage() : 0;
        printed = printsToFile(printer) ? printToFile(document, printer, from, to)
                                        : paint(document, printer, from, to);
    }
    if (printed)
        return Printing::Printed;
    // Every failure, whether from a test or a real printer, shows the same message; a cancel shows
    // none.
    Messages::error(parent, printFailure);
    return Printing::Failed;
}

void preview(QWidget *parent, const ReportDocument &document) {
    if (handler()) {
        handler()(document, Output::Preview);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setDocName(document.name);
    if (!document.pages.isEmpty())
        printer.setPageLayout(layoutOf(document.pages.first()));
    QPrintPreviewDialog dialog(&printer, parent);
    QObject::connect(
        &dialog, &QPrintPreviewDialog::paintRequested, &dialog,
        [&document, &dialog](QPrinter *target) { previewPaint(&dialog, document, *target); });
    dialog.exec();
}

void previewPaint(QWidget *parent, const ReportDocument &document, QPrinter &target) {
    target.setFullPage(true);
    // paintRequested also comes when the preview prints; a PDF file target then goes through
    // printToFile, and a failure is reported.
    if (!printsToFile(target))
        paint(document, target);
    else if (!printToFile(document, target))
        Messages::error(parent, printFailure);
}

bool toPdf(const ReportDocument &document, const QString &path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setDocName(document.name);
    printer.setCreator(QStringLiteral("Tarvello"));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return printToFile(document, printer);
}

bool printToFile(const ReportDocument &document, QPrinter &printer, int fromPage, int toPage) {
    const QString target = printer.outputFileName();
    // The document is painted into Pending's temporary path, and the user's file name is put back
    // on the printer afterwards, whatever the outcome.
    SafeWrite::Pending pending(target);
    if (pending.temporaryPath().isEmpty())
        return false;
    printer.setOutputFileName(pending.temporaryPath());
    const bool painted = paint(document, printer, fromPage, toPage);
    printer.setOutputFileName(target);
    // commit is reached only after a successful paint, and isCompletePdf is given to it to judge
    // the written content.
    return painted && pending.commit(isCompletePdf);
}

bool isCompletePdf(const QByteArray &content) {
    // The content must start with "%PDF-" and must end, once trailing blanks are trimmed, with
    // "%%EOF" within its last 64 bytes.
    const QByteArray tail = content.right(64).trimmed();
    if (!content.startsWith("%PDF-") || !tail.endsWith("%%EOF"))
        return false;
    const qsizetype mark = content.lastIndexOf("startxref");
    if (mark < 0)
        return false;
    // 9 is the length of "startxref", and the first word after it is the cross-reference offset.
    // Example: "startxref\n1234\n%%EOF" gives 1234, which must lie before the marker and point at
    // the text "xref".
    const QList<QByteArray> words = content.mid(mark + 9).simplified().split(' ');
    bool number = false;
    const qint64 table = words.isEmpty() ? -1 : words.first().toLongLong(&number);
    return number && table >= 0 && table < mark && content.mid(table, 4) == "xref";
}

void setHandler(Handler h) {
    handler() = std::move(h);
}

void resetHandler() {
    handler() = nullptr;
    // The failure flag and the dialog answer are cleared too, so one test's setup does not carry
    // into the next.
    printerFails() = false;
    dialogAnswer() = nullptr;
}

void setPrintDialog(DialogAnswer answer) {
    dialogAnswer() = std::move(answer);
}

void setPrinterFails(bool fails) {
    printerFails() = fails;
}

} // namespace ReportPrinter
