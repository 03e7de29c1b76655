#include "members/FotoSocio.h"

#include "common/ProgramFolder.h"
#include "common/SafeWrite.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

namespace FotoSocio {

QString path(const QString &recordNumber) {
    return ProgramFolder::file(recordNumber + QStringLiteral(".jpg"));
}

QImage load(const QString &recordNumber) {
    QImageReader reader(path(recordNumber));
    reader.setAutoTransform(true);
    return reader.read();
}

bool exists(const QString &recordNumber) {
    return QFileInfo::exists(path(recordNumber));
}

bool save(const QString &recordNumber, const QImage &picture) {
    if (picture.isNull())
        return false;
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // JPEG has no transparency: lay the picture on white first.
    QImage opaque(picture.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    {
        QPainter painter(&opaque);
        painter.drawImage(0, 0, picture);
    }
    QImageWriter writer(&buffer, "jpg");
    if (!writer.write(opaque))
        return false;
    return SafeWrite::writeFile(path(recordNumber), jpeg);
}

} // namespace FotoSocio
