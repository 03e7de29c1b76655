#include "common/artwork/Artwork.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <array>

class TestArtwork : public QObject {
    Q_OBJECT

private slots:
    // First, so that the pictures are compared as drawn in a fresh program: Qt's glyph caches
    // make a text drawn again come out a shade apart.
    void picturesKeepTheirPixels();
    void everyPictureIsListed();
    void drawsAtItsSizeWithContent_data();
    void drawsAtItsSizeWithContent();
    void unknownNames();
    void renderScalesIntoItsTarget();
    void defaultPhotoIsOpaque();
};

namespace {

// The pictures that the windows place, at the sizes their layouts leave for them.
const QList<QPair<QString, QSize>> &expectedPictures() {
    static const QList<QPair<QString, QSize>> pictures{
        {"avvio/imgIcona", {96, 82}},
        {"avvio/imgTitolo", {735, 68}},
        {"avvio/imgSottotitolo", {961, 22}},
        {"avvio/imgInfo", {30, 30}},
        {"avvio/imgGuida", {29, 28}},
        {"avvio/imgRedo", {280, 240}},
        {"avvio/btnRedo", {281, 42}},
        {"avvio/infRedo", {290, 105}},
        {"avvio/imgMovimenti", {280, 207}},
        {"avvio/btnMovimenti", {281, 42}},
        {"avvio/infMovimenti", {290, 105}},
        {"avvio/imgZiziduze", {233, 238}},
        {"avvio/btnZiziduze", {281, 42}},
        {"avvio/infZiziduze", {290, 105}},
        {"avvio/imgSito", {961, 22}},
        {"avvio/imgCopyright", {23, 22}},
        {"avvio/imgEsci", {17, 18}},
        {"password/imgLogo", {60, 63}},
        {"password/imgTitolo", {261, 28}},
        {"password/imgPadlock", {33, 30}},
        {"cambiapassword/imgTitolo", {216, 26}},
        {"cambiapassword/imgChiave", {54, 114}},
        {"guida/imgLogo", {587, 69}},
        {"guida/imgPDF", {27, 27}},
        {"info/imgLogo", {392, 54}},
        {"info/imgEmail", {23, 16}},
        {"splash/imgLogo", {625, 380}},
        {"splash/imgWeb", {39, 36}},
        {"elenco/imgLente", {32, 32}},
        {"trovaanagrafica/imgLogo", {817, 53}},
        {"trovaanagrafica/imgCerca", {80, 80}},
        {"trovaanagrafica/imgColonna", {78, 338}},
        {"sospesi/imgLogo", {817, 53}},
        {"scadute/imgLogo", {817, 53}},
        {"allegacartella/imgLogo", {48, 48}},
        {"allegacartella/imgCancella", {20, 20}},
        {"anagrafica/imgIntestazione", {560, 60}},
        {"anagrafica/cmdPrimo", {32, 32}},
        {"anagrafica/cmdIndietro", {32, 32}},
        {"anagrafica/cmdAvanti", {32, 32}},
        {"anagrafica/cmdUltimo", {32, 32}},
        {"anagrafica/btnNuovo", {110, 28}},
        {"anagrafica/btnDuplica", {110, 28}},
        {"anagrafica/btnSalva", {110, 28}},
        {"anagrafica/btnTrova", {110, 28}},
        {"anagrafica/btnAllegati", {110, 28}},
        {"anagrafica/btnAnteprima", {110, 28}},
        {"anagrafica/btnStampa", {110, 28}},
        {"anagrafica/btnScadenze", {110, 28}},
        {"anagrafica/btnScaduti", {110, 28}},
        {"anagrafica/btnEsporta", {110, 28}},
        {"anagrafica/btnGuida", {110, 28}},
        {"anagrafica/btnEsci", {110, 28}},
        {"anagrafica/spunta", {24, 24}},
        {"anagrafica/lettera", {24, 24}},
        {"anagrafica/gomma", {24, 24}},
        {"anagrafica/imgDecoro", {110, 84}},
        {"anagrafica/imgBianco", {366, 274}},
        {"codfisc/imgLogo", {442, 56}},
        {"partitaiva/imgLogo", {444, 56}},
        {"iban/imgLogo", {572, 56}},
        {"anagrafica/btnZoomFoto", {32, 32}},
        {"anagrafica/btnCancFoto", {32, 32}},
        {"anagrafica/btnCaricaFoto", {157, 40}},
        {"anagrafica/btnAcquisisciFoto", {157, 40}},
        {"anagrafica/btnSalvaFoto", {42, 40}},
        {"webcam/imgBianco", {366, 274}},
        {"webcam/imgTarget", {366, 274}},
        {"schedaana/imgCartella", {170, 130}},
        {"schedaana/imgLogo01", {56, 56}},
        {"schedaana/imgStampa", {56, 56}},
        {"schedaana/imgAnteprima", {56, 56}},
        {"schedaana/imgBianco", {230, 307}},
        {"esporta/imgLogo", {560, 56}},
        {"esporta/icoHand", {40, 32}},
        {"esporta/cmdEsporta", {48, 48}},
        {"esporta/cmdGuida", {48, 48}},
        {"esporta/cmdEsci", {48, 48}},
        {"stampamovimento/imgLogo01", {56, 56}},
        {"stampamovimento/imgStampante", {56, 56}},
        {"menumovimenti/imgTitolo", {560, 60}},
        {"menumovimenti/imgIllustrazione", {280, 207}},
        {"menumovimenti/imgGuida", {120, 40}},
        {"menumovimenti/imgEsci", {120, 40}},
        {"movimenti/cmdNuovo", {37, 39}},
        {"movimenti/cmdDuplica", {37, 39}},
        {"movimenti/cmdSalva", {37, 39}},
        {"movimenti/cmdTrova", {37, 39}},
        {"movimenti/cmdFile", {148, 32}},
        {"movimenti/cmdStampa", {148, 32}},
        {"movimenti/cmdPrimo", {37, 39}},
        {"movimenti/cmdIndietro", {37, 39}},
        {"movimenti/cmdAvanti", {37, 39}},
        {"movimenti/cmdUltimo", {37, 39}},
        {"movimenti/cmdEsporta", {37, 39}},
        {"movimenti/cmdScadenze", {37, 39}},
        {"movimenti/cmdGuida", {37, 39}},
        {"movimenti/cmdEsci", {37, 39}},
        {"movimenti/importa", {22, 22}},
        {"movimenti/spunta", {22, 22}},
        {"movimenti/gomma", {22, 22}},
        {"movimenti/lettera", {22, 22}},
        {"movimenti/imgSezione1", {80, 80}},
        {"movimenti/imgSezione5", {40, 40}},
        {"movimenti/imgSezione2", {80, 80}},
        {"movimenti/imgSezione3", {80, 80}},
        {"movimenti/imgSezione4", {64, 64}},
        {"movimenti/imgSaldato", {22, 22}},
        {"trovamovimenti/imgLogo", {817, 53}},
        {"trovamovimenti/imgCerca", {80, 80}},
        {"trovamovimenti/imgColonna", {78, 338}},
        {"sospesimov/imgLogo", {817, 53}},
        {"menuziziduze/imgTitolo", {955, 62}},
        {"menuziziduze/icoGirl", {240, 330}},
        {"menuziziduze/icoCalendario", {40, 40}},
        {"menuziziduze/icoFiltro", {40, 40}},
        {"menuziziduze/icoGasStation", {40, 40}},
        {"ziziduze/imgLogo", {995, 56}},
        {"ziziduze/imgGuida", {40, 40}},
    };
    return pictures;
}

} // namespace

void TestArtwork::everyPictureIsListed() {
    QStringList expected;
    for (const auto &picture : expectedPictures())
        expected += picture.first;
    QCOMPARE(Artwork::names(), expected);
}

void TestArtwork::drawsAtItsSizeWithContent_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("expectedSize");
    for (const auto &picture : expectedPictures())
        QTest::newRow(qPrintable(picture.first)) << picture.first << picture.second;
}

void TestArtwork::drawsAtItsSizeWithContent() {
    QFETCH(QString, name);
    QFETCH(QSize, expectedSize);

    QCOMPARE(Artwork::size(name), expectedSize);
    const QImage image = Artwork::draw(name);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), expectedSize);

    QSet<QRgb> colours;
    int painted = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            colours.insert(pixel);
            if (qAlpha(pixel) > 0)
                ++painted;
        }
    QVERIFY2(colours.size() > 2, "a flat picture");
    // Every picture covers a fair part of its box, so none is left nearly empty.
    QVERIFY2(painted * 10 >= image.width() * image.height(), qPrintable(QString::number(painted)));
}

void TestArtwork::unknownNames() {
    QVERIFY(Artwork::draw(QStringLiteral("avvio/imgNessuna")).isNull());
    QVERIFY(!Artwork::size(QStringLiteral("avvio/imgNessuna")).isValid());
    QImage target(10, 10, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    QVERIFY(!Artwork::render(QStringLiteral("imgIcona"), painter, QRectF(0, 0, 10, 10)));
}

void TestArtwork::renderScalesIntoItsTarget() {
    // The 30 x 30 "i" badge, painted twice as large into the middle of a wider image.
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        QVERIFY(Artwork::render(QStringLiteral("avvio/imgInfo"), painter, QRectF(50, 50, 60, 60)));
    }
    // Inside the enlarged badge, beyond the reach of one drawn at its natural size.
    QVERIFY(qAlpha(image.pixel(100, 80)) > 0);
    QVERIFY(qAlpha(image.pixel(80, 100)) > 0);
    // Nothing outside the target.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (x < 49 || x > 111 || y < 49 || y > 111)
                QCOMPARE(qAlpha(image.pixel(x, y)), 0);
}

void TestArtwork::defaultPhotoIsOpaque() {
    // The member form saves it as a JPEG: a transparent pixel would come out black there.
    const QImage image = Artwork::draw(QStringLiteral("anagrafica/imgBianco"));
    QVERIFY(!image.isNull());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 255)
                QFAIL(qPrintable(QStringLiteral("see-through at %1,%2").arg(x).arg(y)));
}

namespace {

// How far a drawn picture is from its reference. The drawing's anti-aliased edges come out a
// few levels apart on other processors and from one drawing to the next; a moved shape
// leaves a seam of pixels far apart, a changed colour moves the mean of the blocks it fills,
// a blank picture does both.
struct PictureDistance {
    int farPixels = 0;     // pixels a channel of which is more than farLevel apart
    double worstBlock = 0; // the largest change of a channel's mean over an 8 x 8 block
    QString sizeChange;    // not empty when the sizes differ
};

constexpr int farLevel = 64;
constexpr int blockSide = 8;
// Drawn again or on another processor, a block's mean moves by a level at most; a shape
// recoloured by 16 levels moves the blocks it fills by 13 and more, and a shape moved by one
// pixel leaves a seam of dozens of far pixels.
constexpr double blockTolerance = 10;
int farPixelsAllowed(const QSize &size) {
    return qMax(4, size.width() * size.height() / 2000);
}

PictureDistance distance(const QImage &drawnImage, const QImage &referenceImage) {
    PictureDistance result;
    if (drawnImage.size() != referenceImage.size()) {
        result.sizeChange = QStringLiteral("%1 x %2 instead of %3 x %4")
                                .arg(drawnImage.width())
                                .arg(drawnImage.height())
                                .arg(referenceImage.width())
                                .arg(referenceImage.height());
        return result;
    }
    // Premultiplied, so that a see-through pixel counts the same whatever colour it hides.
    const QImage drawn = drawnImage.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage reference = referenceImage.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int blocksAcross = (drawn.width() + blockSide - 1) / blockSide;
    const int blocksDown = (drawn.height() + blockSide - 1) / blockSide;
    // Per block and channel (a, r, g, b): the sum of the differences, signed, and the pixels.
    QList<std::array<qint64, 4>> sums(blocksAcross * blocksDown, {0, 0, 0, 0});
    QList<int> counts(blocksAcross * blocksDown, 0);
    for (int y = 0; y < drawn.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(drawn.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(reference.constScanLine(y));
        for (int x = 0; x < drawn.width(); ++x) {
            const std::array<int, 4> difference{
                qAlpha(a[x]) - qAlpha(b[x]), qRed(a[x]) - qRed(b[x]), qGreen(a[x]) - qGreen(b[x]),
                qBlue(a[x]) - qBlue(b[x])};
            const int block = (y / blockSide) * blocksAcross + x / blockSide;
            bool far = false;
            for (int c = 0; c < 4; ++c) {
                sums[block][c] += difference[c];
                far = far || qAbs(difference[c]) > farLevel;
            }
            ++counts[block];
            if (far)
                ++result.farPixels;
        }
    }
    for (int block = 0; block < sums.size(); ++block)
        for (int c = 0; c < 4; ++c)
            result.worstBlock =
                qMax(result.worstBlock, qAbs(double(sums[block][c]) / counts[block]));
    return result;
}

QString referencePath(const QString &name) {
    return QStringLiteral(TARVELLO_ARTWORK_REFERENCES "/") + name + QStringLiteral(".png");
}

} // namespace

void TestArtwork::picturesKeepTheirPixels() {
    // TARVELLO_ARTWORK_RECORD=<folder> writes the pictures that fail here (changed beyond the
    // tolerance, or without a reference) into that folder, laid out as the references are,
    // and names them: to look at them, or to record them again after a drawing was changed
    // on purpose. A picture within the tolerance is left alone, so that recording on another
    // machine rewrites only what changed.
    const QString record = qEnvironmentVariable("TARVELLO_ARTWORK_RECORD");
    QStringList changed;
    QStringList recorded;
    for (const QString &name : Artwork::names()) {
        const QImage drawn = Artwork::draw(name);
        const QImage reference(referencePath(name));
        QString why;
        if (reference.isNull()) {
            why = QStringLiteral("no reference image at ") + referencePath(name);
        } else {
            const PictureDistance d = distance(drawn, reference);
            if (!d.sizeChange.isEmpty())
                why = d.sizeChange;
            else if (d.farPixels > farPixelsAllowed(drawn.size()) || d.worstBlock > blockTolerance)
                why = QStringLiteral("%1 pixels far apart (%2 allowed), a block's mean off by "
                                     "%3 levels (%4 allowed)")
                          .arg(d.farPixels)
                          .arg(farPixelsAllowed(drawn.size()))
                          .arg(d.worstBlock, 0, 'f', 1)
                          .arg(blockTolerance);
        }
        if (why.isEmpty())
            continue;
        if (!record.isEmpty()) {
            const QString path = record + QLatin1Char('/') + name + QStringLiteral(".png");
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QVERIFY(drawn.save(path));
            qInfo().noquote() << "recorded:" << path << "-" << why;
            recorded += name;
            // Recorded over its own reference, the picture is the reference now.
            if (QFileInfo(path).canonicalFilePath() ==
                QFileInfo(referencePath(name)).canonicalFilePath())
                continue;
        }
        qWarning().noquote() << "changed:" << name << "-" << why;
        changed += name;
    }
    if (!record.isEmpty())
        qInfo().noquote() << recorded.size() << "of" << Artwork::names().size()
                          << "pictures recorded into" << record;
    QVERIFY2(changed.isEmpty(),
             qPrintable(QStringLiteral("%1 of %2 pictures changed, listed above; "
                                       "TARVELLO_ARTWORK_RECORD=<folder> writes them out")
                            .arg(changed.size())
                            .arg(Artwork::names().size())));
}

// The pictures' text is drawn with whatever fonts the machine has: the test draws with fonts
// of its own choosing, the ones the program's set-up installs, so that the references hold on
// any machine whatever other fonts are there and however its fontconfig is set.
static bool pinFonts(const QString &folder) {
    const QStringList files{
        QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"),
        QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"),
        QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"),
        QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"),
    };
    const QString fonts = folder + QStringLiteral("/fonts");
    QDir().mkpath(fonts);
    for (const QString &file : files)
        if (!QFile::link(file, fonts + QLatin1Char('/') + QFileInfo(file).fileName())) {
            qCritical("%s is missing: scripts/install-deps installs it", qPrintable(file));
            return false;
        }
    QFile config(folder + QStringLiteral("/fonts.conf"));
    if (!config.open(QIODevice::WriteOnly))
        return false;
    const QString alias = QStringLiteral("<alias binding=\"same\"><family>%1</family>"
                                         "<prefer><family>%2</family></prefer></alias>\n");
    QString text =
        QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM "
                       "\"fonts.dtd\">\n<fontconfig>\n<dir>%1</dir>\n"
                       "<cachedir>%2</cachedir>\n")
            .arg(fonts.toHtmlEscaped(), (folder + QStringLiteral("/cache")).toHtmlEscaped());
    text += alias.arg(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    for (const char *family : {"Verdana", "Tahoma", "sans-serif"})
        text += alias.arg(QLatin1String(family), QStringLiteral("DejaVu Sans"));
    text +=
        QStringLiteral("<match target=\"font\">\n"
                       "<edit name=\"antialias\" mode=\"assign\"><bool>true</bool></edit>\n"
                       "<edit name=\"hinting\" mode=\"assign\"><bool>true</bool></edit>\n"
                       "<edit name=\"hintstyle\" mode=\"assign\"><const>hintslight</const></edit>\n"
                       "<edit name=\"autohint\" mode=\"assign\"><bool>false</bool></edit>\n"
                       "<edit name=\"rgba\" mode=\"assign\"><const>none</const></edit>\n"
                       "</match>\n</fontconfig>\n");
    config.write(text.toUtf8());
    qputenv("FONTCONFIG_FILE", QFile::encodeName(config.fileName()));
    return true;
}

int main(int argc, char **argv) {
    // Before the application: fontconfig reads its settings once, when Qt first asks it.
    QTemporaryDir fontFolder;
    if (!fontFolder.isValid() || !pinFonts(fontFolder.path()))
        return 1;
    QApplication app(argc, argv);
    TestArtwork test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_artwork.moc"
