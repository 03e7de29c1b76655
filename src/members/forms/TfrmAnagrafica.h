#pragma once

#include "common/RecordNavigation.h"
#include "common/forms/FormBase.h"
#include "common/forms/TargetTable.h"
#include "members/Photo.h"

#include <QImage>
#include <memory>
#include <vector>

namespace Ui {
class TfrmAnagrafica;
}
struct TSchedaSocio;

// The member record form: one member at a time, browsed, duplicated and saved in the
// members archive. The form's controls are the current record.
class TfrmAnagrafica : public SingleForm {
    Q_OBJECT
public:
    explicit TfrmAnagrafica(QWidget *parent = nullptr);
    ~TfrmAnagrafica() override;

    // Shows a record of the archive: its 25 fields, its number and its photo. Navigation
    // and the list windows load records this one way.
    void showRecord(const TSchedaSocio &record, int number);

    // The record as the controls hold it.
    TSchedaSocio currentRecord() const;

    // The photo shown: its file's bytes, or the picture made in memory, at its own
    // resolution; the form's box shows it decoded at the box's size.
    const Photo &photo() const { return shownPhoto; }
    // Puts another picture in the photo's place, as Carica foto, the webcam's Importa and
    // clearing do: the next save writes it as the record's photo file.
    void setPhoto(const QImage &picture);
    // The default picture shown when a member has no photo.
    static QImage defaultPhoto();

    void btnNuovoClick();
    void btnDuplicaClick();
    void btnSalvaClick();
    void btnEsciClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void btnAllegatiClick();
    void btnTrovaClick();
    void btnAnteprimaClick();
    void btnStampaClick();
    void btnEsportaClick();
    void btnCodFiscClick();
    void btnPartitaIvaClick();
    void btnIbanClick();
    void btnScadenzeClick();
    void btnScadutiClick();
    void btnGuidaClick();
    void btnEmailClick();
    void delDataScaClick();
    void txtDataScaKeyDown();
    void btnCaricaFotoClick();
    void btnAcquisisciFotoClick();
    void btnSalvaFotoClick();
    void btnCancFotoClick();
    void btnZoomFotoClick();

protected:
    void FormShow() override;

private:
    void FormCreate();
    void bindFields();
    void bindButtons();
    void bindHints();
    void bindPhotoButtons();
    void subNuovoRecord();
    void subApriFoto();
    bool subSalvaFoto();
    // Shows the photo in the box when it decodes whole; false, and nothing changed, when
    // it does not.
    bool showPhoto(const Photo &candidate);
    void txtStipendioExit();
    QString posizione() const;
    // Reads record n of the archive and shows it.
    void showArchiveRecord(int number);
    void archiveFailure();
    void navigate(RecordNavigation::Step step);

    std::unique_ptr<Ui::TfrmAnagrafica> ui;
    Photo shownPhoto;
    // The photo shown is not what the record's photo file holds: the user put another
    // picture in its place, or the record is new and gets its number when saved. Otherwise
    // saving leaves the file byte for byte as it is (its quality, its EXIF data), and a
    // file that could not be read is not overwritten by the default picture shown for it.
    bool photoReplaced = true;
    // The shared dialogs write into this form while it lives.
    std::vector<TargetRegistration> targets;
};

extern TfrmAnagrafica *frmAnagrafica;
