#pragma once

#include "common/forms/FormBase.h"
#include "dialogs/forms/DialogTargets.h"

#include <array>
#include <memory>

class ClickableLabel;
class QLineEdit;
class QPushButton;

namespace Ui {
class TfrmAllegaCartella;
}

// Edits the three attachments (path and description) of the record shown in a record
// window. Files are only referred to by their path: nothing is copied or checked. The
// caller tag in "lblMemory" names the window whose hidden labels receive the result.
class TfrmAllegaCartella : public TarvelloDialog {
    Q_OBJECT
public:
    explicit TfrmAllegaCartella(QWidget *owner);
    ~TfrmAllegaCartella() override;

    // What the caller does before showing the dialog: its six labels, each trimmed, into
    // the edits. A missing label leaves its edit empty.
    void loadFrom(const DialogTargets::Attachments &labels);

    void txtFile01Change() { txtFileChange(0); }
    void txtFile02Change() { txtFileChange(1); }
    void txtFile03Change() { txtFileChange(2); }
    void btnSfoglia01Click() { btnSfogliaClick(0); }
    void btnSfoglia02Click() { btnSfogliaClick(1); }
    void btnSfoglia03Click() { btnSfogliaClick(2); }
    void imgCancella01Click() { imgCancellaClick(0); }
    void imgCancella02Click() { imgCancellaClick(1); }
    void imgCancella03Click() { imgCancellaClick(2); }
    void btnApri01Click() { btnApriClick(0); }
    void btnApri02Click() { btnApriClick(1); }
    void btnApri03Click() { btnApriClick(2); }

    void btnApplicaClick();
    void btnAnnullaClick();

private:
    // The controls of one attachment; the three slots behave alike.
    struct Slot {
        QLineEdit *txtFile;
        QLineEdit *txtDesc;
        ClickableLabel *imgCancella;
        QPushButton *btnSfoglia;
        QPushButton *btnApri;
    };

    void txtFileChange(int slot);
    void btnSfogliaClick(int slot);
    void imgCancellaClick(int slot);
    void btnApriClick(int slot);

    std::unique_ptr<Ui::TfrmAllegaCartella> ui;
    std::array<Slot, 3> slotControls;
};
