#include "members/PhotoFile.h"

#include "common/SafeWrite.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

namespace PhotoFile {

namespace {

// Qt's reader refuses a picture that would take more than its limit read, counting at least
// 4 bytes a pixel; its own 128 MB refuse any photo above 33 million pixels as if it were
// none. 1 GiB admits 268 million: the 200-megapixel photos of today's phones (16320 x 12240,
// 800 MB) with room to spare, while a file that claims more is still refused.
constexpr int DecodedLimitMiB = 1024;

// QImageReader's limit holds for the whole program: raised for one read, then put back.
class RaisedAllocationLimit {
public:
    RaisedAllocationLimit() : previous(QImageReader::allocationLimit()) {
        // 0 is no limit at all.
        if (previous != 0)
            QImageReader::setAllocationLimit(qMax(previous, DecodedLimitMiB));
    }
    ~RaisedAllocationLimit() { QImageReader::setAllocationLimit(previous); }
    RaisedAllocationLimit(const RaisedAllocationLimit &) = delete;
    RaisedAllocationLimit &operator=(const RaisedAllocationLimit &) = delete;

private:
    int previous;
};

// JPEG has no transparency: the picture is laid on white in its own memory where it has
// that to itself, since a copy of a photo of 200 million pixels would take 800 MB more.
void layOnWhite(QImage &picture) {
    if (!picture.hasAlphaChannel())
        return;
    picture.convertTo(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            // Premultiplied: what the pixel leaves uncovered is white.
            const int white = 255 - qAlpha(line[x]);
            line[x] = qRgb(qRed(line[x]) + white, qGreen(line[x]) + white, qBlue(line[x]) + white);
        }
    }
    picture.reinterpretAsFormat(QImage::Format_RGB32);
}

} // namespace

QImage read(const QString &path) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QImage picture;
    {
        const RaisedAllocationLimit limit;
        picture = reader.read();
    }
    layOnWhite(picture);
    return picture;
}

bool write(const QString &path, const QImage &picture) {
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (picture.isNull() || format.isEmpty() ||
        !QImageWriter::supportedImageFormats().contains(format))
        return false;
    // A picture read from a file comes opaque; one made in memory with transparency (a
    // drawing, a camera frame) is laid on white in a copy.
    QImage image = picture;
    if (format == "jpg" || format == "jpeg")
        layOnWhite(image);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image))
        return false;
    return SafeWrite::writeFile(path, bytes);
}

} // namespace PhotoFile
