#pragma once

#include "common/forms/SearchWindow.h"
#include "members/MemberSearch.h"

#include <memory>

namespace Ui {
class TfrmTrovaAnagrafica;
}

// The member search: ten filters, then the list of the members that match them all. A
// double-click hands the chosen member to the form that opened the search, told by the
// caller tag in lblMemory ("anagrafica", "movimenti_pagatore", "movimenti_beneficiario"),
// and closes the window.
class TfrmTrovaAnagrafica : public SearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaAnagrafica(QWidget *owner);
    ~TfrmTrovaAnagrafica() override;

    static inline const QString PrintTitle = QStringLiteral("Riepilogo Redo in archivio");

protected:
    LineList searchLines() override;
    void loadRecord(int number) override;

private:
    void FormCreate();

    std::unique_ptr<Ui::TfrmTrovaAnagrafica> ui;
};
