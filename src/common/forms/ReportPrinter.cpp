#include "common/forms/ReportPrinter.h"

#include "common/forms/MessageBoxes.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

ReportPrinter::Handler &handler() {
    static ReportPrinter::Handler h;
    return h;
}

bool &printerFails() {
    static bool fails = false;
    return fails;
}

QPageLayout layoutOf(const ReportPage &page) {
    const bool landscape = page.isLandscape();
    // The page size is given as seen; QPageSize wants it upright.
    const QSizeF upright = landscape ? page.size.transposed() : page.size;
    const QPageSize size(upright, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

QFont fontOf(const ReportFont &wanted) {
    QFont font(wanted.family);
    // Windows families are missing on Linux: the hint picks a stand-in of the same kind.
    font.setStyleHint(wanted.fixedPitch ? QFont::TypeWriter : QFont::SansSerif);
    font.setFixedPitch(wanted.fixedPitch);
    font.setPointSizeF(wanted.pointSize);
    font.setBold(wanted.bold);
    return font;
}

class PagePainter {
public:
    PagePainter(QPainter &painter, qreal dpi) : p(painter), scale(dpi / 25.4) {}

    QRectF map(const QRectF &mm) const {
        return QRectF(mm.x() * scale, mm.y() * scale, mm.width() * scale, mm.height() * scale);
    }

    void paint(const ReportItem &item) {
        const QRectF rect = map(item.rect);
        switch (item.kind) {
        case ReportItem::Kind::Text: {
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
            p.setPen(QPen(item.colour, item.lineWidth * scale));
            p.drawLine(rect.topLeft(), rect.bottomRight());
            break;
        case ReportItem::Kind::Box:
            p.setPen(item.colour.isValid() ? QPen(item.colour, item.lineWidth * scale)
                                           : QPen(Qt::NoPen));
            p.setBrush(item.fill.isValid() ? QBrush(item.fill) : QBrush(Qt::NoBrush));
            p.drawRect(rect);
            p.setBrush(Qt::NoBrush);
            break;
        case ReportItem::Kind::Picture: {
            if (item.picture.isNull())
                break;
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
    fromPage = fromPage < 1 ? 1 : fromPage;
    toPage = (toPage < 1 || toPage > last) ? last : toPage;
    if (fromPage > toPage)
        return false;
    device.setPageLayout(layoutOf(document.pages[fromPage - 1]));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    PagePainter pages(painter, device.logicalDpiX());
    for (int number = fromPage; number <= toPage; ++number) {
        const ReportPage &page = document.pages[number - 1];
        if (number > fromPage) {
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
        printed = !printerFails();
    } else {
        QPrinter printer(QPrinter::HighResolution);
        printer.setFullPage(true);
        printer.setDocName(document.name);
        if (!document.pages.isEmpty())
            printer.setPageLayout(layoutOf(document.pages.first()));
        QPrintDialog dialog(&printer, parent);
        dialog.setMinMax(1, int(document.pages.size()));
        if (dialog.exec() != QDialog::Accepted)
            return Printing::Cancelled;
        printed = printer.printRange() == QPrinter::PageRange
                      ? paint(document, printer, printer.fromPage(), printer.toPage())
                      : paint(document, printer);
    }
    if (printed)
        return Printing::Printed;
    Messages::error(parent,
                    QStringLiteral("Attenzione: si è verificato un errore durante la stampa "
                                   "e il documento non è stato stampato."));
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
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&document](QPrinter *target) {
                         target->setFullPage(true);
                         paint(document, *target);
                     });
    dialog.exec();
}

bool toPdf(const ReportDocument &document, const QString &path) {
    QPdfWriter writer(path);
    writer.setTitle(document.name);
    writer.setCreator(QStringLiteral("Tarvello"));
    writer.setResolution(1200);
    return paint(document, writer);
}

void setHandler(Handler h) {
    handler() = std::move(h);
}

void resetHandler() {
    handler() = nullptr;
    printerFails() = false;
}

void setPrinterFails(bool fails) {
    printerFails() = fails;
}

} // namespace ReportPrinter
