#include "members/forms/MemberDueWindow.h"

#include "common/Clock.h"
#include "common/FormatSettings.h"
#include "common/forms/ListLinesView.h"
#include "common/forms/ResultPanel.h"
#include "common/forms/WindowStyle.h"
#include "members/MemberArchive.h"
#include "members/forms/MemberTargets.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QShowEvent>

MemberDueWindow::MemberDueWindow(QWidget *owner, MemberDueLists::Kind kind)
    : TarvelloDialog(owner), selection(kind) {}

void MemberDueWindow::FormCreate(ResultPanel *resultPanel, ListKind kind, const QString &printTitle,
                                 const QString &banner) {
    FormatSettings::applyProgramFormats();
    panel = resultPanel;
    WindowStyle::makeFixed(this, 862, 560, WindowStyle::Centre::Screen);
    WindowStyle::setVerticalGradient(this, Qt::black, Qt::white);
    WindowStyle::centrePanel(this, panel);
    panel->setup(kind, printTitle, banner, false);
    connect(panel, &ResultPanel::btnChiudiClick, this, &MemberDueWindow::btnChiudiClick);
    connect(panel, &ResultPanel::lstRecordsDblClick, this, &MemberDueWindow::lstRecordsDblClick);
}

void MemberDueWindow::showEvent(QShowEvent *event) {
    TarvelloDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void MemberDueWindow::closeEvent(QCloseEvent *event) {
    FormClose();
    TarvelloDialog::closeEvent(event);
}

void MemberDueWindow::FormShow() {
    panel->resetFind();
    // A record whose expiry or warning days cannot be read is left out and the list goes
    // on; an archive that cannot be read keeps the rows read before, without a message.
    MemberDueLists::Selection found = MemberDueLists::select(selection, Clock::today());
    if (!found.complete) {
        panel->list()->setLines(std::move(found.lines));
        return;
    }
    panel->showLines(std::move(found.lines));
    panel->findEdit()->setFocus();
}

void MemberDueWindow::FormClose() {
    panel->clearLines();
}

void MemberDueWindow::lstRecordsDblClick() {
    const int number = panel->list()->selectedRecord();
    if (number > 0) {
        // Any failure leaves the member form as it is; the window closes all the same.
        try {
            MemberTargets::deliver(MemberTargets::Anagrafica, MemberArchive::read(number), number);
        } catch (const std::exception &) {
        }
    }
    close();
}

void MemberDueWindow::btnChiudiClick() {
    close();
}
