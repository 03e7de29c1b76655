#pragma once

#include "common/ListSelection.h"
#include "common/forms/ListWindow.h"

#include <optional>

// A list window without filters whose list is built from its archive each time it is
// shown (the due and expired members, the pending payments).
class DueListWindow : public ListWindow {
    Q_OBJECT
public:
    // The list is built before the window shows: when another copy holds the archive, the
    // user is told and the window does not open, as an empty list would read as nobody due.
    bool readyToShow() override;

protected:
    explicit DueListWindow(QWidget *owner);

    // The window's rule run over its archive.
    virtual ListSelection selectLines() = 0;

    void FormShow() override;

private:
    // Built by readyToShow, shown by FormShow.
    std::optional<ListSelection> built;
};
