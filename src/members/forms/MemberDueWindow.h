#pragma once

#include "common/CercaSuccessivo.h"
#include "common/forms/FormBase.h"
#include "members/MemberDueLists.h"

class ResultPanel;

// What the due and expired lists share: the list is built from the members archive each
// time the window is shown, and a double-click loads the chosen member into the member
// form and closes the window.
class MemberDueWindow : public TarvelloDialog {
    Q_OBJECT
public:
    ResultPanel *resultPanel() const { return panel; }

    void lstRecordsDblClick();
    void btnChiudiClick();

protected:
    MemberDueWindow(QWidget *owner, MemberDueLists::Kind selection);

    // The create handler's work, once the derived window's design is set up.
    void FormCreate(ResultPanel *resultPanel, ListKind kind, const QString &printTitle,
                    const QString &banner);

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormShow();
    void FormClose();

    MemberDueLists::Kind selection;
    ResultPanel *panel = nullptr;
};
