#include "members/forms/CameraSource.h"

#include <QCamera>
#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

// The system's default camera through Qt Multimedia. Nothing of it is built before the
// first switch-on finds a camera, so a window that never switches it on never touches the
// multimedia back end.
class SystemCamera final : public CameraSource {
public:
    ~SystemCamera() override {
        if (!camera)
            return;
        camera->stop();
        session->setVideoSink(nullptr);
        session->setCamera(nullptr);
    }

protected:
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
            connect(
                sink.get(), &QVideoSink::videoFrameChanged, this,
                [this](const QVideoFrame &frame) {
                    if (isActive())
                        deliver(frame.toImage());
                },
                Qt::DirectConnection);
        }
        camera->start();
    }

    void switchOff() override {
        if (camera)
            camera->stop();
    }

private:
    // Declared in this order so that the camera goes first, then its sink and session.
    std::unique_ptr<QMediaCaptureSession> session;
    std::unique_ptr<QVideoSink> sink;
    std::unique_ptr<QCamera> camera;
};

CameraSource::Factory &factory() {
    static CameraSource::Factory f;
    return f;
}

} // namespace

void CameraSource::start() {
    if (!active.exchange(true))
        switchOn();
}

void CameraSource::stop() {
    if (active.exchange(false))
        switchOff();
}

void CameraSource::deliver(const QImage &frame) {
    if (active && !frame.isNull())
        emit frameCaptured(frame);
}

std::unique_ptr<CameraSource> CameraSource::create() {
    if (factory())
        return factory()();
    return std::make_unique<SystemCamera>();
}

void CameraSource::setFactory(Factory f) {
    factory() = std::move(f);
}

void CameraSource::resetFactory() {
    factory() = nullptr;
}
