#include "members/forms/CameraSource.h"

#include "members/forms/CameraModule.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {

QString &moduleOverride() {
    static QString file;
    return file;
}

// The system's default camera, from the camera module. Neither the module nor anything of
// the camera is loaded before the first switch-on, so a window that never switches it on
// never touches the multimedia back end.
class SystemCamera final : public CameraSource {
protected:
    void switchOn() override {
        if (!device)
            device = CameraModule::makeDevice([this](const QImage &frame) { deliver(frame); });
        if (device)
            device->switchOn();
    }

    void switchOff() override {
        if (device)
            device->switchOff();
    }

private:
    std::unique_ptr<CameraDevice> device;
};

CameraSource::Factory &factory() {
    static CameraSource::Factory f;
    return f;
}

} // namespace

namespace CameraModule {

QString file() {
    if (!moduleOverride().isEmpty())
        return moduleOverride();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/tarvello_camera");
}

void setFile(const QString &file) {
    moduleOverride() = file;
}

std::unique_ptr<CameraDevice> makeDevice(const CameraDeliver &deliver) {
    // Once loaded, the module stays for the rest of the run: a QLibrary going out of scope
    // does not unload it.
    QLibrary module(file());
    module.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    auto *make = reinterpret_cast<MakeCameraDevice *>(module.resolve(TARVELLO_CAMERA_ENTRY));
    return std::unique_ptr<CameraDevice>(make ? make(deliver) : nullptr);
}

} // namespace CameraModule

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
