/*
 * Makes test pictures and picture files: plain and grainy images, pixel comparisons, encodings
 * through QImageWriter into memory, and hand-built BMP, GIF and JPEG-with-EXIF bytes. cutAt and
 * zeroed damage a file the way an interrupted copy or a failing card does. The BMP and GIF
 * builders join little-endian fields from littleEndian in file order, so each field's width and
 * place must match the format. segment and scanHeaderEndingInZeros find a JPEG marker and
 * overwrite bytes counted from its length field.
 */
#include "support/Photos.h"

#include <QBuffer>
#include <QImageWriter>

#include <algorithm>

QImage filled(int width, int height, const QColor &colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

bool samePicture(const QImage &a, const QImage &b) {
    return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

bool near(QRgb pixel, const QColor &colour) {
    // Each channel may differ by up to 39.
    return qAbs(qRed(pixel) - colour.red()) < 40 && qAbs(qGreen(pixel) - colour.green()) < 40 &&
           qAbs(qBlue(pixel) - colour.blue()) < 40;
}

double meanDifference(const QImage &a, const QImage &b) {
    if (a.size() != b.size())
        return 255;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double total = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            total +=
                qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    // The divisor counts three channels per pixel: two 2 x 1 pictures differing by 30 in one
    // channel of one pixel give 30 / 6 = 5.
    return total / (3.0 * x.width() * x.height());
}

QByteArray fileOf(const QImage &picture, const char *format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format).write(picture);
    return bytes;
}

QByteArray jpegOf(const QImage &picture, int quality, bool progressive) {
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    writer.write(picture);
    return jpeg;
}

QImage detailed(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    quint32 seed = 12345;
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            // The fixed seed gives the same grain on every run; its top byte mod 48 gives 0 to 47,
            // added to a gradient across x and y.
            const int grain = int(seed >> 24) % 48;
            line[x] = qRgb((x * 255 / width + grain) % 256, (y * 255 / height + grain) % 256,
                           grain * 5 % 256);
        }
    }
    return picture;
}

QByteArray cutAt(const QByteArray &file, double fraction) {
    // The count is truncated: half of 1001 bytes keeps 500.
    return file.left(qsizetype(double(file.size()) * fraction));
}

QByteArray zeroed(QByteArray file, qsizetype at, qsizetype length) {
    // Precondition: at + length must not pass the file's end; no bound is checked.
    std::fill(file.begin() + at, file.begin() + at + length, '\0');
    return file;
}

qsizetype segment(const QByteArray &jpeg, char code) {
    const qsizetype at = jpeg.indexOf(QByteArray("\xFF", 1) + code);
    // The marker must be present and past the first byte; the first match is returned.
    Q_ASSERT(at > 0);
    return at;
}

QByteArray scanHeaderEndingInZeros(const QByteArray &jpeg) {
    const qsizetype scan = segment(jpeg, '\xDA');
    const qsizetype length = uchar(jpeg[scan + 2]) << 8 | uchar(jpeg[scan + 3]);
    // The length field counts itself but not the marker, so the header ends at scan + 2 + length -
    // 1; with length 12 the zeros go at scan + 11 to scan + 13.
    return zeroed(jpeg, scan + 2 + length - 3, 3);
}

namespace {

// value in bytes little end first, as BMP and GIF files hold numbers.
QByteArray littleEndian(quint32 value, int bytes) {
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out += char(value >> (8 * i));
    return out;
}

} // namespace

QByteArray runLengthBitmap() {
    const auto le32 = [](quint32 v) { return littleEndian(v, 4); };
    const auto le16 = [](quint32 v) { return littleEndian(v, 2); };
    const QByteArray palette = QByteArray("\x00\x00\xFF\x00\xFF\x00\x00\x00", 8);
    const QByteArray rows = QByteArray("\x04\x01\x00\x00\x04\x00\x00\x01", 8);
    // With the 8-byte palette, start is 62, the bytes before the rows, and the first field is 70,
    // the whole file's length.
    const quint32 start = 14 + 40 + quint32(palette.size());
    return QByteArray("BM") + le32(start + quint32(rows.size())) + le32(0) + le32(start) +
           le32(40) + le32(4) + le32(2) + le16(1) + le16(8) + le32(1) + le32(quint32(rows.size())) +
           le32(2835) + le32(2835) + le32(2) + le32(0) + palette + rows;
}

QByteArray bitmapPastItsPalette() {
    const auto le32 = [](quint32 v) { return littleEndian(v, 4); };
    const auto le16 = [](quint32 v) { return littleEndian(v, 2); };
    const int width = 32, height = 16;
    const QByteArray palette = QByteArray("\x00\x00\xFF\x00\xFF\x00\x00\x00", 8);
    // Stored from the bottom row up: runs of one pixel each, a row's end code after each row.
    QByteArray rows;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Stored rows 0 to 7 take 2 + (y * 32 + x) % 254, so y 0, x 0 gives 2 and y 7, x 29
            // gives 255; the other rows take 0 on the left half and 1 on the right.
            const int index = y < height / 2 ? 2 + (y * width + x) % 254 : x < width / 2 ? 0 : 1;
            rows += char(1);
            rows += char(index);
        }
        rows += QByteArray("\x00\x00", 2);
    }
    rows += QByteArray("\x00\x01", 2);
    const quint32 start = 14 + 40 + quint32(palette.size());
    return QByteArray("BM") + le32(start + quint32(rows.size())) + le32(0) + le32(start) +
           le32(40) + le32(width) + le32(height) + le16(1) + le16(8) + le32(1) +
           le32(quint32(rows.size())) + le32(2835) + le32(2835) + le32(2) + le32(0) + palette +
           rows;
}

QByteArray topDownBitmap(const QImage &picture) {
    const QByteArray bottomUp = fileOf(picture, "bmp");
    const auto number = [&](int at) {
        quint32 value = 0;
        for (int i = 3; i >= 0; --i)
            value = value << 8 | uchar(bottomUp[at + i]);
        return value;
    };
    const qsizetype start = number(10);
    // The row size below assumes 24 bits a pixel, which this assertion holds.
    Q_ASSERT(number(28) % 65536 == 24);
    // Rows are padded to four bytes: width 5 gives 15 bytes, stored as 16.
    const qsizetype row = (picture.width() * 3 + 3) / 4 * 4;
    QByteArray file = bottomUp.left(start);
    // Copying the stored rows from last to first turns the bottom-up order into top-down, and the
    // height at 22 is then negated to say so.
    for (int y = picture.height() - 1; y >= 0; --y)
        file += bottomUp.mid(start + y * row, row);
    file.replace(22, 4, littleEndian(quint32(-picture.height()), 4));
    return file;
}

QByteArray gifOf(int width, int height, QSize screen, QPoint at) {
    const auto le16 = [](int v) { return littleEndian(quint32(v), 2); };
    // The default, invalid screen makes the screen the picture's own size.
    if (!screen.isValid())
        screen = QSize(width, height);
    QByteArray palette(128 * 3, '\0');
    palette[0] = char(255);
    palette[5] = char(255);
    QByteArray codes;
    for (int i = 0; i < width * height; ++i) {
        if (i % 100 == 0)
            codes += char(128);
        codes += char(i % width < width / 2 ? 0 : 1);
    }
    codes += char(129);
    QByteArray data;
    // A 10 x 20 picture gives 200 pixel codes, 2 clear codes and the end code, 203 bytes, sent as
    // one block after its length byte; 300 bytes would split into blocks of 255 and 45.
    for (qsizetype at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        data += char(block.size()) + block;
    }
    return QByteArray("GIF89a") + le16(screen.width()) + le16(screen.height()) +
           QByteArray("\x86\x00\x00", 3) + palette + QByteArray("\x2C", 1) + le16(at.x()) +
           le16(at.y()) + le16(width) + le16(height) + QByteArray("\x00\x07", 2) + data +
           QByteArray("\x00\x3B", 2);
}

QByteArray withExif(const QByteArray &jpeg, char orientation, bool littleEndian) {
    const QByteArray tiff =
        littleEndian ? QByteArray("II\x2A\x00\x08\x00\x00\x00", 8) + QByteArray("\x01\x00", 2) +
                           QByteArray("\x12\x01\x03\x00\x01\x00\x00\x00", 8) + orientation +
                           QByteArray("\x00\x00\x00", 3) + QByteArray("\x00\x00\x00\x00", 4)
                     : QByteArray("MM\x00\x2A\x00\x00\x00\x08", 8) + QByteArray("\x00\x01", 2) +
                           QByteArray("\x01\x12\x00\x03\x00\x00\x00\x01\x00", 9) + orientation +
                           QByteArray("\x00\x00", 2) + QByteArray("\x00\x00\x00\x00", 4);
    const QByteArray payload = QByteArray("Exif\x00\x00", 6) + tiff;
    // The segment length counts its own two bytes: both TIFF layouts are 26 bytes, so the payload
    // is 32 and the length 34.
    const int length = payload.size() + 2;
    QByteArray app1("\xFF\xE1", 2);
    app1.append(char(length >> 8)).append(char(length & 0xFF)).append(payload);
    // The block goes right after the first two bytes, the start marker.
    return jpeg.left(2) + app1 + jpeg.mid(2);
}
