#include "common/SafeWrite.h"

#include <QSaveFile>

namespace {
bool &failWrites() {
    static bool fail = false;
    return fail;
}
} // namespace

namespace SafeWrite {

bool writeFile(const QString &path, const QByteArray &data, QString *error) {
    auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (failWrites())
        return fail(QStringLiteral("write refused"));

    QSaveFile file(path);
    // Never fall back to writing over the old file in place.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    if (file.write(data) != data.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return fail(reason);
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

void setFailWrites(bool fail) {
    failWrites() = fail;
}

} // namespace SafeWrite
