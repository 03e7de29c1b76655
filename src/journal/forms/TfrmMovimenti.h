#pragma once

#include "common/RecordNavigation.h"
#include "common/forms/FormBase.h"
#include "common/forms/TargetTable.h"

#include <memory>
#include <vector>

namespace Ui {
class TfrmMovimenti;
}
class QLineEdit;
class QRadioButton;
struct TSchedaMovimento;

// The movement form: one movement of one year's cash journal at a time, recorded, browsed,
// duplicated and saved. The form's controls are the current movement; the journal's other
// windows read the archive path and the movement from here.
class TfrmMovimenti : public SingleForm {
    Q_OBJECT
public:
    explicit TfrmMovimenti(QWidget *parent = nullptr);
    ~TfrmMovimenti() override;

    // The year's archive that every journal window works on, as the year chooser named it.
    QString archivePath() const;
    void setArchivePath(const QString &path);

    // Shows a movement of the archive and its number: the one loading sequence of the
    // arrows and of the journal lists' double-click. A flag that holds neither "Sì" nor
    // "No" leaves its control as it was.
    void showRecord(const TSchedaMovimento &record, int number);

    // The movement as the controls hold it, Totale signed by the chosen side.
    TSchedaMovimento currentRecord() const;

    void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdSalvaClick();
    void cmdEsciClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void btnCentsClick();
    void optEntrataClick();
    void optUscitaClick();
    void impDataClick();
    void impDataScaClick();
    void impPagatoreClick();
    void impBeneficiarioClick();
    void chkCodFiscClick();
    void chkIvaClick();
    void sndEmailClick();
    void cmdFileClick();
    void cmdTrovaClick();
    void cmdScadenzeClick();
    void cmdEsportaClick();
    void cmdStampaClick();
    void cmdGuidaClick();
    void txtDataKeyDown();
    void txtDataScaKeyDown();

protected:
    void FormShow() override;

private:
    void FormCreate();
    void bindFields();
    void bindButtons();
    void bindHints();
    void bindTargets();
    void subNuovoRecord();
    void navigate(RecordNavigation::Step step);
    void clearAttachments();
    void showSide(bool entry);
    QString posizione() const;
    void archiveFailure();

    std::unique_ptr<Ui::TfrmMovimenti> ui;
    // The signed amount of the movement as loaded: kept for a foreign record that has
    // neither side selected, whose sign the form cannot tell.
    QString loadedTotale;
    // The shared dialogs write into this form while it lives.
    std::vector<TargetRegistration> targets;
};

extern TfrmMovimenti *frmMovimenti;
