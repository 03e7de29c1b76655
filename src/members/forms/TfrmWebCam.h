#pragma once

#include "common/forms/FormBase.h"

#include <QImage>
#include <QMutex>
#include <memory>

namespace Ui {
class TfrmWebCam;
}
class CameraSource;
class QLabel;

// Takes a member's photo with the webcam: the live image on the left, the frame captured
// from it on the right, which can be saved to disk or imported into the member form.
class TfrmWebCam : public TarvelloDialog {
    Q_OBJECT
public:
    explicit TfrmWebCam(QWidget *owner);
    ~TfrmWebCam() override;

    // The pictures at their own resolution: the live image and the captured frame.
    QImage cameraImage() const { return livePicture; }
    QImage targetImage() const { return capturedPicture; }

    void btnAccendiClick();
    void btnSpegniClick();
    void btnCatturaClick();
    void btnSalvaFotogrammaClick();
    void btnImportaFotoClick();

    // The camera's frame event: runs on the camera's thread and only hands the frame over.
    void camCameraSampleBufferReady(const QImage &frame);

    // Every way of closing the dialog ends here; the camera goes off with it.
    void done(int result) override;

private:
    // On the user-interface thread: the latest frame becomes the live image.
    void Camera();
    static void showPicture(QLabel *label, const QImage &picture);

    std::unique_ptr<Ui::TfrmWebCam> ui;
    std::unique_ptr<CameraSource> camCamera;
    QImage livePicture;
    QImage capturedPicture;

    // The hand-over between the camera's thread and the user-interface thread: the newest
    // frame waits here, and at most one call to Camera is queued at a time.
    QMutex frameLock;
    QImage latestFrame;
    bool framePending = false;
};
