#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <memory>

// The system camera lives in a module of its own beside the executable, loaded the first
// time a camera is switched on: Qt Multimedia and the sound and video libraries under it
// then stay out of the program's start.
class CameraDevice {
public:
    virtual ~CameraDevice() = default;
    // Starts the system's default camera, if there is one; each frame goes to the deliver
    // function given at creation, on the camera's own thread, until switchOff.
    virtual void switchOn() = 0;
    virtual void switchOff() = 0;
};

using CameraDeliver = std::function<void(const QImage &frame)>;

// The module's one entry point, looked up by this name.
#define TARVELLO_CAMERA_ENTRY "makeCameraDevice"
using MakeCameraDevice = CameraDevice *(const CameraDeliver &deliver);

namespace CameraModule {

// The module's file: beside the executable.
QString file();
// Tests only: load the module from this file instead; an empty text restores the default.
void setFile(const QString &file);

// The system camera from the module, or nothing if the module cannot be loaded.
std::unique_ptr<CameraDevice> makeDevice(const CameraDeliver &deliver);

} // namespace CameraModule
