// The camera module: the system's default camera through Qt Multimedia, built as a library
// of its own that the program loads on the first switch-on (see CameraModule.h).
#include "members/forms/CameraModule.h"

#include <QCamera>
#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

#include <atomic>

namespace {

// Nothing of the camera is built before the first switch-on finds one.
class SystemCamera final : public CameraDevice {
public:
    explicit SystemCamera(CameraDeliver deliver) : deliver(std::move(deliver)) {}

    ~SystemCamera() override {
        if (!camera)
            return;
        camera->stop();
        session->setVideoSink(nullptr);
        session->setCamera(nullptr);
    }

    void switchOn() override {
        if (!camera) {
            const QCameraDevice device = QMediaDevices::defaultVideoInput();
            if (device.isNull())
                return;
            session = std::make_unique<QMediaCaptureSession>();
            sink = std::make_unique<QVideoSink>();
            camera = std::make_unique<QCamera>(device);
            session->setCamera(camera.get());
            session->setVideoSink(sink.get());
            // The sink reports on the camera's thread: convert there, deliver from there.
            QObject::connect(
                sink.get(), &QVideoSink::videoFrameChanged, sink.get(),
                [this](const QVideoFrame &frame) {
                    if (on)
                        deliver(frame.toImage());
                },
                Qt::DirectConnection);
        }
        on = true;
        camera->start();
    }

    void switchOff() override {
        on = false;
        if (camera)
            camera->stop();
    }

private:
    CameraDeliver deliver;
    std::atomic<bool> on{false};
    // Declared in this order so that the camera goes first, then its sink and session.
    std::unique_ptr<QMediaCaptureSession> session;
    std::unique_ptr<QVideoSink> sink;
    std::unique_ptr<QCamera> camera;
};

} // namespace

extern "C" Q_DECL_EXPORT CameraDevice *makeCameraDevice(const CameraDeliver &deliver) {
    return new SystemCamera(deliver);
}
