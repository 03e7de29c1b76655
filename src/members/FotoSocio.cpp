#include "members/FotoSocio.h"

#include "common/ProgramFolder.h"
#include "members/PhotoFile.h"

#include <QFileInfo>

namespace FotoSocio {

QString path(const QString &recordNumber) {
    return ProgramFolder::file(recordNumber + QStringLiteral(".jpg"));
}

Photo load(const QString &recordNumber) {
    return Photo::fromFile(path(recordNumber));
}

bool exists(const QString &recordNumber) {
    return QFileInfo::exists(path(recordNumber));
}

bool save(const QString &recordNumber, const QImage &picture) {
    // The ".jpg" of the path makes it a JPEG.
    return PhotoFile::write(path(recordNumber), picture);
}

} // namespace FotoSocio
