#pragma once

#include "common/ListSelection.h"
#include "common/forms/ListWindow.h"

// A list window without filters whose list is built from its archive each time it is
// shown (the due and expired members, the pending payments).
class DueListWindow : public ListWindow {
    Q_OBJECT
protected:
    explicit DueListWindow(QWidget *owner);

    // The window's rule run over its archive.
    virtual ListSelection selectLines() = 0;

    void FormShow() override;
};
