/*
 * Runs the webcam dialog. The buttons start and stop a CameraSource, whose frames arrive on the
 * camera's thread. Each frame is handed to the user-interface thread through a mutex-guarded slot
 * that holds only the newest one. There Camera makes it the live picture. Capture copies the live
 * picture into capturedPicture, which can be written to a file or given to the member form.
 * Closing goes through done, which stops the camera, and the destructor stops it again before
 * destroying it.
 */
#include "members/forms/TfrmWebCam.h"
#include "ui_TfrmWebCam.h"

#include "common/artwork/Artwork.h"
#include "common/forms/FilePicker.h"
#include "common/forms/Pictures.h"
#include "common/forms/WindowStyle.h"
#include "members/PhotoFile.h"
#include "members/forms/CameraSource.h"
#include "members/forms/PhotoDialogs.h"
#include "members/forms/TfrmAnagrafica.h"

#include <QPixmap>

TfrmWebCam::TfrmWebCam(QWidget *owner)
    : TarvelloDialog(owner), ui(std::make_unique<Ui::TfrmWebCam>()),
      camCamera(CameraSource::create()) {
    ui->setupUi(this);
    WindowStyle::makeResizable(this, 807, 405, WindowStyle::Centre::Owner);
    WindowStyle::setVerticalGradient(this, QColor(0xBF, 0xD8, 0xEF), Qt::white);
    WindowStyle::centrePanel(this, ui->panContainer);

    Pictures::show(ui->imgBianco, QStringLiteral("webcam/imgBianco"));
    // livePicture starts as the blank image, so a capture taken before any frame arrives yields
    // the blank picture rather than a null image.
    livePicture = ui->imgBianco->pixmap().toImage();
    capturedPicture = Artwork::draw(QStringLiteral("webcam/imgTarget"));
    showPicture(ui->imgCamera, livePicture);
    showPicture(ui->imgTarget, capturedPicture);

    connect(ui->btnAccendi, &QPushButton::clicked, this, &TfrmWebCam::btnAccendiClick);
    connect(ui->btnSpegni, &QPushButton::clicked, this, &TfrmWebCam::btnSpegniClick);
    connect(ui->btnCattura, &QPushButton::clicked, this, &TfrmWebCam::btnCatturaClick);
    connect(ui->btnSalvaFotogramma, &QPushButton::clicked, this,
            &TfrmWebCam::btnSalvaFotogrammaClick);
    connect(ui->btnImportaFoto, &QPushButton::clicked, this, &TfrmWebCam::btnImportaFotoClick);
    // Direct: the frame event runs on the camera's thread, and hands over from there.
    connect(camCamera.get(), &CameraSource::frameCaptured, this,
            &TfrmWebCam::camCameraSampleBufferReady, Qt::DirectConnection);
}

TfrmWebCam::~TfrmWebCam() {
    // The camera goes first, so that no frame event can reach a half-destroyed window.
    camCamera->stop();
    camCamera.reset();
}

// Only the shown pixmap is scaled to fit the label, keeping its aspect ratio; the stored image
// stays at full size.
void TfrmWebCam::showPicture(QLabel *label, const QImage &picture) {
    label->setPixmap(QPixmap::fromImage(
        picture.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TfrmWebCam::camCameraSampleBufferReady(const QImage &frame) {
    {
        QMutexLocker lock(&frameLock);
        latestFrame = frame;
        // If a Camera call is already queued, only the frame is replaced, and that call will pick
        // up this newest one. Frames that arrive faster than the interface thread draws them are
        // therefore dropped instead of piling up events.
        if (framePending)
            return;
        framePending = true;
    }
    // Not a blocking call: the user-interface thread may itself be waiting for the camera
    // to stop, and would never run it.
    QMetaObject::invokeMethod(this, &TfrmWebCam::Camera, Qt::QueuedConnection);
}

void TfrmWebCam::Camera() {
    QImage frame;
    {
        QMutexLocker lock(&frameLock);
        // exchange empties the slot. Clearing framePending under the same lock lets the next frame
        // queue a fresh call.
        frame = std::exchange(latestFrame, QImage());
        framePending = false;
    }
    // A frame still on its way when the camera was switched off is dropped.
    if (frame.isNull() || !camCamera->isActive())
        return;
    livePicture = frame;
    showPicture(ui->imgCamera, livePicture);
}

void TfrmWebCam::btnAccendiClick() {
    camCamera->start();
}

void TfrmWebCam::btnSpegniClick() {
    camCamera->stop();
}

void TfrmWebCam::btnCatturaClick() {
    capturedPicture = livePicture;
    showPicture(ui->imgTarget, capturedPicture);
}

void TfrmWebCam::btnSalvaFotogrammaClick() {
    const QString path = PhotoDialogs::askSavePath(this);
    if (path.isEmpty())
        return;
    if (!PhotoFile::write(path, capturedPicture)) {
        // After a failed write, the captured frame is replaced by the blank picture and shown that
        // way.
        capturedPicture = ui->imgBianco->pixmap().toImage();
        showPicture(ui->imgTarget, capturedPicture);
    }
}

void TfrmWebCam::btnImportaFotoClick() {
    // The camera stops before the hand-over. With no frmAnagrafica the photo simply goes nowhere,
    // and the dialog still closes.
    camCamera->stop();
    if (frmAnagrafica)
        frmAnagrafica->setPhoto(capturedPicture);
    close();
}

void TfrmWebCam::done(int result) {
    // Stopping before the base's done means a Camera call still queued finds the camera inactive
    // and drops its frame.
    camCamera->stop();
    TarvelloDialog::done(result);
}
