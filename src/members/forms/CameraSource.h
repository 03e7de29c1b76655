#pragma once

#include <QImage>
#include <QObject>

#include <atomic>
#include <functional>
#include <memory>

// The webcam behind the capture dialog. While it is switched on, every frame comes out of
// frameCaptured on the camera's own thread: the receiver hands it over to the user-interface
// thread itself. Without a camera nothing comes out, and nothing else happens.
class CameraSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void start();
    void stop();
    bool isActive() const { return active; }

    // The system's default camera, or what a test has put in its place.
    static std::unique_ptr<CameraSource> create();

    // Tests only: the camera that create() gives from now on.
    using Factory = std::function<std::unique_ptr<CameraSource>()>;
    static void setFactory(Factory factory);
    static void resetFactory();

signals:
    void frameCaptured(const QImage &frame);

protected:
    virtual void switchOn() = 0;
    virtual void switchOff() = 0;
    // Passes a frame on, from any thread, unless the camera was switched off meanwhile.
    void deliver(const QImage &frame);

private:
    std::atomic<bool> active{false};
};
