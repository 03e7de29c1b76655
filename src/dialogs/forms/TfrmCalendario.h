#pragma once

#include "common/forms/FormBase.h"

#include <memory>

class CalendarTyping;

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

    std::unique_ptr<Ui::TfrmCalendario> ui;
    // The date typed on the calendar, which "Importa" takes before the calendar's date.
    CalendarTyping *typing;
};
