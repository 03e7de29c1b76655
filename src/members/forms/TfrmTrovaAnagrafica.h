#pragma once

#include "common/forms/FormBase.h"
#include "members/MemberSearch.h"

#include <memory>

namespace Ui {
class TfrmTrovaAnagrafica;
}
class ResultPanel;

// The member search: ten filters, then the list of the members that match them all. A
// double-click hands the chosen member to the form that opened the search, told by the
// caller tag in lblMemory ("anagrafica", "movimenti_pagatore", "movimenti_beneficiario"),
// and closes the window.
class TfrmTrovaAnagrafica : public TarvelloDialog {
    Q_OBJECT
public:
    explicit TfrmTrovaAnagrafica(QWidget *owner);
    ~TfrmTrovaAnagrafica() override;

    static inline const QString PrintTitle = QStringLiteral("Riepilogo Redo in archivio");

    // The filters as typed, in the order of MemberSearch::filterFields.
    MemberSearch::Filters filters() const;
    ResultPanel *resultPanel() const;

    void btnCercaClick();
    void lstRecordsDblClick();
    void btnAnnullaClick();
    void btnChiudiClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    void FormClose();

    std::unique_ptr<Ui::TfrmTrovaAnagrafica> ui;
};
