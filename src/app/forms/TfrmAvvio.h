#pragma once

#include "common/forms/FormBase.h"

#include <memory>

namespace Ui {
class TfrmAvvio;
}

// The start menu: the hub from which the user opens the three modules, the contact and
// about windows, the overview guide and the publisher's site, or ends the program.
class TfrmAvvio : public SingleForm {
    Q_OBJECT
public:
    explicit TfrmAvvio(QWidget *parent = nullptr);
    ~TfrmAvvio() override;

    void imgRedoClick();
    void imgMovimentiClick();
    void imgZiziduzeClick();
    void imgInfoClick();
    void imgCopyrightClick();
    void imgGuidaClick();
    void imgSitoClick();
    void imgEsciClick();

protected:
    void FormClose() override;

private:
    void FormCreate();
    // Shows a module window and hides the start menu, in that order.
    void openModule(QWidget *module);

    std::unique_ptr<Ui::TfrmAvvio> ui;
};

extern TfrmAvvio *frmAvvio;
