#include "members/Photo.h"

#include "members/JpegDecoder.h"
#include "members/PhotoFile.h"

#include <QBuffer>
#include <QImageIOHandler>
#include <QImageReader>
#include <QTransform>

namespace {

// The formats that photos come in, from phones, cameras, scanners and the web. Each either
// refuses a file cut short or damaged itself or is checked here (JPEG, BMP, GIF).
bool photoFormat(const QByteArray &format) {
    static const QByteArrayList formats{"jpeg", "png", "bmp", "gif", "webp", "tiff"};
    return formats.contains(format);
}

quint32 le16(const QByteArray &b, qsizetype at) {
    return quint32(uchar(b[at])) | quint32(uchar(b[at + 1])) << 8;
}

quint32 le32(const QByteArray &b, qsizetype at) {
    return le16(b, at) | le16(b, at + 2) << 16;
}

// Qt's BMP reader fills what a file cut short lacks with black. The rows of an uncompressed
// picture must all be in the file; a run-length encoded one must reach its end code. Only the
// padding after the last row's pixels may be missing, as some writers leave it: it is put
// back, since Qt's reader reads each row with its padding and would drop the last one.
bool completeBitmap(QByteArray &b) {
    if (b.size() < 30)
        return false;
    const qint64 start = le32(b, 10);
    const quint32 header = le32(b, 14);
    qint64 width = 0, height = 0;
    quint32 bits = 0, compression = 0;
    if (header == 12) {
        width = le16(b, 18);
        height = le16(b, 20);
        bits = le16(b, 24);
    } else if (header >= 40 && b.size() >= 34) {
        width = qAbs(qint64(qint32(le32(b, 18))));
        height = qAbs(qint64(qint32(le32(b, 22))));
        bits = le16(b, 28);
        compression = le32(b, 30);
    } else {
        return false;
    }
    // Beyond what any photo has; also keeps the sums below from overflowing.
    if (width > (1 << 24) || height > (1 << 24) || bits > 64)
        return false;
    enum : quint32 { Plain = 0, Rle8 = 1, Rle4 = 2, BitFields = 3, AlphaBitFields = 6 };
    if (compression == Plain || compression == BitFields || compression == AlphaBitFields) {
        const qint64 row = (width * bits + 31) / 32 * 4;
        const qint64 end = start + row * height;
        const qint64 lastPixels = (width * bits + 7) / 8;
        if (height == 0 || end - row + lastPixels > b.size())
            return end <= b.size();
        if (end > b.size())
            b.append(QByteArray(qsizetype(end - b.size()), '\0'));
        return true;
    }
    if (compression == Rle8 || compression == Rle4) {
        qint64 at = start;
        while (at + 1 < b.size()) {
            const uchar count = uchar(b[at]);
            const uchar code = uchar(b[at + 1]);
            at += 2;
            if (count > 0)
                continue;
            if (code == 1)
                return true;
            if (code == 2)
                at += 2;
            else if (code > 2) {
                const qint64 bytes = compression == Rle8 ? code : (code + 1) / 2;
                at += (bytes + 1) / 2 * 2;
            }
        }
        return false;
    }
    // Other compressions Qt refuses anyway.
    return true;
}

// Skips a chain of GIF data sub-blocks from at; false when the file ends before its end.
bool skipSubBlocks(const QByteArray &b, qsizetype &at) {
    while (at < b.size()) {
        const int length = uchar(b[at]);
        at += 1 + length;
        if (length == 0)
            return at <= b.size();
    }
    return false;
}

// Qt's GIF reader shows as much of the first picture as the file holds. Its data, the only
// picture read, must be whole.
bool gifWhole(const QByteArray &b) {
    if (b.size() < 13)
        return false;
    qsizetype at = 13;
    const uchar screen = uchar(b[10]);
    if (screen & 0x80)
        at += 3 * (qsizetype(1) << ((screen & 7) + 1));
    while (at < b.size()) {
        const uchar introducer = uchar(b[at]);
        if (introducer == 0x21) {
            at += 2;
            if (!skipSubBlocks(b, at))
                return false;
        } else if (introducer == 0x2C) {
            at += 10;
            if (at > b.size())
                return false;
            const uchar image = uchar(b[at - 1]);
            if (image & 0x80)
                at += 3 * (qsizetype(1) << ((image & 7) + 1));
            // The LZW code size, then the picture's data.
            at += 1;
            return skipSubBlocks(b, at);
        } else {
            return false;
        }
    }
    return false;
}

// QImageReader's allocation limit holds for the whole program: raised for one read, then
// put back. Its own 128 MB refuse any photo above 33 million pixels as if it were none.
class RaisedAllocationLimit {
public:
    RaisedAllocationLimit() : previous(QImageReader::allocationLimit()) {
        // 0 is no limit at all.
        if (previous != 0)
            QImageReader::setAllocationLimit(qMax(previous, int(PhotoFile::MostBytes >> 20)));
    }
    ~RaisedAllocationLimit() { QImageReader::setAllocationLimit(previous); }
    RaisedAllocationLimit(const RaisedAllocationLimit &) = delete;
    RaisedAllocationLimit &operator=(const RaisedAllocationLimit &) = delete;

private:
    int previous;
};

// The picture of a file in a format other than JPEG, as Qt's reader reads it, not turned.
QImage readByQt(const QByteArray &encoded, const QByteArray &format) {
    QByteArray bytes = encoded;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // Turned by the caller, as a JPEG is.
    reader.setAutoTransform(false);
    const RaisedAllocationLimit limit;
    return reader.read();
}

// What an EXIF orientation (1 to 8) asks, as Qt's readers tell it.
int transformationOf(int orientation) {
    using Handler = QImageIOHandler;
    static const Handler::Transformations transformations[] = {
        Handler::TransformationNone,
        Handler::TransformationMirror,
        Handler::TransformationRotate180,
        Handler::TransformationFlip,
        Handler::TransformationFlipAndRotate90,
        Handler::TransformationRotate90,
        Handler::TransformationMirrorAndRotate90,
        Handler::TransformationRotate270};
    return int(transformations[qBound(1, orientation, 8) - 1]);
}

// The picture turned as its EXIF orientation says, as QImageReader's automatic transform
// does: mirrored first, then turned.
QImage upright(QImage picture, int transformation) {
    if (transformation == QImageIOHandler::TransformationRotate270)
        return picture.transformed(QTransform().rotate(270));
    const bool mirror = transformation & QImageIOHandler::TransformationMirror;
    const bool flip = transformation & QImageIOHandler::TransformationFlip;
    if (mirror || flip)
        picture = std::move(picture).mirrored(mirror, flip);
    if (transformation & QImageIOHandler::TransformationRotate90)
        picture = picture.transformed(QTransform().rotate(90));
    return picture;
}

} // namespace

Photo::Photo(const QImage &picture) : inMemory(picture), uprightSize(picture.size()) {}

Photo Photo::fromFile(const QString &path) {
    QByteArray bytes;
    if (!PhotoFile::readBytes(path, bytes))
        return {};
    return fromBytes(bytes);
}

Photo Photo::fromBytes(const QByteArray &bytes) {
    if (!PhotoFile::startsAsPhoto(bytes))
        return {};
    Photo photo;
    photo.encoded = bytes;
    if (JpegDecoder::isJpeg(bytes)) {
        int orientation = 1;
        photo.format = "jpeg";
        photo.storedSize = JpegDecoder::storedSize(bytes, &orientation);
        photo.transformation = transformationOf(orientation);
    } else {
        QBuffer buffer(&photo.encoded);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        photo.format = reader.format();
        if (!photoFormat(photo.format))
            return {};
        // A BMP stored from the top has a negative height in its header, and here.
        const QSize size = reader.size();
        photo.storedSize = QSize(size.width(), qAbs(size.height()));
        photo.transformation = int(reader.transformation());
    }
    if (photo.storedSize.isEmpty() ||
        qint64(photo.storedSize.width()) * photo.storedSize.height() * 4 > PhotoFile::MostBytes)
        return {};
    if ((photo.format == "bmp" && !completeBitmap(photo.encoded)) ||
        (photo.format == "gif" && !gifWhole(photo.encoded)))
        return {};
    // For a screen much larger than its first picture, Qt's GIF reader reports the picture's
    // extent and still reads the whole screen with the picture on it: what is read is what
    // is shown and saved, so that is measured.
    if (photo.format == "gif") {
        photo.storedSize = readByQt(photo.encoded, photo.format).size();
        if (photo.storedSize.isEmpty())
            return {};
    }
    photo.uprightSize = photo.transformation & QImageIOHandler::TransformationRotate90
                            ? photo.storedSize.transposed()
                            : photo.storedSize;
    return photo;
}

QImage Photo::fitted(const QSize &box) const {
    if (isNull() || box.isEmpty())
        return {};
    return decoded(uprightSize.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
}

QImage Photo::atMost(const QSize &box) const {
    if (isNull() || box.isEmpty())
        return {};
    const QSize target = uprightSize.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    return target.width() >= uprightSize.width() ? whole() : decoded(target);
}

QImage Photo::whole() const {
    return decoded(QSize());
}

QImage Photo::decoded(const QSize &target) const {
    if (isNull())
        return {};
    if (!inMemory.isNull())
        return target.isValid() && target != inMemory.size()
                   ? inMemory.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                   : inMemory;
    QImage picture;
    if (format == "jpeg") {
        // The smallest scale that the decoder can give at least as large as needed.
        const bool turned = transformation & QImageIOHandler::TransformationRotate90;
        const QSize stored = turned ? target.transposed() : target;
        picture = JpegDecoder::decode(
            encoded, target.isValid() ? JpegDecoder::eighthsFor(storedSize, stored) : 8);
    } else {
        picture = readByQt(encoded, format);
        // A damaged file can hold colour numbers past its palette: Qt's scaling would read
        // beyond the palette for them, its conversion gives them black. A grey palette
        // makes a grey picture, written grey.
        if (picture.colorCount() > 0) {
            const bool grey = !picture.hasAlphaChannel() && picture.allGray();
            picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32
                                                        : QImage::Format_RGB32);
            if (grey)
                picture.convertTo(QImage::Format_Grayscale8);
        }
        PhotoFile::layOnWhite(picture);
    }
    if (picture.isNull())
        return {};
    picture = upright(std::move(picture), transformation);
    if (target.isValid() && picture.size() != target)
        picture = picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return picture;
}
