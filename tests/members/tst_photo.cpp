// The member's photo: its file beside the archive, the photo buttons of the member form,
// the zoom window and the webcam dialog with a camera that the test feeds.
#include "support/Photos.h"
#include "support/Records.h"
#include "support/TestSupport.h"

#include "app/forms/Startup.h"
#include "app/forms/TfrmAvvio.h"
#include "common/SafeWrite.h"
#include "common/artwork/Artwork.h"
#include "common/forms/ClickableLabel.h"
#include "common/forms/FilePicker.h"
#include "common/forms/ListLinesView.h"
#include "common/forms/ReportPrinter.h"
#include "members/FotoSocio.h"
#include "members/MemberArchive.h"
#include "members/MemberRecord.h"
#include "members/PhotoFile.h"
#include "members/forms/CameraModule.h"
#include "members/forms/CameraSource.h"
#include "members/forms/MemberSheetDialog.h"
#include "members/forms/TfrmAnagrafica.h"
#include "members/forms/TfrmWebCam.h"
#include "members/forms/TfrmZoom.h"

#include <QBuffer>
#include <QCameraDevice>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QMediaDevices>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray imageFormat(const QString &path) {
    return QImageReader(path).format();
}

// A JPEG whose EXIF block says "turn 90 degrees clockwise to show" (orientation 6): the
// stored picture is 40 x 20, red on the left half and blue on the right.
QByteArray rotatedJpeg() {
    QImage stored(40, 20, QImage::Format_RGB32);
    stored.fill(Qt::blue);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            stored.setPixel(x, y, qRgb(255, 0, 0));
    return withExif(jpegOf(stored), 6);
}

// A camera's photo file: fine detail at quality 95, with its EXIF block (orientation 6, so
// the form shows it 120 x 160). Written again at Qt's default quality it would lose both.
QByteArray cameraJpeg() {
    QImage stored(160, 120, QImage::Format_RGB32);
    for (int y = 0; y < stored.height(); ++y)
        for (int x = 0; x < stored.width(); ++x)
            stored.setPixel(x, y, qRgb(x * 3 % 256, (x * y) % 256, (y * 7 + x) % 256));
    return withExif(jpegOf(stored, 95), 6);
}

// A large photo made cheaply: one bit a pixel, the left half dark red and the right half
// dark blue; read back it is a colour picture of 4 bytes a pixel.
QByteArray largeJpeg(int width, int height) {
    QImage stored(width, height, QImage::Format_Mono);
    stored.setColorTable({qRgb(160, 0, 0), qRgb(0, 0, 160)});
    for (int y = 0; y < height; ++y) {
        uchar *line = stored.scanLine(y);
        std::fill(line, line + stored.bytesPerLine(), uchar(0));
        for (int x = width / 2; x < width; ++x)
            line[x >> 3] |= uchar(0x80 >> (x & 7));
    }
    return jpegOf(stored);
}

// The camera of the tests: frames are pushed in by hand, from any thread.
class FakeCamera : public CameraSource {
public:
    void push(const QImage &frame) { deliver(frame); }
    // As the real camera does: the frame arrives on a thread of its own.
    void pushFromAnotherThread(const QImage &frame) {
        QThread *thread = QThread::create([this, frame] { push(frame); });
        thread->start();
        thread->wait();
        delete thread;
    }
    int switchedOn = 0;
    int switchedOff = 0;

protected:
    void switchOn() override { ++switchedOn; }
    void switchOff() override { ++switchedOff; }
};

} // namespace

class TestPhoto : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void recordWithoutPhotoShowsDefault_data();
    void recordWithoutPhotoShowsDefault();
    void newRecordSavesTheDefaultPicture();
    void loadedBitmapSavedAsJpegOfTheRecord();
    void loadingTurnsJpegUpright();
    void failedLoadKeepsThePhoto_data();
    void failedLoadKeepsThePhoto();
    void wholePicturesLoad_data();
    void wholePicturesLoad();
    void nameThatIsNoPhotoAnsweredAtOnce_data();
    void nameThatIsNoPhotoAnsweredAtOnce();
    void browsingDecodesAtTheSizeShown();
    void largePhotoLoadsAndIsSaved();
    void transparentPictureLaidOnWhite();
    void webpNamedJpegLoads();
    void photoFileWrittenOnlyWhenReplaced_data();
    void photoFileWrittenOnlyWhenReplaced();
    void duplicateGetsTheDefaultPicture();
    void clearedPhotoReachesFileOnlyWhenSaved();
    void saveToDisk();
    void failedWritesKeepThePhoto();
    void photoButtonHints_data();
    void photoButtonHints();

    void zoomShowsPhotoAndClosesOnClick_data();
    void zoomShowsPhotoAndClosesOnClick();

    void webcamWindow();
    void importWithoutCaptureGivesCameraDrawing();
    void captureWithCameraOffCopiesWebcamDrawing();
    void framesReachLiveImageAndCaptureFreezesOne();
    void savingCapturedFrame();
    void closingSwitchesCameraOff();
    void noCameraIsHarmless();
    void systemCameraComesFromItsModule_data();
    void systemCameraComesFromItsModule();

private:
    template <class T = QLabel> T *c(const char *name) {
        return child<T>(frmAnagrafica, QLatin1String(name));
    }
    void click(const char *name) { QTest::mouseClick(c<ClickableLabel>(name), Qt::LeftButton); }
    QString posizione() { return c<QLabel>("lblPosizione")->text(); }
    void writeArchive(int count);
    void showRecord(int number);
    // Opens the webcam dialog from the member form and runs the action on it, shown.
    void withWebCam(const std::function<void(TfrmWebCam *)> &action);
    // The next webcam dialog gets a camera that the test feeds.
    void useFakeCamera();
    // Finds the member by name in the search window and double-clicks its line.
    void chooseInSearchWindow(const QString &name);

    std::unique_ptr<TempProgramFolder> folder;
    std::unique_ptr<MessageSpy> messages;
    QStringList pickerTitles;
    QStringList pickerFilters;
    FakeCamera *camera = nullptr;
};

void TestPhoto::initTestCase() {
    // The system camera from the module that the build made, as the program loads it.
    CameraModule::setFile(qEnvironmentVariable("TARVELLO_CAMERA_MODULE"));
    Startup::prepareApplication(*qApp);
    Startup::createForms();
}

void TestPhoto::init() {
    folder = std::make_unique<TempProgramFolder>();
    messages = std::make_unique<MessageSpy>();
    pickerTitles.clear();
    pickerFilters.clear();
    camera = nullptr;
    frmAvvio->show();
    frmAvvio->imgRedoClick();
    QVERIFY(frmAnagrafica->isVisible());
    frmAnagrafica->setWindowState(Qt::WindowNoState);
    frmAnagrafica->resize(1016, 713);
    QApplication::setActiveWindow(frmAnagrafica);
    QVERIFY(QTest::qWaitForWindowActive(frmAnagrafica));
}

void TestPhoto::cleanup() {
    FilePicker::resetAnswer();
    CameraSource::resetFactory();
    SafeWrite::setFailWrites(false);
    frmAnagrafica->hide();
    frmAvvio->hide();
    messages.reset();
    folder.reset();
}

void TestPhoto::writeArchive(int count) {
    for (int i = 1; i <= count; ++i)
        MemberArchive::append(memberRecord({.name = QStringLiteral("Socio %1").arg(i)}));
}

void TestPhoto::showRecord(int number) {
    click("cmdPrimo");
    for (int i = 1; i < number; ++i)
        click("cmdAvanti");
    QCOMPARE(posizione(), QString::number(number));
}

void TestPhoto::withWebCam(const std::function<void(TfrmWebCam *)> &action) {
    bool opened = false;
    DialogSpy dialogs([&](QDialog *dialog) {
        auto *webcam = qobject_cast<TfrmWebCam *>(dialog);
        QVERIFY(webcam);
        opened = true;
        webcam->show();
        QVERIFY(QTest::qWaitForWindowExposed(webcam));
        action(webcam);
    });
    click("btnAcquisisciFoto");
    QVERIFY(opened);
}

void TestPhoto::chooseInSearchWindow(const QString &name) {
    DialogSpy search([&](QDialog *dialog) {
        dialog->show();
        typeText(child<QLineEdit>(dialog, QStringLiteral("txtDipendente")), name);
        QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("btnCerca")), Qt::LeftButton);
        auto *list = child<ListLinesView>(dialog, QStringLiteral("lstRecords"));
        QCOMPARE(list->rowCount(), 1);
        doubleClickRow(list, 0);
        QVERIFY(!dialog->isVisible());
    });
    click("btnTrova");
    QCOMPARE(search.classes, QStringList({QStringLiteral("TfrmTrovaAnagrafica")}));
}

void TestPhoto::useFakeCamera() {
    CameraSource::setFactory([this] {
        auto made = std::make_unique<FakeCamera>();
        camera = made.get();
        return made;
    });
}

// --- The photo file of a record ---------------------------------------------------------

void TestPhoto::recordWithoutPhotoShowsDefault_data() {
    QTest::addColumn<QByteArray>("fileContent");
    QTest::addColumn<bool>("fileExists");
    QTest::newRow("no 12.jpg") << QByteArray() << false;
    QTest::newRow("12.jpg holds no picture") << QByteArray("not a picture") << true;
}

void TestPhoto::recordWithoutPhotoShowsDefault() {
    QFETCH(QByteArray, fileContent);
    QFETCH(bool, fileExists);
    writeArchive(12);
    QVERIFY(FotoSocio::save(QStringLiteral("11"), filled(30, 20, Qt::red)));
    if (fileExists)
        writeBytes(folder->file(QStringLiteral("12.jpg")), fileContent);
    click("cmdUltimo");
    click("cmdIndietro");
    QCOMPARE(frmAnagrafica->photo().size(), QSize(30, 20));
    click("cmdAvanti");
    QCOMPARE(posizione(), QStringLiteral("12"));
    QCOMPARE(frmAnagrafica->photo().whole(), TfrmAnagrafica::defaultPhoto());
    QVERIFY(messages->shown.isEmpty());
}

void TestPhoto::newRecordSavesTheDefaultPicture() {
    writeArchive(7);
    // A file left by an earlier member 8 is no photo of the new one.
    writeBytes(folder->file(QStringLiteral("8.jpg")), jpegOf(filled(40, 30, Qt::red)));
    // Nuovo from a record whose own photo file is untouched.
    writeBytes(folder->file(QStringLiteral("7.jpg")), cameraJpeg());
    showRecord(7);
    click("btnNuovo");
    c<QLineEdit>("txtDipendente")->setText(QStringLiteral("Nuovo Socio"));
    c<QLineEdit>("txtDataSca")->setText(QStringLiteral("31/12/2026"));
    click("btnSalva");
    QCOMPARE(posizione(), QStringLiteral("8"));
    const QString path = folder->file(QStringLiteral("8.jpg"));
    QCOMPARE(imageFormat(path), QByteArray("jpeg"));
    QVERIFY(meanDifference(QImage(path), TfrmAnagrafica::defaultPhoto()) < 6);
}

void TestPhoto::loadedBitmapSavedAsJpegOfTheRecord() {
    const QString bitmap = folder->file(QStringLiteral("ritratto.bmp"));
    QVERIFY(filled(50, 30, QColor(0, 160, 0)).save(bitmap, "BMP"));
    const QByteArray bitmapBytes = fileBytes(bitmap);
    FilePicker::setAnswer([&](const QString &title, const QString &filter) {
        pickerTitles << title;
        pickerFilters << filter;
        return bitmap;
    });
    writeArchive(2);
    showRecord(2);
    click("btnCaricaFoto");
    QCOMPARE(pickerTitles, QStringList{QStringLiteral(
                               "Selezionare un file di immagine in formato Jpeg o Bitmap.")});
    QCOMPARE(
        pickerFilters,
        QStringList({QStringLiteral("Immagine JPEG (*.jpg; *.jpeg);;Immagine Bitmap (*.bmp)")}));
    QCOMPARE(frmAnagrafica->photo().size(), QSize(50, 30));
    // Nothing is written before the record is saved.
    QVERIFY(!QFile::exists(folder->file(QStringLiteral("2.jpg"))));

    click("btnSalva");
    const QString photoFile = folder->file(QStringLiteral("2.jpg"));
    QCOMPARE(imageFormat(photoFile), QByteArray("jpeg"));
    const QImage saved(photoFile);
    QCOMPARE(saved.size(), QSize(50, 30));
    QVERIFY(near(saved.pixel(25, 15), QColor(0, 160, 0)));
    QCOMPARE(fileBytes(bitmap), bitmapBytes);
    QCOMPARE(messages->shown.size(), 1);
    QCOMPARE(messages->shown[0].kind, Messages::Kind::Information);
}

void TestPhoto::loadingTurnsJpegUpright() {
    const QString path = folder->file(QStringLiteral("girata.jpg"));
    writeBytes(path, rotatedJpeg());
    FilePicker::setAnswer([&](const QString &, const QString &) { return path; });
    click("btnCaricaFoto");
    const QImage photo = frmAnagrafica->photo().whole();
    QCOMPARE(photo.size(), QSize(20, 40));
    // Turned clockwise: the left (red) half is now on top.
    QVERIFY(near(photo.pixel(10, 5), Qt::red));
    QVERIFY(near(photo.pixel(10, 35), Qt::blue));
}

// A grey JPEG whose header claims 17000 x 17000 pixels, more than a photo may have: the
// height and width of its frame header (SOF0) are written over.
QByteArray oversizedJpeg() {
    QImage grey(16, 16, QImage::Format_Grayscale8);
    grey.fill(128);
    QByteArray jpeg = jpegOf(grey);
    const qsizetype frame = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    Q_ASSERT(frame > 0);
    for (qsizetype at : {frame + 5, frame + 7}) {
        jpeg[at] = char(17000 >> 8);
        jpeg[at + 1] = char(17000 & 0xFF);
    }
    return jpeg;
}

// Files that hold no picture Qt can read: a text, nothing at all, a JPEG cut short in its
// header; a picture larger than a photo may be; and pictures that Qt's reader would hand back
// as whole, their missing or damaged part grey, black or blurred: cut short (an interrupted
// copy from a phone or a card) in each format that photos come in, or with part of their
// data read back as zeros.
static void addUnreadableFiles() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("text") << QByteArray("Elenco soci 2026\nRossi Mario\n");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("JPEG cut short") << jpegOf(filled(40, 30, Qt::green)).left(120);
    QTest::newRow("more pixels than a photo may have") << oversizedJpeg();
    const QImage photo = detailed(640, 480);
    const QByteArray jpeg = jpegOf(photo);
    const QByteArray progressive = jpegOf(photo, -1, true);
    QTest::newRow("JPEG cut at 10%") << cutAt(jpeg, 0.10);
    QTest::newRow("JPEG cut at half") << cutAt(jpeg, 0.5);
    QTest::newRow("JPEG cut at 95%") << cutAt(jpeg, 0.95);
    // Its end marker and the last byte of its picture data missing: the decoder runs out of
    // data in the last row.
    QTest::newRow("JPEG cut a byte before its end marker") << jpeg.chopped(3);
    QTest::newRow("progressive JPEG cut at half") << cutAt(progressive, 0.5);
    QTest::newRow("progressive JPEG cut at 95%") << cutAt(progressive, 0.95);
    // Every scan but the last one whole: the picture has all its rows, without its finest
    // detail.
    QTest::newRow("progressive JPEG cut between two scans")
        << progressive.left(progressive.lastIndexOf(QByteArray("\xFF\xDA", 2)));
    QTest::newRow("JPEG with 4 KB of zeros at half") << zeroed(jpeg, jpeg.size() / 2, 4096);
    // As a copy that was given its length and never written to the end leaves it: zeros
    // decode as picture data, and the decoder then skips the rest as if it were filler.
    QTest::newRow("JPEG whose second half reads back as zeros")
        << zeroed(jpeg, jpeg.size() / 2, jpeg.size() - jpeg.size() / 2);
    // Its values zeroed, the table number kept: every detail multiplied by zero.
    QTest::newRow("JPEG with a zeroed quantisation table")
        << zeroed(jpeg, segment(jpeg, '\xDB') + 5, 64);
    QTest::newRow("BMP cut at 95%") << cutAt(fileOf(photo, "bmp"), 0.95);
    QTest::newRow("run-length BMP without its end code") << runLengthBitmap().chopped(2);
    QTest::newRow("GIF cut at 70%") << cutAt(gifOf(40, 30), 0.7);
    QTest::newRow("PNG cut at half") << cutAt(fileOf(photo, "png"), 0.5);
    QTest::newRow("WebP cut at half") << cutAt(fileOf(photo, "webp"), 0.5);
    QTest::newRow("TIFF cut at half") << cutAt(fileOf(photo, "tiff"), 0.5);
}

static const QString notAPicture =
    QStringLiteral("Attenzione: il file scelto non può essere letto come immagine. La foto "
                   "visualizzata nella scheda non è cambiata.");

void TestPhoto::failedLoadKeepsThePhoto_data() {
    addUnreadableFiles();
}

void TestPhoto::failedLoadKeepsThePhoto() {
    QFETCH(QByteArray, content);
    writeArchive(2);
    QVERIFY(FotoSocio::save(QStringLiteral("2"), filled(40, 30, Qt::red)));
    const QByteArray photoOf2 = fileBytes(folder->file(QStringLiteral("2.jpg")));
    showRecord(2);
    QCOMPARE(frmAnagrafica->photo().size(), QSize(40, 30));
    QString answer = folder->file(QStringLiteral("scelta.jpg"));
    writeBytes(answer, content);
    FilePicker::setAnswer([&](const QString &, const QString &) { return answer; });
    click("btnCaricaFoto");
    QCOMPARE(frmAnagrafica->photo().size(), QSize(40, 30));
    QVERIFY(near(frmAnagrafica->photo().whole().pixel(20, 15), Qt::red));
    QCOMPARE(messages->shown.size(), 1);
    QCOMPARE(messages->shown[0].kind, Messages::Kind::Warning);
    QCOMPARE(messages->shown[0].text, notAPicture);
    // Cancelling changes nothing and says nothing.
    messages->shown.clear();
    answer.clear();
    click("btnCaricaFoto");
    QCOMPARE(frmAnagrafica->photo().size(), QSize(40, 30));
    QVERIFY(messages->shown.isEmpty());
    // The member's photo survives the save, byte for byte.
    click("btnSalva");
    QCOMPARE(fileBytes(folder->file(QStringLiteral("2.jpg"))), photoOf2);
}

// The picture in 256 shades of grey, held as colour numbers of a grey palette, as a
// scanner's 8-bit bitmap has it.
static QImage withGreyPalette(const QImage &picture) {
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    QImage indexed(grey.size(), QImage::Format_Indexed8);
    QList<QRgb> palette;
    for (int i = 0; i < 256; ++i)
        palette << qRgb(i, i, i);
    indexed.setColorTable(palette);
    for (int y = 0; y < grey.height(); ++y)
        std::copy_n(grey.constScanLine(y), grey.width(), indexed.scanLine(y));
    return indexed;
}

// Whether every pixel of the picture covers what lies under it.
static bool opaque(const QImage &picture) {
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) != 255)
                return false;
    return true;
}

// Whole pictures load, each format that photos come in, with what writers leave in them
// outside the picture data, which no decoder minds: stray or filler bytes between two
// segments or before the end marker, no end marker after the last row, zeros where a
// baseline scan header usually has its fixed values, data of their own after the end of the
// picture, rows stored from the top, no padding after the last row. A GIF shows its whole
// screen, as it is saved; a grey picture is saved grey. Compared with what Qt's reader makes
// of the file, or, where it reads less than the file holds, of the file it was made from.
void TestPhoto::wholePicturesLoad_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("reference");
    QTest::addColumn<bool>("grey");
    const QImage photo = detailed(640, 480);
    const QByteArray jpeg = jpegOf(photo);
    const QByteArray progressive = jpegOf(photo, -1, true);
    const qsizetype tables = segment(jpeg, '\xC4');
    const QByteArray endMarker("\xFF\xD9", 2);
    const auto row = [](const char *name, const QByteArray &content, QSize size,
                        const QByteArray &reference = QByteArray(), bool grey = false) {
        QTest::newRow(name) << content << size << (reference.isNull() ? content : reference)
                            << grey;
    };
    row("JPEG", jpeg, photo.size());
    row("progressive JPEG", progressive, photo.size());
    row("JPEG with 2 stray bytes before a marker",
        jpeg.left(tables) + QByteArray(2, '\0') + jpeg.mid(tables), photo.size());
    row("JPEG with 100 filler bytes between two segments",
        jpeg.left(tables) + QByteArray(100, '\0') + jpeg.mid(tables), photo.size());
    row("JPEG with 100 filler bytes before its end marker",
        jpeg.chopped(2) + QByteArray(100, '\0') + endMarker, photo.size());
    row("JPEG without its end marker", jpeg.chopped(2), photo.size());
    row("progressive JPEG without its end marker", progressive.chopped(2), photo.size());
    row("JPEG whose scan header ends in three zeros", scanHeaderEndingInZeros(jpeg), photo.size());
    row("JPEG with a phone's data after its end", jpeg + QByteArray("SEFH") + QByteArray(4096, 'x'),
        photo.size());
    row("grey JPEG", jpegOf(photo.convertToFormat(QImage::Format_Grayscale8)), photo.size(), {},
        true);
    row("BMP", fileOf(photo, "bmp"), photo.size());
    row("top-down BMP", topDownBitmap(photo), photo.size());
    // 641 pixels of 3 bytes: 1923 bytes a row, and 1 of padding.
    const QByteArray unpadded = fileOf(detailed(641, 480), "bmp");
    row("24-bit BMP without its last row's padding byte", unpadded.chopped(1), QSize(641, 480),
        unpadded);
    row("grey BMP with a palette", fileOf(withGreyPalette(photo), "bmp"), photo.size(), {}, true);
    row("run-length BMP", runLengthBitmap(), QSize(4, 2));
    // Read, the colour numbers past the palette are black; scaled as they are, Qt would read
    // past the palette for them.
    row("run-length BMP with colour numbers past its palette", bitmapPastItsPalette(),
        QSize(32, 16));
    row("GIF", gifOf(40, 30), QSize(40, 30));
    row("GIF whose screen is larger than its picture",
        gifOf(400, 40, QSize(3000, 2250), QPoint(2000, 100)), QSize(3000, 2250));
    row("PNG", fileOf(photo, "png"), photo.size());
    row("grey PNG", fileOf(photo.convertToFormat(QImage::Format_Grayscale8), "png"), photo.size(),
        {}, true);
    row("WebP", fileOf(photo, "webp"), photo.size());
    row("TIFF", fileOf(photo, "tiff"), photo.size());
}

void TestPhoto::wholePicturesLoad() {
    QFETCH(QByteArray, content);
    QFETCH(QSize, size);
    QFETCH(QByteArray, reference);
    QFETCH(bool, grey);
    QString answer = folder->file(QStringLiteral("scelta.jpg"));
    writeBytes(answer, content);
    // In full colour: Qt's scaling of a palette picture can read past its palette.
    const QImage expected = QImage::fromData(reference).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(expected.size(), size);
    writeArchive(1);
    showRecord(1);
    FilePicker::setAnswer([&](const QString &, const QString &) { return answer; });
    click("btnCaricaFoto");
    QVERIFY(messages->shown.isEmpty());
    QCOMPARE(frmAnagrafica->photo().size(), size);
    QVERIFY(meanDifference(frmAnagrafica->photo().whole(), expected) < 1);
    // The box shows it at the box's size, in its proportions, and opaque.
    const QImage shown = c<QLabel>("imgFoto")->pixmap().toImage();
    QCOMPARE(shown.size(), size.scaled(c<QLabel>("imgFoto")->size(), Qt::KeepAspectRatio));
    QVERIFY(opaque(shown));
    QVERIFY(meanDifference(shown, expected.scaled(shown.size(), Qt::IgnoreAspectRatio,
                                                  Qt::SmoothTransformation)) < 12);
    // Written from the whole picture, by Salva and by "Salva foto": as Qt writes that as a
    // JPEG, with one channel for a grey picture.
    const QImage written = QImage::fromData(
        jpegOf(grey ? expected.convertToFormat(QImage::Format_Grayscale8) : expected));
    click("btnSalva");
    answer = folder->file(QStringLiteral("copia.jpg"));
    click("btnSalvaFoto");
    // The save's own message, and nothing from "Salva foto".
    QCOMPARE(messages->shown.size(), 1);
    QCOMPARE(messages->shown[0].kind, Messages::Kind::Information);
    for (const QString &file : {folder->file(QStringLiteral("1.jpg")), answer}) {
        QImageReader reader(file);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        QCOMPARE(reader.imageFormat() == QImage::Format_Grayscale8, grey);
        QVERIFY(meanDifference(reader.read(), written) < 1);
    }
}

// Phones take photos of 48 to 200 million pixels; Qt's reader refuses anything above 33
// million unless told otherwise.
void TestPhoto::largePhotoLoadsAndIsSaved() {
    const QSize size(8000, 6000);
    const QString path = folder->file(QStringLiteral("dal telefono.jpg"));
    writeBytes(path, largeJpeg(size.width(), size.height()));
    writeArchive(2);
    showRecord(1);
    FilePicker::setAnswer([&](const QString &, const QString &) { return path; });
    click("btnCaricaFoto");
    QVERIFY(messages->shown.isEmpty());
    QCOMPARE(frmAnagrafica->photo().size(), size);
    // Shown scaled into the box, as any photo.
    auto *box = c<QLabel>("imgFoto");
    const QImage shown = box->pixmap().toImage();
    QCOMPARE(shown.size(), size.scaled(box->size(), Qt::KeepAspectRatio));
    QVERIFY(near(shown.pixel(shown.width() / 4, shown.height() / 2), QColor(160, 0, 0)));
    QVERIFY(near(shown.pixel(shown.width() * 3 / 4, shown.height() / 2), QColor(0, 0, 160)));

    click("btnSalva");
    QImageReader saved(folder->file(QStringLiteral("1.jpg")));
    QCOMPARE(saved.format(), QByteArray("jpeg"));
    QCOMPARE(saved.size(), size);

    // The record's own photo file of that size shows in the form, the zoom and the sheets.
    click("cmdAvanti");
    click("cmdIndietro");
    QCOMPARE(posizione(), QStringLiteral("1"));
    QCOMPARE(frmAnagrafica->photo().size(), size);
    QList<QSize> handedOver;
    DialogSpy dialogs([&](QDialog *dialog) {
        if (auto *zoom = qobject_cast<TfrmZoom *>(dialog))
            handedOver << zoom->photo().size();
        else if (auto *sheet = qobject_cast<MemberSheetDialog *>(dialog))
            handedOver << sheet->logo().size();
    });
    click("btnZoomFoto");
    click("btnAnteprima");
    QCOMPARE(handedOver, QList<QSize>({size, size}));
    // Only the save's own message.
    QCOMPARE(messages->shown.size(), 1);
    QCOMPARE(messages->shown[0].kind, Messages::Kind::Information);
}

// Makes at path a name of the kind given that holds no photo: a FIFO (opening it to read
// waits for a writer), a folder, a device (a link to /dev/zero), a link to a file that is
// gone, or a file of 1 GiB that is no picture (sparse: it takes no room on the disk).
static void makeNameThatIsNoPhoto(const QString &kind, const QString &path) {
    const QByteArray name = QFile::encodeName(path);
    if (kind == QLatin1String("FIFO")) {
        QVERIFY(::mkfifo(name.constData(), 0600) == 0);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(path));
    } else if (kind == QLatin1String("device")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else if (kind == QLatin1String("link to a file that is gone")) {
        QVERIFY(QFile::link(QFileInfo(path).absolutePath() + QStringLiteral("/tolta.jpg"), path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(PhotoFile::MostBytes));
    }
}

// What stands at path, the name itself (a link is not followed): its kind, size and, for a
// link, where it points.
static QString nameAsItIs(const QString &path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return QStringLiteral("nothing");
    return QStringLiteral("kind %1, %2 bytes, to %3")
        .arg(status.st_mode & S_IFMT)
        .arg(status.st_size)
        .arg(QFileInfo(path).symLinkTarget());
}

// Bytes this process has read from files so far.
static qint64 bytesRead() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

namespace {
// Lets a reader out that waits on the FIFO at path (the fault under test) after three seconds,
// so that the test fails on the time taken instead of hanging.
class FifoWatchdog {
public:
    explicit FifoWatchdog(const QString &path)
        : name(QFile::encodeName(path)), thread([this] {
              for (int i = 0; i < 60 && !done; ++i)
                  std::this_thread::sleep_for(std::chrono::milliseconds(50));
              const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
              if (fd >= 0)
                  ::close(fd);
          }) {}
    ~FifoWatchdog() {
        done = true;
        thread.join();
    }
    FifoWatchdog(const FifoWatchdog &) = delete;
    FifoWatchdog &operator=(const FifoWatchdog &) = delete;

private:
    const QByteArray name;
    std::atomic<bool> done{false};
    std::thread thread;
};
} // namespace

void TestPhoto::nameThatIsNoPhotoAnsweredAtOnce_data() {
    QTest::addColumn<QString>("kind");
    for (const char *kind :
         {"FIFO", "folder", "device", "link to a file that is gone", "1 GiB of no picture"})
        QTest::newRow(kind) << kind;
}

// A name that holds no photo, typed into Carica foto's dialog or standing as a record's own
// photo file, is answered at once, without reading a file whose first bytes are those of no
// picture: the notice, or the default picture. Saving the record's texts leaves the name as
// it is, a link included.
void TestPhoto::nameThatIsNoPhotoAnsweredAtOnce() {
    QFETCH(QString, kind);
    writeArchive(2);
    QVERIFY(FotoSocio::save(QStringLiteral("1"), filled(40, 30, Qt::red)));
    const QString own = folder->file(QStringLiteral("2.jpg"));
    const QString chosen = folder->file(QStringLiteral("scelta.jpg"));
    makeNameThatIsNoPhoto(kind, own);
    makeNameThatIsNoPhoto(kind, chosen);
    const QString ownAsItWas = nameAsItIs(own);
    const FifoWatchdog ownWatch(own), chosenWatch(chosen);
    const qint64 readBefore = bytesRead();
    QVERIFY(readBefore >= 0);
    QElapsedTimer took;

    took.start();
    showRecord(2);
    QVERIFY2(took.elapsed() < 1000, qPrintable(QStringLiteral("%1 ms").arg(took.elapsed())));
    QCOMPARE(frmAnagrafica->photo().whole(), TfrmAnagrafica::defaultPhoto());
    QVERIFY(messages->shown.isEmpty());

    click("cmdPrimo");
    FilePicker::setAnswer([&](const QString &, const QString &) { return chosen; });
    took.restart();
    click("btnCaricaFoto");
    QVERIFY2(took.elapsed() < 1000, qPrintable(QStringLiteral("%1 ms").arg(took.elapsed())));
    QCOMPARE(messages->shown.size(), 1);
    QCOMPARE(messages->shown[0].text, notAPicture);
    QCOMPARE(frmAnagrafica->photo().size(), QSize(40, 30));
    const qint64 read = bytesRead() - readBefore;
    QVERIFY2(read < 64 << 20, qPrintable(QStringLiteral("%1 MB read").arg(read >> 20)));

    // Saving record 2's texts leaves its name as it was.
    click("cmdAvanti");
    c<QLineEdit>("txtNote")->setText(QStringLiteral("nuovo recapito"));
    click("btnSalva");
    QCOMPARE(MemberArchive::read(2).Note, QStringLiteral("nuovo recapito"));
    QCOMPARE(nameAsItIs(own), ownAsItWas);
    QVERIFY(!QFileInfo::exists(folder->file(QStringLiteral("tolta.jpg"))));
}

// Peak memory of this process so far, in KiB.
static qint64 peakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Moving to a member whose photo is a phone's of 48 million pixels, zooming it and making
// its sheet decode it at the size that each shows it: the memory grows by far less than the
// 183 MB of the whole picture. Measured in a run of this test alone, in a process of its
// own, so that the peaks of the other tests and of making the photo do not count.
void TestPhoto::browsingDecodesAtTheSizeShown() {
    const char *const photoVariable = "TARVELLO_TEST_LARGE_PHOTO";
    const QSize size(8000, 6000);
    if (!qEnvironmentVariableIsSet(photoVariable)) {
        const QString path = folder->file(QStringLiteral("grande.jpg"));
        writeBytes(path, largeJpeg(size.width(), size.height()));
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(photoVariable), path);
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("browsingDecodesAtTheSizeShown")});
        QVERIFY(run.waitForFinished(60000));
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0,
                 run.readAll().constData());
        return;
    }
    writeArchive(2);
    QVERIFY(
        QFile::copy(qEnvironmentVariable(photoVariable), folder->file(QStringLiteral("2.jpg"))));
    const qint64 before = peakKiB();

    showRecord(2);
    QCOMPARE(frmAnagrafica->photo().size(), size);
    const QImage shown = c<QLabel>("imgFoto")->pixmap().toImage();
    QCOMPARE(shown.size(), size.scaled(c<QLabel>("imgFoto")->size(), Qt::KeepAspectRatio));
    QVERIFY(near(shown.pixel(shown.width() / 4, shown.height() / 2), QColor(160, 0, 0)));
    QVERIFY(near(shown.pixel(shown.width() * 3 / 4, shown.height() / 2), QColor(0, 0, 160)));

    QList<QImage> pictures;
    ReportPrinter::setHandler([&](const ReportDocument &document, ReportPrinter::Output) {
        for (const ReportItem &item : document.pages.first().items)
            if (item.kind == ReportItem::Kind::Picture)
                pictures << item.picture;
    });
    DialogSpy dialogs([&](QDialog *dialog) {
        dialog->show();
        if (auto *zoom = qobject_cast<TfrmZoom *>(dialog))
            pictures << child<QLabel>(zoom, QStringLiteral("imgFoto"))->pixmap().toImage();
        else
            QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("btnStampa")),
                              Qt::LeftButton);
    });
    click("btnZoomFoto");
    click("btnAnteprima");
    ReportPrinter::resetHandler();
    // The zoom's picture, then the sheet's two: its drawing and the photo at 600 dpi.
    QCOMPARE(pictures.size(), 3);
    QCOMPARE(pictures[0].size(), QSize(892, 669));
    QCOMPARE(pictures[2].size(), QSize(2488, 1866));
    for (const QImage &picture : {pictures[0], pictures[2]}) {
        QVERIFY(near(picture.pixel(picture.width() / 4, picture.height() / 2), QColor(160, 0, 0)));
        QVERIFY(
            near(picture.pixel(picture.width() * 3 / 4, picture.height() / 2), QColor(0, 0, 160)));
    }
    const qint64 grown = peakKiB() - before;
    QVERIFY2(grown < 100 * 1024, qPrintable(QStringLiteral("grew by %1 MB").arg(grown / 1024)));
}

// JPEG has no transparency: a picture with some is shown and saved laid on white.
void TestPhoto::transparentPictureLaidOnWhite() {
    QImage picture(40, 20, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            picture.setPixel(x, y, qRgba(0, 0, 200, 255));
    for (int y = 10; y < 20; ++y)
        for (int x = 20; x < 40; ++x)
            picture.setPixel(x, y, qRgba(200, 0, 0, 128));
    const QString path = folder->file(QStringLiteral("trasparente.png"));
    QVERIFY(picture.save(path, "PNG"));
    writeArchive(1);
    showRecord(1);
    FilePicker::setAnswer([&](const QString &, const QString &) { return path; });
    click("btnCaricaFoto");
    click("btnSalva");
    const QImage saved(folder->file(QStringLiteral("1.jpg")));
    for (const QImage &photo : {frmAnagrafica->photo().whole(), saved}) {
        QCOMPARE(photo.size(), QSize(40, 20));
        QVERIFY(near(photo.pixel(8, 8), QColor(0, 0, 200)));
        QVERIFY(near(photo.pixel(32, 4), Qt::white));
        // Half covered: half way between the colour and white.
        QVERIFY(near(photo.pixel(32, 16), QColor(227, 127, 127)));
    }
}

void TestPhoto::webpNamedJpegLoads() {
    QVERIFY2(QImageWriter::supportedImageFormats().contains("webp"),
             "Qt's WebP plugin is missing (package qt6-image-formats-plugins)");
    // Phones and web pages give WebP pictures that are often saved under a ".jpg" name.
    const QString path = folder->file(QStringLiteral("dal telefono.jpg"));
    QVERIFY(filled(48, 36, QColor(0, 0, 200)).save(path, "WEBP"));
    QCOMPARE(imageFormat(path), QByteArray("webp"));
    FilePicker::setAnswer([&](const QString &, const QString &) { return path; });
    writeArchive(1);
    showRecord(1);
    click("btnCaricaFoto");
    QCOMPARE(frmAnagrafica->photo().size(), QSize(48, 36));
    QVERIFY(messages->shown.isEmpty());
    click("btnSalva");
    const QString photoFile = folder->file(QStringLiteral("1.jpg"));
    QCOMPARE(imageFormat(photoFile), QByteArray("jpeg"));
    QVERIFY(near(QImage(photoFile).pixel(24, 18), QColor(0, 0, 200)));
}

void TestPhoto::photoFileWrittenOnlyWhenReplaced_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("kept");
    // What the user does before saving the record's texts, and whether the record's photo
    // file is then left as it was.
    const QList<QPair<QString, bool>> actions = {
        {QString(), true},
        {QStringLiteral("saved twice"), true},
        {QStringLiteral("away and back"), true},
        {QStringLiteral("Carica foto refused"), true},
        {QStringLiteral("Carica foto cancelled"), true},
        {QStringLiteral("loaded, then away and back"), true},
        {QStringLiteral("loaded, then chosen in the search window"), true},
        {QStringLiteral("btnCaricaFoto"), false},
        {QStringLiteral("btnCancFoto"), false},
        {QStringLiteral("btnAcquisisciFoto"), false},
    };
    for (const auto &[action, kept] : actions)
        QTest::addRow("camera's JPEG, %s", action.isEmpty() ? "saved" : qPrintable(action))
            << cameraJpeg() << action << kept;
    // A file that cannot be read shows the default picture, which is no reason to write it
    // over the member's own.
    const QByteArray text("Elenco soci 2026\n");
    QTest::newRow("text, saved") << text << "" << true;
    QTest::newRow("cut JPEG, saved twice")
        << QByteArray("\xFF\xD8\xFF\xE0\x00", 5) << "saved twice" << true;
    QTest::newRow("text, away and back") << text << "away and back" << true;
    QTest::newRow("text, cleared") << text << "btnCancFoto" << false;
    QTest::newRow("text, loaded") << text << "btnCaricaFoto" << false;
    QTest::newRow("text, taken with the webcam") << text << "btnAcquisisciFoto" << false;
    // Nor is a photo file cut short, which Qt's reader would take for a photo.
    const QByteArray cut = cutAt(cameraJpeg(), 0.5);
    QTest::newRow("camera's JPEG cut at half, saved") << cut << "" << true;
    QTest::newRow("camera's JPEG cut at half, away and back") << cut << "away and back" << true;
    QTest::newRow("camera's JPEG cut at half, loaded") << cut << "btnCaricaFoto" << false;
}

// Saving a record writes its photo file only when the user put another picture in its
// place: an untouched file stays byte for byte as it is, EXIF data and quality included.
void TestPhoto::photoFileWrittenOnlyWhenReplaced() {
    QFETCH(QByteArray, content);
    QFETCH(QString, action);
    QFETCH(bool, kept);
    writeArchive(2);
    const QString photoFile = folder->file(QStringLiteral("2.jpg"));
    writeBytes(photoFile, content);
    QVERIFY(FotoSocio::save(QStringLiteral("1"), filled(40, 30, Qt::red)));
    showRecord(2);
    if (content == cameraJpeg())
        QCOMPARE(frmAnagrafica->photo().size(), QSize(120, 160));
    else
        QCOMPARE(frmAnagrafica->photo().whole(), TfrmAnagrafica::defaultPhoto());
    const QImage own = frmAnagrafica->photo().whole();
    QVERIFY(messages->shown.isEmpty());

    const QString bitmap = folder->file(QStringLiteral("nuova.bmp"));
    QVERIFY(filled(50, 30, QColor(0, 160, 0)).save(bitmap, "BMP"));
    const QString notAPicture = folder->file(QStringLiteral("elenco.jpg"));
    writeBytes(notAPicture, "Elenco soci 2026\n");
    QString answer = bitmap;
    FilePicker::setAnswer([&](const QString &, const QString &) { return answer; });
    useFakeCamera();
    if (action.startsWith(QStringLiteral("loaded, then"))) {
        click("btnCaricaFoto");
        QCOMPARE(frmAnagrafica->photo().size(), QSize(50, 30));
    }
    if (action.endsWith(QStringLiteral("away and back"))) {
        click("cmdPrimo");
        QCOMPARE(frmAnagrafica->photo().size(), QSize(40, 30));
        click("cmdAvanti");
    } else if (action.endsWith(QStringLiteral("search window"))) {
        chooseInSearchWindow(QStringLiteral("Socio 2"));
        QCOMPARE(posizione(), QStringLiteral("2"));
    } else if (action == QStringLiteral("Carica foto refused")) {
        answer = notAPicture;
        click("btnCaricaFoto");
        QCOMPARE(messages->shown.size(), 1);
        messages->shown.clear();
    } else if (action == QStringLiteral("Carica foto cancelled")) {
        answer.clear();
        click("btnCaricaFoto");
    } else if (action == QStringLiteral("btnAcquisisciFoto")) {
        withWebCam([&](TfrmWebCam *webcam) {
            QTest::mouseClick(child<QPushButton>(webcam, QStringLiteral("btnImportaFoto")),
                              Qt::LeftButton);
        });
    } else if (action.startsWith(QStringLiteral("btn"))) {
        click(qPrintable(action));
    }
    c<QLineEdit>("txtNote")->setText(QStringLiteral("nuovo recapito"));
    click("btnSalva");
    if (action == QStringLiteral("saved twice"))
        click("btnSalva");
    QCOMPARE(MemberArchive::read(2).Note, QStringLiteral("nuovo recapito"));
    QVERIFY(!messages->shown.isEmpty());
    for (const auto &shown : std::as_const(messages->shown))
        QCOMPARE(shown.kind, Messages::Kind::Information);
    if (kept) {
        QCOMPARE(fileBytes(photoFile), content);
        // And the form goes on showing what the file holds.
        QCOMPARE(frmAnagrafica->photo().whole(), own);
    } else {
        QCOMPARE(imageFormat(photoFile), QByteArray("jpeg"));
        QVERIFY(meanDifference(QImage(photoFile), frmAnagrafica->photo().whole()) < 6);
        // Written once: saving again leaves what was written.
        const QByteArray written = fileBytes(photoFile);
        click("btnSalva");
        QCOMPARE(fileBytes(photoFile), written);
    }
    // Nothing of the first record's photo moved.
    QCOMPARE(QImage(folder->file(QStringLiteral("1.jpg"))).size(), QSize(40, 30));
}

void TestPhoto::duplicateGetsTheDefaultPicture() {
    writeArchive(8);
    QVERIFY(FotoSocio::save(QStringLiteral("5"), filled(40, 30, Qt::red)));
    const QByteArray photoOf5 = fileBytes(folder->file(QStringLiteral("5.jpg")));
    // A file left by an earlier member 9 is no photo of the copy.
    writeBytes(folder->file(QStringLiteral("9.jpg")), cameraJpeg());
    showRecord(5);
    QCOMPARE(frmAnagrafica->photo().size(), QSize(40, 30));
    click("btnDuplica");
    QCOMPARE(frmAnagrafica->photo().whole(), TfrmAnagrafica::defaultPhoto());
    click("btnSalva");
    QCOMPARE(posizione(), QStringLiteral("9"));
    const QImage saved(folder->file(QStringLiteral("9.jpg")));
    QVERIFY(meanDifference(saved, TfrmAnagrafica::defaultPhoto()) < 6);
    QCOMPARE(fileBytes(folder->file(QStringLiteral("5.jpg"))), photoOf5);
}

void TestPhoto::clearedPhotoReachesFileOnlyWhenSaved() {
    writeArchive(3);
    QVERIFY(FotoSocio::save(QStringLiteral("3"), filled(40, 30, Qt::red)));
    const QByteArray photoOf3 = fileBytes(folder->file(QStringLiteral("3.jpg")));
    showRecord(3);
    click("btnCancFoto");
    QCOMPARE(frmAnagrafica->photo().whole(), TfrmAnagrafica::defaultPhoto());
    click("cmdPrimo");
    QCOMPARE(fileBytes(folder->file(QStringLiteral("3.jpg"))), photoOf3);
    click("cmdUltimo");
    QCOMPARE(frmAnagrafica->photo().size(), QSize(40, 30));

    click("btnCancFoto");
    click("btnSalva");
    const QImage saved(folder->file(QStringLiteral("3.jpg")));
    QVERIFY(meanDifference(saved, TfrmAnagrafica::defaultPhoto()) < 6);
}

void TestPhoto::saveToDisk() {
    QString answer;
    FilePicker::setAnswer([&](const QString &title, const QString &filter) {
        pickerTitles << title;
        pickerFilters << filter;
        return answer;
    });
    frmAnagrafica->setPhoto(filled(64, 48, QColor(200, 120, 0)));
    // Cancelled: nothing written, nothing changed.
    click("btnSalvaFoto");
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList());
    QCOMPARE(pickerTitles,
             QStringList{QStringLiteral(
                 "Selezionare la cartella in cui si desidera salvare il file Jpeg.")});
    QCOMPARE(pickerFilters, QStringList{QStringLiteral("File Jpeg (*.jpg)")});

    // A name typed without its extension gets the default one; an existing file is replaced.
    writeBytes(folder->file(QStringLiteral("copia.jpg")), "old");
    answer = folder->file(QStringLiteral("copia"));
    click("btnSalvaFoto");
    const QString written = folder->file(QStringLiteral("copia.jpg"));
    QCOMPARE(imageFormat(written), QByteArray("jpeg"));
    QCOMPARE(QImage(written).size(), QSize(64, 48));
    QVERIFY(near(QImage(written).pixel(30, 20), QColor(200, 120, 0)));
    QVERIFY(!QFile::exists(answer));
    QCOMPARE(frmAnagrafica->photo().size(), QSize(64, 48));
    QVERIFY(messages->shown.isEmpty());
}

void TestPhoto::failedWritesKeepThePhoto() {
    writeArchive(1);
    showRecord(1);
    QVERIFY(FotoSocio::save(QStringLiteral("1"), filled(40, 30, Qt::red)));
    const QByteArray photoOf1 = fileBytes(folder->file(QStringLiteral("1.jpg")));
    const QImage own = filled(64, 48, Qt::blue);
    frmAnagrafica->setPhoto(own);
    SafeWrite::setFailWrites(true);

    // Saved with its record: the record is saved, the user told the photo was not.
    click("btnSalva");
    QCOMPARE(messages->shown.size(), 2);
    QCOMPARE(messages->shown[0].kind, Messages::Kind::Information);
    QCOMPARE(messages->shown[1].kind, Messages::Kind::Warning);
    QVERIFY(samePicture(frmAnagrafica->photo().whole(), own));
    QCOMPARE(fileBytes(folder->file(QStringLiteral("1.jpg"))), photoOf1);

    // Saved to disk: the same.
    messages->shown.clear();
    const QString target = folder->file(QStringLiteral("Foto.jpg"));
    FilePicker::setAnswer([&](const QString &, const QString &) { return target; });
    click("btnSalvaFoto");
    QCOMPARE(messages->shown.size(), 1);
    QCOMPARE(messages->shown[0].kind, Messages::Kind::Warning);
    QCOMPARE(messages->shown[0].text,
             QStringLiteral("Attenzione: non è stato possibile salvare la foto nel file indicato. "
                            "La foto resta visualizzata nella scheda."));
    QVERIFY(samePicture(frmAnagrafica->photo().whole(), own));
    QVERIFY(!QFile::exists(target));

    // Once the disk takes writes again, saving the record writes the photo that stayed.
    SafeWrite::setFailWrites(false);
    click("btnSalva");
    QVERIFY(near(QImage(folder->file(QStringLiteral("1.jpg"))).pixel(30, 20), Qt::blue));
}

void TestPhoto::photoButtonHints_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("hint");
    QTest::newRow("carica") << "btnCaricaFoto"
                            << "Carica una foto esistente.";
    QTest::newRow("acquisisci") << "btnAcquisisciFoto"
                                << "Acquisisci la foto da WebCam.";
    QTest::newRow("salva") << "btnSalvaFoto"
                           << "Salva la foto su disco.";
    QTest::newRow("cancella") << "btnCancFoto"
                              << "Cancella la foto.";
    QTest::newRow("zoom") << "btnZoomFoto"
                          << "Visualizza la foto nelle sue dimensioni reali.";
}

void TestPhoto::photoButtonHints() {
    QFETCH(QString, button);
    QFETCH(QString, hint);
    auto *status = c<QLabel>("panInfo");
    auto *picture = child<ClickableLabel>(frmAnagrafica, button);
    // Every photo button sits in the photo box, above the photo.
    const QRect box = c<QWidget>("shpFoto")->geometry();
    QVERIFY(box.contains(picture->geometry()));
    QCOMPARE(frmAnagrafica->childAt(picture->mapTo(frmAnagrafica, picture->rect().center())),
             picture);
    QTest::mouseMove(c<QWidget>("imgFoto"), QPoint(180, 130));
    QTRY_COMPARE(status->text(), QString());
    QTest::mouseMove(picture, QPoint(picture->width() / 2, picture->height() / 2));
    QTRY_COMPARE(status->text(), hint);
}

// --- Zoom ---------------------------------------------------------------------------------

void TestPhoto::zoomShowsPhotoAndClosesOnClick_data() {
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QPoint>("where");
    QTest::newRow("on the photo") << "imgFoto" << QPoint(484, 334);
    QTest::newRow("on the panel") << "panContainer" << QPoint(4, 4);
}

void TestPhoto::zoomShowsPhotoAndClosesOnClick() {
    QFETCH(QString, clicked);
    QFETCH(QPoint, where);
    const QImage own = filled(200, 100, Qt::darkCyan);
    frmAnagrafica->setPhoto(own);
    bool closed = false;
    DialogSpy dialogs([&](QDialog *dialog) {
        auto *zoom = qobject_cast<TfrmZoom *>(dialog);
        QVERIFY(zoom);
        QCOMPARE(zoom->windowTitle(),
                 QStringLiteral(" Fare clic sulla foto per chiudere questa finestra"));
        QCOMPARE(zoom->photo().whole(), own);
        auto *picture = child<QLabel>(zoom, QStringLiteral("imgFoto"));
        QCOMPARE(picture->size(), QSize(969, 669));
        // Scaled up to the picture's width, keeping the photo's proportions.
        QCOMPARE(picture->pixmap().size(), QSize(969, 484));
        zoom->setWindowState(Qt::WindowNoState);
        zoom->resize(1016, 713);
        zoom->show();
        QVERIFY(QTest::qWaitForWindowExposed(zoom));
        auto *panel = child<QWidget>(zoom, QStringLiteral("panContainer"));
        QCOMPARE(panel->size(), QSize(995, 692));
        QCOMPARE(picture->geometry().center(), panel->rect().center());
        QTest::mouseClick(child<QWidget>(zoom, clicked), Qt::LeftButton, {}, where);
        closed = !zoom->isVisible();
    });
    click("btnZoomFoto");
    QCOMPARE(dialogs.classes, QStringList{QStringLiteral("TfrmZoom")});
    QVERIFY(closed);
    QCOMPARE(frmAnagrafica->photo().whole(), own);
}

// --- Webcam -------------------------------------------------------------------------------

void TestPhoto::webcamWindow() {
    useFakeCamera();
    withWebCam([&](TfrmWebCam *webcam) {
        QCOMPARE(webcam->windowTitle(), QStringLiteral(" Acquisisci foto da WebCam"));
        QCOMPARE(webcam->size(), QSize(807, 405));
        const Qt::WindowFlags flags = webcam->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(webcam->parentWidget(), frmAnagrafica);
        // Centred on the member form.
        QCOMPARE(webcam->frameGeometry().center(), frmAnagrafica->frameGeometry().center());

        const QList<QPair<const char *, const char *>> buttons = {
            {"btnAccendi", "Accendi WebCam"},
            {"btnSpegni", "Spegni WebCam"},
            {"btnCattura", "Acquisisci foto"},
            {"btnSalvaFotogramma", "Salva foto su disco"},
            {"btnImportaFoto", "Importa foto acquisita"}};
        for (const auto &[name, text] : buttons)
            QCOMPARE(child<QPushButton>(webcam, QLatin1String(name))->text(),
                     QString::fromUtf8(text));
        auto *live = child<QLabel>(webcam, QStringLiteral("imgCamera"));
        auto *target = child<QLabel>(webcam, QStringLiteral("imgTarget"));
        QCOMPARE(live->parentWidget()->objectName(), QStringLiteral("panCamera"));
        QCOMPARE(target->parentWidget()->objectName(), QStringLiteral("panTarget"));
        QCOMPARE(live->size(), QSize(366, 274));
        QCOMPARE(target->size(), QSize(366, 274));
        QVERIFY(live->parentWidget()->x() < target->parentWidget()->x());
        QVERIFY(!child<QLabel>(webcam, QStringLiteral("imgBianco"))->isVisible());
        // A webcam on the left, a camera on the right, until something is captured.
        QVERIFY(
            samePicture(webcam->cameraImage(), Artwork::draw(QStringLiteral("webcam/imgBianco"))));
        QVERIFY(
            samePicture(webcam->targetImage(), Artwork::draw(QStringLiteral("webcam/imgTarget"))));
        webcam->close();
    });
}

void TestPhoto::importWithoutCaptureGivesCameraDrawing() {
    useFakeCamera();
    frmAnagrafica->setPhoto(filled(30, 30, Qt::red));
    bool closed = false;
    withWebCam([&](TfrmWebCam *webcam) {
        QTest::mouseClick(child<QPushButton>(webcam, QStringLiteral("btnImportaFoto")),
                          Qt::LeftButton);
        closed = !webcam->isVisible();
    });
    QVERIFY(closed);
    QVERIFY(samePicture(frmAnagrafica->photo().whole(),
                        Artwork::draw(QStringLiteral("webcam/imgTarget"))));
    // The photo file is written only when the record is saved.
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList());
}

void TestPhoto::captureWithCameraOffCopiesWebcamDrawing() {
    useFakeCamera();
    withWebCam([&](TfrmWebCam *webcam) {
        QTest::mouseClick(child<QPushButton>(webcam, QStringLiteral("btnCattura")), Qt::LeftButton);
        QVERIFY(
            samePicture(webcam->targetImage(), Artwork::draw(QStringLiteral("webcam/imgBianco"))));
        QTest::mouseClick(child<QPushButton>(webcam, QStringLiteral("btnImportaFoto")),
                          Qt::LeftButton);
    });
    QVERIFY(samePicture(frmAnagrafica->photo().whole(),
                        Artwork::draw(QStringLiteral("webcam/imgBianco"))));
    QVERIFY(messages->shown.isEmpty());
}

void TestPhoto::framesReachLiveImageAndCaptureFreezesOne() {
    useFakeCamera();
    const QImage first = filled(640, 480, QColor(220, 40, 40));
    const QImage second = filled(640, 480, QColor(40, 40, 220));
    const QImage third = filled(640, 480, QColor(40, 220, 40));
    withWebCam([&](TfrmWebCam *webcam) {
        auto press = [webcam](const char *name) {
            QTest::mouseClick(child<QPushButton>(webcam, QLatin1String(name)), Qt::LeftButton);
        };
        auto *live = child<QLabel>(webcam, QStringLiteral("imgCamera"));
        // Off: frames are not shown.
        camera->pushFromAnotherThread(first);
        QTest::qWait(50);
        QVERIFY(
            samePicture(webcam->cameraImage(), Artwork::draw(QStringLiteral("webcam/imgBianco"))));

        press("btnAccendi");
        QCOMPARE(camera->switchedOn, 1);
        QVERIFY(camera->isActive());
        camera->pushFromAnotherThread(first);
        // The frame is handed to the user-interface thread, not drawn on the camera's.
        QVERIFY(!samePicture(webcam->cameraImage(), first));
        QTRY_VERIFY(samePicture(webcam->cameraImage(), first));
        QVERIFY(near(live->pixmap().toImage().pixel(live->pixmap().width() / 2, 10),
                     QColor(220, 40, 40)));

        press("btnCattura");
        camera->pushFromAnotherThread(second);
        QTRY_VERIFY(samePicture(webcam->cameraImage(), second));
        QVERIFY(samePicture(webcam->targetImage(), first));

        // A frame still on its way when the camera goes off is not shown.
        camera->push(third);
        press("btnSpegni");
        QCOMPARE(camera->switchedOff, 1);
        QTest::qWait(50);
        camera->pushFromAnotherThread(third);
        QTest::qWait(50);
        QVERIFY(samePicture(webcam->cameraImage(), second));

        press("btnAccendi");
        press("btnImportaFoto");
        QVERIFY(!camera->isActive());
        QVERIFY(!webcam->isVisible());
    });
    QVERIFY(samePicture(frmAnagrafica->photo().whole(), first));
    QCOMPARE(frmAnagrafica->photo().size(), QSize(640, 480));
}

void TestPhoto::savingCapturedFrame() {
    useFakeCamera();
    QString answer = folder->file(QStringLiteral("scatto"));
    FilePicker::setAnswer([&](const QString &title, const QString &filter) {
        pickerTitles << title;
        pickerFilters << filter;
        return answer;
    });
    const QImage frame = filled(320, 240, QColor(230, 180, 20));
    withWebCam([&](TfrmWebCam *webcam) {
        auto press = [webcam](const char *name) {
            QTest::mouseClick(child<QPushButton>(webcam, QLatin1String(name)), Qt::LeftButton);
        };
        press("btnAccendi");
        camera->push(frame);
        QTRY_VERIFY(samePicture(webcam->cameraImage(), frame));
        press("btnCattura");
        press("btnSalvaFotogramma");
        QCOMPARE(pickerTitles, QStringList{QStringLiteral("Selezionare la cartella in cui si "
                                                          "desidera salvare il file Jpeg.")});
        QCOMPARE(pickerFilters, QStringList{QStringLiteral("File Jpeg (*.jpg)")});
        const QString written = folder->file(QStringLiteral("scatto.jpg"));
        QCOMPARE(imageFormat(written), QByteArray("jpeg"));
        QCOMPARE(QImage(written).size(), QSize(320, 240));
        QVERIFY(samePicture(webcam->targetImage(), frame));

        // A failed write shows the webcam drawing in place of the captured frame.
        SafeWrite::setFailWrites(true);
        answer = folder->file(QStringLiteral("altro.jpg"));
        press("btnSalvaFotogramma");
        QVERIFY(!QFile::exists(answer));
        QVERIFY(
            samePicture(webcam->targetImage(), Artwork::draw(QStringLiteral("webcam/imgBianco"))));
        webcam->close();
    });
    QVERIFY(messages->shown.isEmpty());
}

void TestPhoto::closingSwitchesCameraOff() {
    useFakeCamera();
    const QImage before = frmAnagrafica->photo().whole();
    withWebCam([&](TfrmWebCam *webcam) {
        QTest::mouseClick(child<QPushButton>(webcam, QStringLiteral("btnAccendi")), Qt::LeftButton);
        QVERIFY(camera->isActive());
        camera->push(filled(64, 48, Qt::magenta));
        QTRY_COMPARE(webcam->cameraImage().size(), QSize(64, 48));
        // The window's close button.
        webcam->close();
        QVERIFY(!webcam->isVisible());
        QVERIFY(!camera->isActive());
        QCOMPARE(camera->switchedOff, 1);
    });
    // Closing imports nothing.
    QCOMPARE(frmAnagrafica->photo().whole(), before);
}

void TestPhoto::noCameraIsHarmless() {
    if (!QMediaDevices::videoInputs().isEmpty())
        QSKIP("this machine has a camera");
    withWebCam([&](TfrmWebCam *webcam) {
        QTest::mouseClick(child<QPushButton>(webcam, QStringLiteral("btnAccendi")), Qt::LeftButton);
        QTest::qWait(300);
        QVERIFY(
            samePicture(webcam->cameraImage(), Artwork::draw(QStringLiteral("webcam/imgBianco"))));
        QTest::mouseClick(child<QPushButton>(webcam, QStringLiteral("btnCattura")), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(webcam, QStringLiteral("btnSpegni")), Qt::LeftButton);
        webcam->close();
    });
    QVERIFY(messages->shown.isEmpty());
}

void TestPhoto::systemCameraComesFromItsModule_data() {
    QTest::addColumn<QString>("module");
    QTest::addColumn<bool>("loads");
    QTest::newRow("the build's module") << QString() << true;
    QTest::newRow("no module there") << QStringLiteral("missing/tarvello_camera") << false;
    QTest::newRow("not a library") << QStringLiteral("tarvello_camera") << false;
}

void TestPhoto::systemCameraComesFromItsModule() {
    QFETCH(QString, module);
    QFETCH(bool, loads);
    writeBytes(folder->file(QStringLiteral("libtarvello_camera.so")), "not a library");
    // Named as the program names it beside itself, without prefix or suffix.
    const QString before = CameraModule::file();
    CameraModule::setFile(module.isEmpty() ? QFileInfo(before).absolutePath() +
                                                 QStringLiteral("/tarvello_camera")
                                           : folder->file(module));
    int frames = 0;
    std::unique_ptr<CameraDevice> device =
        CameraModule::makeDevice([&frames](const QImage &) { ++frames; });
    CameraModule::setFile(before);
    QCOMPARE(bool(device), loads);
    if (!device || !QMediaDevices::videoInputs().isEmpty())
        return;
    // Without a camera, switching on and off delivers nothing.
    device->switchOn();
    QTest::qWait(100);
    device->switchOff();
    QCOMPARE(frames, 0);
}

TARVELLO_TEST_MAIN(TestPhoto)
#include "tst_photo.moc"
