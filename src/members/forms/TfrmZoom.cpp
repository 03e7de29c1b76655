/*
 * Shows a member's photo maximised on a gradient background. setPhoto keeps the photo and shows it
 * fitted to the picture label. A click on either the photo or the panel around it closes the
 * window.
 */
#include "members/forms/TfrmZoom.h"
#include "ui_TfrmZoom.h"

#include "common/FormatSettings.h"
#include "common/forms/WindowStyle.h"

#include <QPixmap>

TfrmZoom::TfrmZoom(QWidget *owner) : TarvelloDialog(owner), ui(std::make_unique<Ui::TfrmZoom>()) {
    ui->setupUi(this);
    WindowStyle::makeMaximized(this);
    WindowStyle::setVerticalGradient(this, QColor(0xBF, 0xD8, 0xEF), Qt::white);
    WindowStyle::centrePanel(this, ui->panContainer);
    connect(ui->imgFoto, &ClickableLabel::clicked, this, &TfrmZoom::imgFotoClick);
    connect(ui->panContainer, &ClickableLabel::clicked, this, &TfrmZoom::panContainerClick);
    FormCreate();
}

TfrmZoom::~TfrmZoom() = default;

void TfrmZoom::FormCreate() {
    FormatSettings::applyProgramFormats();
}

void TfrmZoom::setPhoto(const Photo &photo) {
    shownPhoto = photo;
    // The fit uses the label's size at the time of the call; shownPhoto keeps the whole photo for
    // photo().
    ui->imgFoto->setPixmap(QPixmap::fromImage(photo.fitted(ui->imgFoto->size())));
}

void TfrmZoom::imgFotoClick() {
    close();
}

void TfrmZoom::panContainerClick() {
    close();
}
