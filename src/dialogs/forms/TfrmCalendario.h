#pragma once

#include "common/forms/FormBase.h"

#include <memory>

namespace Ui {
class TfrmCalendario;
}

// The date picker of the read-only date fields: the caller tag in "lblMemory" names the
// field that receives the picked date.
class TfrmCalendario : public TarvelloDialog {
    Q_OBJECT
public:
    explicit TfrmCalendario(QWidget *owner);
    ~TfrmCalendario() override;

    void btnImportaDataClick();
    void btnAnnullaClick();

private:
    void FormCreate();
    // Digits typed on the calendar open its small date editor, which applies the date only
    // after a pause or on Return: the date being typed is applied now, as Return does.
    void applyTypedDate();

    std::unique_ptr<Ui::TfrmCalendario> ui;
};
