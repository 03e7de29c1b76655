// Photo files decoded at the size each use needs: turned upright as Qt's own reader turns
// them, whole or scaled; the scale that the JPEG decoder is asked for; CMYK JPEGs shown as
// Qt shows them.
#include "support/Photos.h"

#include "members/JpegDecoder.h"
#include "members/Photo.h"

#include <QBuffer>
#include <QImageReader>
#include <QTest>

#include <cstdio>

#include <jpeglib.h>

namespace {

// Four quarters of four colours: every turn and mirror puts them elsewhere.
QImage quarters(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    const QRgb colours[] = {qRgb(220, 0, 0), qRgb(0, 180, 0), qRgb(0, 0, 220), qRgb(230, 230, 0)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, colours[(y * 2 / height) * 2 + x * 2 / width]);
    return picture;
}

// The picture as Qt's reader gives it, turned upright by its EXIF orientation.
QImage readByQt(const QByteArray &file) {
    QByteArray bytes = file;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

// A CMYK JPEG as print programs write it (with Adobe's marker, the values stored inverted):
// the quarters' colours in the four inks.
QByteArray cmykJpeg(int width, int height) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    const QImage rgb = quarters(width, height);
    std::vector<unsigned char> line(size_t(width) * 4);
    while (info.next_scanline < info.image_height) {
        for (int x = 0; x < width; ++x) {
            const QRgb p = rgb.pixel(x, int(info.next_scanline));
            // Inverted CMYK with no black: the ink's complement is the colour itself.
            line[size_t(x) * 4 + 0] = uchar(qRed(p));
            line[size_t(x) * 4 + 1] = uchar(qGreen(p));
            line[size_t(x) * 4 + 2] = uchar(qBlue(p));
            line[size_t(x) * 4 + 3] = 255;
        }
        JSAMPROW row = line.data();
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    const QByteArray jpeg(reinterpret_cast<const char *>(out), qsizetype(size));
    std::free(out);
    return jpeg;
}

} // namespace

class TestPhotoDecoding : public QObject {
    Q_OBJECT

private slots:
    void turnedAsQtTurnsIt_data();
    void turnedAsQtTurnsIt();
    void scaleAskedOfTheDecoder_data();
    void scaleAskedOfTheDecoder();
    void decodedAtEachScale();
    void cmykAsQtShowsIt();
};

void TestPhotoDecoding::turnedAsQtTurnsIt_data() {
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("littleEndian");
    QTest::addColumn<bool>("grey");
    for (int orientation = 1; orientation <= 8; ++orientation) {
        for (const bool littleEndian : {false, true})
            QTest::addRow("EXIF orientation %d, %s", orientation,
                          littleEndian ? "little-endian" : "big-endian")
                << orientation << littleEndian << false;
        // Decoded grey, and turned as such.
        QTest::addRow("EXIF orientation %d, grey", orientation) << orientation << false << true;
    }
}

// Whole, fitted into a box (decoded at a reduced scale, then turned) and at most a size: the
// same picture as Qt's reader gives, whatever the EXIF orientation.
void TestPhotoDecoding::turnedAsQtTurnsIt() {
    QFETCH(int, orientation);
    QFETCH(bool, littleEndian);
    QFETCH(bool, grey);
    const QImage stored =
        grey ? quarters(80, 40).convertToFormat(QImage::Format_Grayscale8) : quarters(80, 40);
    const QByteArray file = withExif(jpegOf(stored), char(orientation), littleEndian);
    const QImage expected = readByQt(file);
    // The EXIF block is read: turned a quarter for 5 to 8, and the quarter that comes to the
    // top left is the one the orientation names.
    QCOMPARE(expected.size(), orientation >= 5 ? QSize(40, 80) : QSize(80, 40));
    const QPoint quarter[] = {{1, 1}, {78, 1}, {78, 38}, {1, 38},
                              {1, 1}, {1, 38}, {78, 38}, {78, 1}};
    QVERIFY(near(expected.pixel(1, 1), QColor(stored.pixel(quarter[orientation - 1]))));
    const Photo photo = Photo::fromBytes(file);
    QCOMPARE(photo.size(), expected.size());
    QVERIFY(meanDifference(photo.whole(), expected) < 1);
    const QSize box(20, 20);
    const QSize fittedSize = expected.size().scaled(box, Qt::KeepAspectRatio);
    const QImage small =
        expected.scaled(fittedSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (const QImage &fitted : {photo.fitted(box), photo.atMost(box)}) {
        QCOMPARE(fitted.size(), fittedSize);
        QVERIFY(meanDifference(fitted, small) < 12);
        // Each quarter's colour where Qt has it.
        for (const QPoint at :
             {QPoint(1, 1), QPoint(fittedSize.width() - 2, 1), QPoint(1, fittedSize.height() - 2),
              QPoint(fittedSize.width() - 2, fittedSize.height() - 2)})
            QVERIFY(near(fitted.pixel(at), QColor(small.pixel(at))));
    }
    // Never enlarged by atMost; enlarged to fill the box by fitted.
    QCOMPARE(photo.atMost(QSize(400, 400)).size(), expected.size());
    QCOMPARE(photo.fitted(QSize(400, 400)).size(),
             expected.size().scaled(400, 400, Qt::KeepAspectRatio));
}

void TestPhotoDecoding::scaleAskedOfTheDecoder_data() {
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<int>("eighths");
    // A 12-megapixel photo: the form's box, the zoom, the sheet at 600 dpi, whole.
    QTest::newRow("box") << QSize(4000, 3000) << QSize(366, 274) << 1;
    QTest::newRow("zoom") << QSize(4000, 3000) << QSize(892, 669) << 2;
    QTest::newRow("sheet") << QSize(4000, 3000) << QSize(2488, 1866) << 5;
    QTest::newRow("whole") << QSize(4000, 3000) << QSize(4000, 3000) << 8;
    QTest::newRow("enlarged") << QSize(100, 75) << QSize(366, 274) << 8;
    // libjpeg rounds up: 10 pixels at 1/8 are 2.
    QTest::newRow("rounded up") << QSize(10, 10) << QSize(2, 2) << 1;
    QTest::newRow("one short") << QSize(4000, 3000) << QSize(501, 300) << 2;
}

void TestPhotoDecoding::scaleAskedOfTheDecoder() {
    QFETCH(QSize, stored);
    QFETCH(QSize, target);
    QFETCH(int, eighths);
    QCOMPARE(JpegDecoder::eighthsFor(stored, target), eighths);
}

// The decoder gives each scale at the size libjpeg makes it, and the same picture.
void TestPhotoDecoding::decodedAtEachScale() {
    const QImage picture = quarters(100, 60);
    const QByteArray jpeg = jpegOf(picture);
    QCOMPARE(JpegDecoder::storedSize(jpeg), picture.size());
    for (int eighths = 1; eighths <= 8; ++eighths) {
        const QImage decoded = JpegDecoder::decode(jpeg, eighths);
        const QSize size((100 * eighths + 7) / 8, (60 * eighths + 7) / 8);
        QCOMPARE(decoded.size(), size);
        QVERIFY(near(decoded.pixel(size.width() / 4, size.height() / 4), QColor(220, 0, 0)));
        QVERIFY(
            near(decoded.pixel(size.width() * 3 / 4, size.height() * 3 / 4), QColor(230, 230, 0)));
    }
    QVERIFY(JpegDecoder::decode(fileOf(picture, "png")).isNull());
    QVERIFY(!JpegDecoder::storedSize(fileOf(picture, "png")).isValid());
}

void TestPhotoDecoding::cmykAsQtShowsIt() {
    const QByteArray file = cmykJpeg(80, 40);
    const QImage expected = readByQt(file);
    QCOMPARE(expected.size(), QSize(80, 40));
    QVERIFY(near(expected.pixel(10, 10), QColor(220, 0, 0)));
    const Photo photo = Photo::fromBytes(file);
    QVERIFY(meanDifference(photo.whole(), expected) < 1);
    QVERIFY(meanDifference(
                photo.fitted(QSize(40, 20)),
                expected.scaled(40, 20, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)) < 12);
}

QTEST_MAIN(TestPhotoDecoding)
#include "tst_photodecoding.moc"
