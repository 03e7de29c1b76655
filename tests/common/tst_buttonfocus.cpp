// Every push button that can take the focus shows that it has it, in every window: the
// keyboard paths move the focus onto a button and Return presses it, so the user must see
// where Return will act.
#include "support/TestSupport.h"

#include "access/forms/TfrmPassword.h"
#include "app/forms/Startup.h"
#include "budget/forms/TfrmMenuZiziduze.h"
#include "dialogs/forms/TfrmCalendario.h"
#include "journal/forms/TfrmMenuMovimenti.h"
#include "members/forms/TfrmSospesi.h"
#include "members/forms/TfrmTrovaAnagrafica.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

// A window as the program shows it; a kept window is only shown, a dialog made afresh.
using Opener = std::function<QWidget *(std::unique_ptr<QWidget> &made)>;
template <class Dialog> Opener fresh() {
    return [](std::unique_ptr<QWidget> &made) {
        made = std::make_unique<Dialog>(nullptr);
        return made.get();
    };
}
Opener kept(QWidget *(*window)()) {
    return [window](std::unique_ptr<QWidget> &) { return window(); };
}

QImage look(QWidget *window) {
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Pixels that differ beyond what anti-aliasing and hinting move, inside the area or outside.
int differing(const QImage &a, const QImage &b, const QRect &area, bool inside) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (area.contains(x, y) != inside)
                continue;
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))});
            if (d > 48)
                ++count;
        }
    return count;
}

// The blue of the windows' banners, in which the focus frame is drawn.
const QRgb bannerBlue = qRgb(0x2E, 0x6A, 0x9E);

// The pixels of the area that the focus changed, against the banners' blue: how many lie near
// it, and how many are astray, neither near it nor a blend of it over what was there before
// (anti-aliasing blends the frame's edge with the button under it). Tolerances, not exact
// values: the last bits of drawing differ between machines.
struct FrameColour {
    int nearBlue = 0;
    int astray = 0;
};
FrameColour frameColour(const QImage &before, const QImage &after, const QRect &area) {
    FrameColour result;
    const int blue[3] = {qRed(bannerBlue), qGreen(bannerBlue), qBlue(bannerBlue)};
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = before.pixel(x, y);
            const QRgb q = after.pixel(x, y);
            const int was[3] = {qRed(p), qGreen(p), qBlue(p)};
            const int now[3] = {qRed(q), qGreen(q), qBlue(q)};
            int change = 0;
            int offBlue = 0;
            for (int c = 0; c < 3; ++c) {
                change = std::max(change, std::abs(now[c] - was[c]));
                offBlue = std::max(offBlue, std::abs(now[c] - blue[c]));
            }
            if (change <= 48)
                continue;
            if (offBlue <= 24) {
                ++result.nearBlue;
                continue;
            }
            // The share of blue that best explains the new colour, and how far it stays off.
            double along = 0;
            double length = 0;
            for (int c = 0; c < 3; ++c) {
                along += double(now[c] - was[c]) * (blue[c] - was[c]);
                length += double(blue[c] - was[c]) * (blue[c] - was[c]);
            }
            const double share = length > 0 ? std::clamp(along / length, 0.0, 1.0) : 0.0;
            double off = 0;
            for (int c = 0; c < 3; ++c)
                off = std::max(off, std::abs(now[c] - (was[c] + share * (blue[c] - was[c]))));
            if (off > 24)
                ++result.astray;
        }
    return result;
}

} // namespace

Q_DECLARE_METATYPE(Opener)

class TestButtonFocus : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void focusedButtonLooksFocused_data();
    void focusedButtonLooksFocused();
};

void TestButtonFocus::initTestCase() {
    Startup::prepareApplication(*qApp);
    Startup::createForms();
}

void TestButtonFocus::focusedButtonLooksFocused_data() {
    QTest::addColumn<Opener>("open");
    QTest::addColumn<QString>("button");
    QTest::newRow("year chooser, Apri")
        << kept([]() -> QWidget * { return frmMenuMovimenti; }) << "btnApriPreventivi";
    QTest::newRow("due list, Trova") << fresh<TfrmSospesi>() << "btnTrova";
    QTest::newRow("due list, Chiudi") << fresh<TfrmSospesi>() << "btnChiudi";
    QTest::newRow("due list, Stampa") << fresh<TfrmSospesi>() << "btnStampa";
    QTest::newRow("member search, Cerca") << fresh<TfrmTrovaAnagrafica>() << "btnCerca";
    QTest::newRow("password, Esci") << kept([]() -> QWidget * { return frmPassword; }) << "cmdEsci";
    QTest::newRow("report parameters, Visualizza")
        << kept([]() -> QWidget * { return frmMenuZiziduze; }) << "btnVisualizza";
    QTest::newRow("calendar, Importa") << fresh<TfrmCalendario>() << "btnImportaData";
}

// The window without a focused control, then with the focus on the button as a Return chain
// puts it there: the button looks otherwise, by a frame in the banners' blue, and nothing else
// of the window does.
void TestButtonFocus::focusedButtonLooksFocused() {
    QFETCH(Opener, open);
    QFETCH(QString, button);
    MessageSpy messages;
    std::unique_ptr<QWidget> made;
    QWidget *window = open(made);
    window->setWindowState(Qt::WindowNoState);
    window->show();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *target = child<QPushButton>(window, button);
    QVERIFY(target->isVisible());
    if (QWidget *focused = window->focusWidget())
        focused->clearFocus();
    QCoreApplication::processEvents();
    const QImage before = look(window);
    target->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), target);
    QCoreApplication::processEvents();
    const QImage after = look(window);
    window->hide();

    QCOMPARE(after.size(), before.size());
    const QRect area(target->mapTo(window, QPoint(0, 0)), target->size());
    // At least a line around the button's caption, as long as the button's width.
    const int changed = differing(before, after, area, true);
    QVERIFY2(changed >= area.width(), qPrintable(QStringLiteral("%1 pixels").arg(changed)));
    QCOMPARE(differing(before, after, area, false), 0);
    // The change is a frame in the banners' blue: a line's worth of pixels near it, and the
    // rest blends of it over the button.
    const FrameColour colour = frameColour(before, after, area);
    QVERIFY2(colour.nearBlue >= area.width(),
             qPrintable(QStringLiteral("%1 pixels near the blue").arg(colour.nearBlue)));
    QVERIFY2(colour.astray == 0,
             qPrintable(QStringLiteral("%1 pixels of another colour").arg(colour.astray)));
}

TARVELLO_TEST_MAIN(TestButtonFocus)
#include "tst_buttonfocus.moc"
