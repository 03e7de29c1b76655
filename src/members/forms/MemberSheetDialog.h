#pragma once

#include "common/forms/FormBase.h"
#include "members/MemberSheet.h"
#include "members/Photo.h"

class QLabel;
class QPushButton;
class QRadioButton;

// What the print and preview twins of the member record sheet share: the choice between
// the sheet with photo ("con") and the sheet without ("senza"), the member's photo handed
// in by the member form, and the sheet of what the member form shows, printed or previewed.
class MemberSheetDialog : public TarvelloDialog {
    Q_OBJECT
public:
    // The picture imgLogo: the photo that the sheet with photo prints, decoded at the
    // size it is printed at when the sheet is made.
    void setLogo(const Photo &photo);
    const Photo &logo() const { return logoPhoto; }

    void optUnoClick();
    void optDueClick();
    void btnStampaClick();
    void btnAnnullaClick();

protected:
    enum class Output { Print, Preview };

    struct Controls {
        QRadioButton *optUno;
        QRadioButton *optDue;
        QLabel *lblMemory;
        QLabel *imgLogo;
        QLabel *imgBianco;
        QLabel *imgLogo01;
        QLabel *imgLogo02;
        QPushButton *btnAnnulla;
        QPushButton *btnStampa;
    };
    // The twins' designs name their controls alike.
    template <class Design> static Controls controlsOf(Design &ui) {
        return {ui.optUno,    ui.optDue,    ui.lblMemory,  ui.imgLogo,  ui.imgBianco,
                ui.imgLogo01, ui.imgLogo02, ui.btnAnnulla, ui.btnStampa};
    }

    MemberSheetDialog(QWidget *owner, Output output);
    // The create handler, once the twin's design is set up; printerPicture is imgLogo02's.
    void FormCreate(const Controls &controls, const QString &printerPicture);

    void FormShow() override;

private:
    Output output;
    Controls c{};
    Photo logoPhoto;
};
