#pragma once

#include "common/ReportPage.h"

#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

// Paints report documents: on a printer chosen in Qt's print dialog, in the print preview,
// or straight into a PDF file. The layout is in millimetres and is scaled to the device's
// resolution, so a 1200 dpi printer gets the same pages as the screen.
namespace ReportPrinter {

// The pages fromPage to toPage (from 1; 0 for the first or the last) of the document on the
// device (a QPrinter or a QPdfWriter), each with its own paper size and orientation, drawn
// from the paper's corner. False when there is nothing to paint or the device refuses.
bool paint(const ReportDocument &document, QPagedPaintDevice &device, int fromPage = 0,
           int toPage = 0);

// The print dialog, then the document on the chosen printer. A printer that refuses the
// document is reported to the user with an error box.
enum class Printing { Printed, Cancelled, Failed };
Printing print(QWidget *parent, const ReportDocument &document);
// The modal print preview, from which the user can also print.
void preview(QWidget *parent, const ReportDocument &document);
// What the preview does each time it wants the pages: paints them for the preview, or,
// when the user prints from it, on the chosen printer; a failed print to a file is
// reported to the user with an error box.
void previewPaint(QWidget *parent, const ReportDocument &document, QPrinter &target);
// The document as a PDF file; false when the file cannot be written.
bool toPdf(const ReportDocument &document, const QString &path);
// The pages fromPage to toPage of the document on a printer that prints to a PDF file: they
// go to a temporary file beside it, which replaces the file only once it is complete and
// synced. The printer itself reports no write error, so the file is checked. False, with
// any earlier file of that name untouched, when the file could not be written.
bool printToFile(const ReportDocument &document, QPrinter &printer, int fromPage = 0,
                 int toPage = 0);
// True when the bytes are a whole PDF file: it ends with its trailer, whose cross-reference
// offset points at the cross-reference table.
bool isCompletePdf(const QByteArray &content);

// Tests only: prints and previews go to this function instead of a dialog.
enum class Output { Print, Preview };
using Handler = std::function<void(const ReportDocument &document, Output output)>;
void setHandler(Handler handler);
void resetHandler();
// Tests only: the printer refuses every print handed to the handler.
void setPrinterFails(bool fails);
// Tests only: in place of the print dialog, sets the printer up as the user would and
// returns whether the dialog was confirmed. Used when no handler is set.
using DialogAnswer = std::function<bool(QPrinter &printer)>;
void setPrintDialog(DialogAnswer answer);

} // namespace ReportPrinter
