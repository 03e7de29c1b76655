/*
 * Connects DueListWindow's hooks to the members archive: lines come from MemberDueLists for the
 * window's kind as of today, and a chosen number is read back from MemberArchive and handed on.
 */
#include "members/forms/MemberDueWindow.h"

#include "common/Clock.h"
#include "members/MemberArchive.h"
#include "members/forms/MemberTargets.h"

MemberDueWindow::MemberDueWindow(QWidget *owner, MemberDueLists::Kind kind)
    : DueListWindow(owner), selection(kind) {}

void MemberDueWindow::FormCreate(ResultPanel *resultPanel, ListKind kind, const QString &printTitle,
                                 const QString &banner) {
    setupResults(resultPanel, kind, printTitle, banner, false);
}

ListSelection MemberDueWindow::selectLines() {
    return MemberDueLists::select(selection, Clock::today());
}

void MemberDueWindow::loadRecord(int number) {
    // When no function is registered for Anagrafica, deliver returns false and nothing happens.
    MemberTargets::deliver(MemberTargets::Anagrafica, MemberArchive::read(number), number);
}
