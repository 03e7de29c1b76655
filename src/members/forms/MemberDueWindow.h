#pragma once

#include "common/forms/DueListWindow.h"
#include "members/MemberDueLists.h"

// What the due and expired lists share: the list is built from the members archive each
// time the window is shown, and a double-click loads the chosen member into the member
// form and closes the window.
class MemberDueWindow : public DueListWindow {
    Q_OBJECT
protected:
    MemberDueWindow(QWidget *owner, MemberDueLists::Kind selection);

    // The create handler's work, once the derived window's design is set up.
    void FormCreate(ResultPanel *resultPanel, ListKind kind, const QString &printTitle,
                    const QString &banner);

    ListSelection selectLines() override;
    void loadRecord(int number) override;

private:
    MemberDueLists::Kind selection;
};
