#pragma once

#include "budget/JournalReport.h"
#include "common/forms/FormBase.h"

#include <memory>

namespace Ui {
class TfrmMenuZiziduze;
}
class QComboBox;
class QWidget;

// The report parameters: a year, an optional reason and the first and last day of the
// period inside that year. "Visualizza riepilogo" checks them, keeps the two dates and the
// year's archive in hidden labels and opens the journal-and-budget report over them.
class TfrmMenuZiziduze : public SingleForm {
    Q_OBJECT
public:
    explicit TfrmMenuZiziduze(QWidget *parent = nullptr);
    ~TfrmMenuZiziduze() override;

    // What the report window reads while it loads: the reason as typed, the period and
    // the archive of the last view.
    JournalReport::Parameters reportParameters() const;
    // What the report window does when it closes.
    void hideWaitNotice();

    void btnEsciClick();
    void btnVisualizzaClick();

protected:
    void FormShow() override;

private:
    void FormCreate();
    void bindFields();
    void txtAnnoExit();
    void dayExit(QComboBox *day);
    void monthExit(QComboBox *month);
    // The checks and the hand-over; false when a check refused.
    bool viewSummary();
    // A check's refusal: the focus where it says (none: it stays), the wait notice away.
    void refuse(QWidget *focus);

    std::unique_ptr<Ui::TfrmMenuZiziduze> ui;
};

extern TfrmMenuZiziduze *frmMenuZiziduze;
