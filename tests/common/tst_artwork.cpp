#include "common/Artwork.h"

#include <QPainter>
#include <QSet>
#include <QTest>

class TestArtwork : public QObject {
    Q_OBJECT

private slots:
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

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
