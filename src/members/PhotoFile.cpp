#include "members/PhotoFile.h"

#include "common/SafeWrite.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

namespace PhotoFile {

QImage read(const QString &path) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return reader.read();
}

bool write(const QString &path, const QImage &picture) {
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (picture.isNull() || format.isEmpty() ||
        !QImageWriter::supportedImageFormats().contains(format))
        return false;
    QImage image = picture;
    if ((format == "jpg" || format == "jpeg") && picture.hasAlphaChannel()) {
        // JPEG has no transparency: a see-through pixel would come out black.
        image = QImage(picture.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.drawImage(0, 0, picture);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image))
        return false;
    return SafeWrite::writeFile(path, bytes);
}

} // namespace PhotoFile
