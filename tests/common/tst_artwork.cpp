#include "common/artwork/Artwork.h"

#include <QCryptographicHash>
#include <QPainter>
#include <QSet>
#include <QTest>

class TestArtwork : public QObject {
    Q_OBJECT

private slots:
    // First: Qt's glyph caches make a text drawn again come out a shade apart from its first
    // drawing, so the digests are taken from pictures drawn in a fresh program.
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

// A digest of every pixel of a picture, so that reshaping the drawing code is shown to leave
// each picture exactly as it was.
static QByteArray pixelDigest(const QImage &drawn) {
    const QImage image = drawn.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (int y = 0; y < image.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(image.constScanLine(y)),
                                    image.width() * 4));
    return hash.result().toHex().left(16);
}

void TestArtwork::picturesKeepTheirPixels() {
    // Taken from the pictures as they were drawn when the drawing code was last reshaped.
    static const QList<QPair<QString, QByteArray>> digests{
        {"avvio/imgIcona", "6abeda19bc2fceae"},
        {"avvio/imgTitolo", "090e6d6e35e6cc38"},
        {"avvio/imgSottotitolo", "8b173c34e3c8d975"},
        {"avvio/imgInfo", "7596c2b732cc90ca"},
        {"avvio/imgGuida", "6c4087c8cfb2de4a"},
        {"avvio/imgRedo", "3282a526abcd4711"},
        {"avvio/btnRedo", "08c6e93ab8e97b49"},
        {"avvio/infRedo", "3f87a8fb54e67aa8"},
        {"avvio/imgMovimenti", "83ad21f2220463f1"},
        {"avvio/btnMovimenti", "4d8f6039964eced9"},
        {"avvio/infMovimenti", "78f1ff9daab12a92"},
        {"avvio/imgZiziduze", "00d31d808a132e66"},
        {"avvio/btnZiziduze", "ef116c4ef69814b8"},
        {"avvio/infZiziduze", "a94d9debab8d76c1"},
        {"avvio/imgSito", "09ca36e83c36390a"},
        {"avvio/imgCopyright", "d25bf29d4354fb27"},
        {"avvio/imgEsci", "27dc31149101f0d0"},
        {"password/imgLogo", "38dd0d507c297d98"},
        {"password/imgTitolo", "09a2a68005ca0f78"},
        {"password/imgPadlock", "6b73d00bee5eaf36"},
        {"cambiapassword/imgTitolo", "65d31a3d54c08b89"},
        {"cambiapassword/imgChiave", "3f3b03bfd0a9cd29"},
        {"guida/imgLogo", "a4f16f5b33234d5c"},
        {"guida/imgPDF", "740f8d883bedde11"},
        {"info/imgLogo", "f3e8a78f687151a9"},
        {"info/imgEmail", "d17d12c4732f5905"},
        {"splash/imgLogo", "51dfc02fb803ce53"},
        {"splash/imgWeb", "88135a861d5c048f"},
        {"elenco/imgLente", "854c0c3d3978af98"},
        {"trovaanagrafica/imgLogo", "5b4b589779fabc9f"},
        {"trovaanagrafica/imgCerca", "96e8098c314543dd"},
        {"trovaanagrafica/imgColonna", "c36965daf5b5cc51"},
        {"sospesi/imgLogo", "2a70426fe06390e9"},
        {"scadute/imgLogo", "83465f9c71875feb"},
        {"allegacartella/imgLogo", "d01044a8956f2979"},
        {"allegacartella/imgCancella", "7b3ab7617ff095d4"},
        {"anagrafica/imgIntestazione", "c9ffb15c263f8756"},
        {"anagrafica/cmdPrimo", "38fea62fab28f403"},
        {"anagrafica/cmdIndietro", "1a1e0fdf2a4edeac"},
        {"anagrafica/cmdAvanti", "11436414fa46f54f"},
        {"anagrafica/cmdUltimo", "dd30334304dbd1df"},
        {"anagrafica/btnNuovo", "de72662a749911d2"},
        {"anagrafica/btnDuplica", "ca1f425684b7fcd0"},
        {"anagrafica/btnSalva", "43b5eab8bde803a2"},
        {"anagrafica/btnTrova", "1fbf622238a86515"},
        {"anagrafica/btnAllegati", "b6cd6911e4616b12"},
        {"anagrafica/btnAnteprima", "b737c51c47c07b0c"},
        {"anagrafica/btnStampa", "9938eb49bda75b19"},
        {"anagrafica/btnScadenze", "c9f1604211ef97f3"},
        {"anagrafica/btnScaduti", "7bcb3726738ca76d"},
        {"anagrafica/btnEsporta", "8647bbd751f43854"},
        {"anagrafica/btnGuida", "874365bdb65fd318"},
        {"anagrafica/btnEsci", "d0f53bf1e20f638f"},
        {"anagrafica/spunta", "77312b98e83c7af4"},
        {"anagrafica/lettera", "1fcdaf2b61dd0db7"},
        {"anagrafica/gomma", "662cba0404afa3de"},
        {"anagrafica/imgDecoro", "48104f2afc6a836d"},
        {"anagrafica/imgBianco", "be5e4ee5ff6e3e75"},
        {"codfisc/imgLogo", "f7824a141936ca25"},
        {"partitaiva/imgLogo", "cebff5f89a02f5f7"},
        {"iban/imgLogo", "d3a94b24e51b82cc"},
        {"anagrafica/btnZoomFoto", "2a23d43fa332c06d"},
        {"anagrafica/btnCancFoto", "e1eac85c22e5ed03"},
        {"anagrafica/btnCaricaFoto", "1f00ff1e442bfccb"},
        {"anagrafica/btnAcquisisciFoto", "fb0a56801b87b360"},
        {"anagrafica/btnSalvaFoto", "439ba2574ff29565"},
        {"webcam/imgBianco", "193b30ef80755402"},
        {"webcam/imgTarget", "cffa083fc1614756"},
        {"schedaana/imgCartella", "5eaf40d3b2c2c8ed"},
        {"schedaana/imgLogo01", "6f12f624c36ddcda"},
        {"schedaana/imgStampa", "b1ea7e8581f4daee"},
        {"schedaana/imgAnteprima", "0712cf4000da950b"},
        {"schedaana/imgBianco", "2bb9900ac4d4b53f"},
        {"esporta/imgLogo", "5861712d351f3a48"},
        {"esporta/icoHand", "23df6ae5f7ec43e8"},
        {"esporta/cmdEsporta", "0a47d0a552cf5e2f"},
        {"esporta/cmdGuida", "b9be27edaea5e25a"},
        {"esporta/cmdEsci", "bbc653f6b942d536"},
        {"stampamovimento/imgLogo01", "c9f545de1d3e9db3"},
        {"stampamovimento/imgStampante", "b1ea7e8581f4daee"},
        {"menumovimenti/imgTitolo", "5500ae415636e3dd"},
        {"menumovimenti/imgIllustrazione", "83ad21f2220463f1"},
        {"menumovimenti/imgGuida", "9feecaae5a99e6d8"},
        {"menumovimenti/imgEsci", "cbb1fdb6c214ef34"},
        {"movimenti/cmdNuovo", "4f6330d8880d26a2"},
        {"movimenti/cmdDuplica", "823246b9fae78e68"},
        {"movimenti/cmdSalva", "d5761f51b290e73e"},
        {"movimenti/cmdTrova", "067706fcd162895e"},
        {"movimenti/cmdFile", "0589951f766f0de2"},
        {"movimenti/cmdStampa", "f0f465a64ebc3137"},
        {"movimenti/cmdPrimo", "263ceb6a75fcca93"},
        {"movimenti/cmdIndietro", "982e5aa6793f73fb"},
        {"movimenti/cmdAvanti", "bc8f9f50962ac32f"},
        {"movimenti/cmdUltimo", "c2a00669f0013f0c"},
        {"movimenti/cmdEsporta", "35620538544b0dfb"},
        {"movimenti/cmdScadenze", "6d8a34af1cd769e0"},
        {"movimenti/cmdGuida", "3f4f4fa0ab33811f"},
        {"movimenti/cmdEsci", "1cd74a293979d082"},
        {"movimenti/importa", "568359258440d7cd"},
        {"movimenti/spunta", "33c2e4d6ef9007fc"},
        {"movimenti/gomma", "ef0b3711fb889ede"},
        {"movimenti/lettera", "1c1b63038dd580d2"},
        {"movimenti/imgSezione1", "ac5a4fb29c893407"},
        {"movimenti/imgSezione5", "dfc4ec308946188a"},
        {"movimenti/imgSezione2", "1b7236cacd44293c"},
        {"movimenti/imgSezione3", "1d8c144e89e98e67"},
        {"movimenti/imgSezione4", "b71f10eea24e7086"},
        {"movimenti/imgSaldato", "9aac09a2d73fbb6d"},
        {"trovamovimenti/imgLogo", "0a677dad0d649a51"},
        {"trovamovimenti/imgCerca", "0ea0d054a61877fa"},
        {"trovamovimenti/imgColonna", "3f8249c2269f6056"},
        {"sospesimov/imgLogo", "64e80b00ea6b9d07"},
        {"menuziziduze/imgTitolo", "90e39cac8fae6f1b"},
        {"menuziziduze/icoGirl", "5b1018dbe7bb4742"},
        {"menuziziduze/icoCalendario", "e12b63cac5806dae"},
        {"menuziziduze/icoFiltro", "ad1b4681846e4016"},
        {"menuziziduze/icoGasStation", "783d250e57e14d71"},
        {"ziziduze/imgLogo", "c802ff4180f6dde6"},
        {"ziziduze/imgGuida", "39783e12dd384798"},
    };
    QStringList names;
    QStringList changed;
    for (const auto &[name, digest] : digests) {
        names += name;
        const QByteArray drawn = pixelDigest(Artwork::draw(name));
        if (drawn != digest)
            changed += name + QStringLiteral(" now ") + QString::fromLatin1(drawn);
    }
    QCOMPARE(names, Artwork::names());
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(u' ')));
}

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
