/*
 * ExportWindow keeps the layout given by setUp and wires the panel's three buttons to its
 * handlers; setUp must run before any handler, since they use panel and gridModel. Export commits
 * pending grid typing, asks, writes every grid row through SpreadsheetFile::writeRows with a
 * per-row callback into the grid, then reports a failure or offers to open the file.
 */
#include "dialogs/forms/ExportWindow.h"

#include "common/ProgramFolder.h"
#include "common/forms/DialogRunner.h"
#include "common/forms/ExportPanel.h"
#include "common/forms/MessageBoxes.h"
#include "common/forms/RecordGridView.h"
#include "common/forms/StatusHints.h"
#include "common/forms/WindowStyle.h"
#include "dialogs/OpenURL.h"
#include "dialogs/forms/TfrmGuida.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPalette>

namespace {
// The hourglass for as long as a long operation runs, on every path out of it.
class BusyCursor {
public:
    // The override cursor is pushed on construction and popped on destruction, so an early return
    // or an exception inside the export scope still restores it; copying is deleted so one push is
    // never popped twice.
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};
} // namespace

ExportWindow::ExportWindow(QWidget *owner) : TarvelloDialog(owner) {}

void ExportWindow::setUp(ExportPanel *exportPanel, Setup setup) {
    panel = exportPanel;
    settings = std::move(setup);
    WindowStyle::makeFixed(this, 862, 560, WindowStyle::Centre::Screen);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xD3, 0xD3, 0xD3));
    setPalette(colours);
    // Without this the widget would not paint the light grey set in its palette.
    setAutoFillBackground(true);
    WindowStyle::centrePanel(this, panel);

    // Parented to the window, so Qt deletes the model with it.
    gridModel = new TextGridModel(settings.gridColumns, settings.designRows, this);
    panel->setGrid(gridModel);
    StatusHints::clearOver(panel->status(), this);
    connect(panel, &ExportPanel::cmdEsportaClick, this, &ExportWindow::cmdEsportaClick);
    connect(panel, &ExportPanel::cmdGuidaClick, this, &ExportWindow::cmdGuidaClick);
    connect(panel, &ExportPanel::cmdEsciClick, this, &ExportWindow::cmdEsciClick);
}

QString ExportWindow::exportPath() const {
    return ProgramFolder::file(settings.file.fileName);
}

void ExportWindow::cmdEsportaClick() {
    // The cell being edited is committed first, so the export includes the last value typed.
    panel->grid()->commitTyping();
    if (!Messages::question(this, AskExport))
        return;
    const QString path = exportPath();
    bool written = false;
    {
        // The inner block ends the busy cursor before either message box appears.
        BusyCursor busy;
        const TextGridModel &grid = *gridModel;
        // The grid columns to read, in the file's column order, gathered once instead of once per
        // row.
        QList<int> columns;
        for (const SpreadsheetFile::Column &column : settings.file.columns)
            columns.append(column.gridColumn);
        // One byte buffer, captured by reference and reused by every row's callback.
        QByteArray scratch;
        // The file is written whole or not at all, so a failure keeps the previous export.
        // Cells go from the archive's bytes into the file's; only typed cells are texts.
        written = SpreadsheetFile::writeRows(
            path, settings.file, grid.rowCount(),
            [&grid, &columns, &scratch](int row, SpreadsheetFile::Cell *cells) {
                grid.exportRow(row, columns, cells, scratch);
            });
    }
    if (!written) {
        Messages::plain(this, ExportFailure);
        return;
    }
    if (Messages::question(this, AskOpen))
        TMisc::Open(QLatin1Char('"') + path + QLatin1Char('"'));
}

void ExportWindow::cmdGuidaClick() {
    DialogRunner::run<TfrmGuida>(this, [this](TfrmGuida &guide) {
        guide.setTopic(settings.guideTitle, settings.guideText);
    });
}

void ExportWindow::cmdEsciClick() {
    close();
}
