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
    // The name itself: a link counts even where the file it points to is gone.
    const QFileInfo file(path(recordNumber));
    return file.isSymLink() || file.exists();
}

bool save(const QString &recordNumber, const QImage &picture) {
    // The ".jpg" of the path makes it a JPEG.
    return PhotoFile::write(path(recordNumber), picture);
}

} // namespace FotoSocio
