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
// puts it there: the button looks otherwise, and nothing else of the window does.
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
}

TARVELLO_TEST_MAIN(TestButtonFocus)
#include "tst_buttonfocus.moc"
