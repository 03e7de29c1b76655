#pragma once

#include "common/forms/FormBase.h"

#include <memory>

namespace Ui {
class TfrmZiziduze;
}

// The journal-and-budget report: the movements of the period chosen in the parameters
// window, one line each in archive order, with the total of entries, the total of exits
// and the balance; find-next over the lines, the print of the journal with its totals,
// and the guide. Created fresh by the parameters window for each view.
class TfrmZiziduze : public TarvelloDialog {
    Q_OBJECT
public:
    explicit TfrmZiziduze(QWidget *owner);
    ~TfrmZiziduze() override;

    static inline const QString ReportName = QStringLiteral("Primanota");

    void btnTrovaClick();
    void btnStampaClick();
    void btnEsciClick();
    void imgGuidaClick();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void FormCreate();

    std::unique_ptr<Ui::TfrmZiziduze> ui;
    int skipped = 0;
};
