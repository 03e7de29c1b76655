/*
 * Holds the shared behaviour of the list dialogs built on a ResultPanel. setupResults must run
 * once the derived window's widgets exist. It applies the program formats, stores the panel used
 * by FormClose and the double-click, fixes the size and background, and relays the panel's close
 * and double-click signals. A double-click loads the selected line's record through the derived
 * loadRecord, then closes the window.
 */
#include "common/forms/ListWindow.h"

#include "common/FixedRecordFile.h"
#include "common/FormatSettings.h"
#include "common/forms/ListLinesView.h"
#include "common/forms/ResultPanel.h"
#include "common/forms/WindowStyle.h"

ListWindow::ListWindow(QWidget *owner) : TarvelloDialog(owner) {}

void ListWindow::setupResults(ResultPanel *resultPanel, ListKind kind, const QString &printTitle,
                              const QString &banner, bool showsCount) {
    FormatSettings::applyProgramFormats();
    panel = resultPanel;
    WindowStyle::makeFixed(this, 862, 560, WindowStyle::Centre::Screen);
    WindowStyle::setVerticalGradient(this, Qt::black, Qt::white);
    WindowStyle::centrePanel(this, panel);
    panel->setup(kind, printTitle, banner, showsCount);
    connect(panel, &ResultPanel::btnChiudiClick, this, &ListWindow::btnChiudiClick);
    connect(panel, &ResultPanel::lstRecordsDblClick, this, &ListWindow::lstRecordsDblClick);
}

void ListWindow::FormClose() {
    panel->clearLines();
}

void ListWindow::lstRecordsDblClick() {
    const int number = panel->list()->selectedRecord();
    // 0 means no row is selected: nothing is loaded, but the window still closes.
    if (number > 0) {
        // The window closes all the same; whatever was loaded before a failure stays.
        try {
            loadRecord(number);
        } catch (const ArchiveError &) {
        }
    }
    close();
}

void ListWindow::btnChiudiClick() {
    close();
}
