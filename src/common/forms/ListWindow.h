#pragma once

#include "common/CercaSuccessivo.h"
#include "common/forms/FormBase.h"

class ResultPanel;

// What the list windows with the shared result panel have in common (the searches, the
// due and expired members, the pending payments): an 862 x 560 fixed window centred on
// the screen over a black-to-white gradient, "Chiudi", and a double-click that loads the
// chosen line's own record into a record form and closes the window.
class ListWindow : public TarvelloDialog {
    Q_OBJECT
public:
    ResultPanel *resultPanel() const { return panel; }

    void lstRecordsDblClick();
    void btnChiudiClick();

protected:
    explicit ListWindow(QWidget *owner);

    // The create handler's shared work, once the derived window's design is set up.
    void setupResults(ResultPanel *resultPanel, ListKind kind, const QString &printTitle,
                      const QString &banner, bool showsCount);

    // Loads record number (from 1) of the window's archive where its double-click sends
    // it; throws ArchiveError when the archive cannot be read, and the window closes all
    // the same.
    virtual void loadRecord(int number) = 0;

    // Run when the window is really shown, and when it closes (the list is emptied).
    void FormShow() override = 0;
    void FormClose() override;

private:
    ResultPanel *panel = nullptr;
};
