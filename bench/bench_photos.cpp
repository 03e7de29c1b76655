// Times moving through members whose photos come from today's phones, through the real
// member form painted on an offscreen display, beside a plain whole decode of the same
// photo file with libjpeg, and measures the memory that browsing them takes.
//
//   tarvello_photo_bench [moves] [megapixels ...]   (default 8 moves; 12, 108 and 200 MP)
//
// For each size a child run makes the photo (a detailed 4:3 picture, JPEG at quality 92),
// and two more measure: one the CPU time of each move and of a plain decode just before it
// (the medians and the median of the pairs' ratios), the other the peak memory of moves
// alone, so that the plain decodes' own pictures do not count in it.

#include "app/forms/Startup.h"
#include "common/ProgramFolder.h"
#include "common/forms/ClickableLabel.h"
#include "common/forms/MessageBoxes.h"
#include "members/MemberRecord.h"
#include "members/forms/TfrmAnagrafica.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace {

// Records with a photo each; the moves go back and forth between the first two.
constexpr int Records = 3;

double cpuMillis() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double peakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

double currentMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').constFirst().toDouble() / 1024.0;
    return 0;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A phone's photo as far as the decoder can tell: smooth light, many edges and the fine
// grain of a small sensor, so that its size per pixel is a camera's.
void makePhoto(const QString &path, int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient light(0, 0, width, height);
    light.setColorAt(0, QColor(40, 90, 160));
    light.setColorAt(0.5, QColor(230, 200, 150));
    light.setColorAt(1, QColor(30, 70, 40));
    painter.fillRect(picture.rect(), light);
    QRandomGenerator random(12);
    painter.setPen(Qt::NoPen);
    const int shapes = width * height / 4000;
    for (int i = 0; i < shapes; ++i) {
        painter.setBrush(QColor::fromRgb(random.generate() | 0xFF000000));
        const int size = 4 + random.bounded(width / 40 + 1);
        painter.drawEllipse(random.bounded(width), random.bounded(height), size, size * 2 / 3);
    }
    painter.end();
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int grain = int(random.bounded(13)) - 6;
            const QRgb p = line[x];
            line[x] = qRgb(qBound(0, qRed(p) + grain, 255), qBound(0, qGreen(p) + grain, 255),
                           qBound(0, qBlue(p) + grain, 255));
        }
    }
    QImageWriter writer(path, "jpg");
    writer.setQuality(92);
    if (!writer.write(picture))
        qFatal("the photo could not be written");
}

// The plain whole decode that the moves are measured against.
void plainDecode(const QByteArray &jpeg) {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(jpeg.constData()),
                 static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&info);
    std::vector<unsigned char> picture(size_t(info.output_width) * info.output_height * 4);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = picture.data() + size_t(info.output_scanline) * info.output_width * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
}

// The member form over the archive in folder, every photo file the same photo.
void openMemberForm(QApplication &app, const QString &folder) {
    ProgramFolder::setOverride(folder);
    Startup::prepareApplication(app);
    Startup::createForms();
    Messages::setHandler([](Messages::Kind, const QString &) { return true; });
    frmAnagrafica->show();
}

void showFirst() {
    QTest::mouseClick(frmAnagrafica->findChild<ClickableLabel *>(QStringLiteral("cmdPrimo")),
                      Qt::LeftButton);
}

// One move: the next record (or back to the first), its photo shown and painted.
void move(int i) {
    const char *arrow = i % 2 == 0 ? "cmdAvanti" : "cmdIndietro";
    QTest::mouseClick(frmAnagrafica->findChild<ClickableLabel *>(QLatin1String(arrow)),
                      Qt::LeftButton);
    if (frmAnagrafica->grab().isNull())
        qFatal("nothing painted");
}

int run(const QStringList &arguments) {
    return QProcess::execute(QCoreApplication::applicationFilePath(), arguments);
}

} // namespace

int main(int argc, char *argv[]) {
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "--make") {
        const QString folder = QString::fromLocal8Bit(argv[2]);
        makePhoto(folder + QStringLiteral("/foto.jpg"), QByteArray(argv[3]).toInt(),
                  QByteArray(argv[4]).toInt());
        QFile archive(folder + QStringLiteral("/Redo.pro"));
        if (!archive.open(QIODevice::WriteOnly))
            qFatal("the archive could not be written");
        for (int n = 1; n <= Records; ++n) {
            TSchedaSocio record;
            record.CognomeNome = QStringLiteral("Socio %1").arg(n);
            archive.write(record.encode());
            QFile::copy(folder + QStringLiteral("/foto.jpg"),
                        folder + QStringLiteral("/%1.jpg").arg(n));
        }
        return 0;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (mode == "--cpu" || mode == "--memory") {
        QApplication app(argc, argv);
        const QString folder = QString::fromLocal8Bit(argv[2]);
        const int moves = QByteArray(argv[3]).toInt();
        openMemberForm(app, folder);
        if (mode == "--memory") {
            // Before any photo is shown.
            const double before = currentMiB();
            showFirst();
            for (int i = 0; i < moves; ++i)
                move(i);
            std::printf("%.0f %.0f\n", before, peakMiB());
            return 0;
        }
        QFile photo(folder + QStringLiteral("/foto.jpg"));
        if (!photo.open(QIODevice::ReadOnly))
            qFatal("no photo");
        const QByteArray jpeg = photo.readAll();
        showFirst();
        std::vector<double> decodes, moveTimes, ratios;
        for (int i = 0; i < moves; ++i) {
            double start = cpuMillis();
            plainDecode(jpeg);
            const double decode = cpuMillis() - start;
            start = cpuMillis();
            move(i);
            const double moved = cpuMillis() - start;
            decodes.push_back(decode);
            moveTimes.push_back(moved);
            ratios.push_back(moved / decode);
        }
        std::printf("%.1f %.1f %.2f\n", median(moveTimes), median(decodes), median(ratios));
        return 0;
    }

    QCoreApplication app(argc, argv);
    const int moves = argc > 1 ? QByteArray(argv[1]).toInt() : 8;
    QList<int> sizes;
    for (int i = 2; i < argc; ++i)
        sizes << QByteArray(argv[i]).toInt();
    if (sizes.isEmpty())
        sizes = {12, 108, 200};
    std::printf("%d moves a size, CPU time of the whole process (every thread)\n\n", moves);
    std::printf("| photo | pixels | file MB | move ms | decode ms | ratio | RSS before MB | "
                "peak MB |\n|---|---|---:|---:|---:|---:|---:|---:|\n");
    std::fflush(stdout);
    for (const int megapixels : sizes) {
        // 4:3, as phones take them.
        const int width = int(std::lround(std::sqrt(megapixels * 1e6 * 4 / 3) / 16) * 16);
        const int height = width * 3 / 4;
        QTemporaryDir folder;
        if (run({QStringLiteral("--make"), folder.path(), QString::number(width),
                 QString::number(height)}) != 0)
            qFatal("the photo could not be made");
        QProcess cpu, memory;
        for (auto [process, kind] : {std::pair{&cpu, "--cpu"}, std::pair{&memory, "--memory"}}) {
            process->start(QCoreApplication::applicationFilePath(),
                           {QLatin1String(kind), folder.path(), QString::number(moves)});
            process->waitForFinished(-1);
            if (process->exitCode() != 0)
                qFatal("%s failed: %s", kind, process->readAllStandardError().constData());
        }
        const QList<QByteArray> times = cpu.readAllStandardOutput().trimmed().split(' ');
        const QList<QByteArray> mib = memory.readAllStandardOutput().trimmed().split(' ');
        std::printf("| %d MP | %dx%d | %.1f | %s | %s | %s | %s | %s |\n", megapixels, width,
                    height, double(QFile(folder.filePath(QStringLiteral("foto.jpg"))).size()) / 1e6,
                    times.value(0).constData(), times.value(1).constData(),
                    times.value(2).constData(), mib.value(0).constData(), mib.value(1).constData());
        std::fflush(stdout);
    }
    return 0;
}
