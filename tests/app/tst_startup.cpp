// The program's start as main() runs it: the password window first, shown with the
// program's formats in force, and the other windows made in their order right after it has
// been painted.
#include "support/TestSupport.h"

#include "access/Crypt.h"
#include "access/forms/TfrmPassword.h"
#include "app/forms/Startup.h"
#include "app/forms/TfrmAvvio.h"
#include "budget/forms/TfrmMenuZiziduze.h"
#include "common/FormatSettings.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// The shared libraries mapped into this process whose names hold the given text.
QStringList loadedLibraries(const QByteArray &part) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("/proc/self/maps unreadable")};
    QStringList found;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QString file = QString::fromLocal8Bit(line.mid(line.lastIndexOf(' ') + 1));
        if (file.contains(QLatin1String(part)) && !found.contains(file))
            found << file;
    }
    return found;
}
} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void passwordWindowFirstThenTheOthersInOrder();
    void passwordAcceptedBeforeTheOthersAreMade();
};

void TestStartup::passwordWindowFirstThenTheOthersInOrder() {
    FormatSettings::resetToSystem();
    Startup::prepareApplication(*qApp);
    Startup::showMainFormFirst();

    // Only the main window exists as it shows, and dates and numbers already use the
    // program's formats.
    QCOMPARE(Startup::createdForms(), QStringList{QStringLiteral("TfrmPassword")});
    QCOMPARE(Startup::mainForm(), static_cast<QWidget *>(frmPassword));
    QVERIFY(frmPassword->isVisible());
    QVERIFY(!frmAvvio);
    QCOMPARE(FormatSettings::formatDate(QDate(2026, 3, 5)), QStringLiteral("05/03/2026"));
    QCOMPARE(FormatSettings::decimalSeparator(), QLatin1Char(','));

    QVERIFY(QTest::qWaitForWindowExposed(frmPassword));
    QTRY_COMPARE(
        Startup::createdForms(),
        QStringList({QStringLiteral("TfrmPassword"), QStringLiteral("TfrmAvvio"),
                     QStringLiteral("TfrmCambiaPassword"), QStringLiteral("TfrmAnagrafica"),
                     QStringLiteral("TfrmMenuMovimenti"), QStringLiteral("TfrmMovimenti"),
                     QStringLiteral("TfrmMenuZiziduze")}));
    // The others stay hidden, and the password window stays the one on screen.
    QVERIFY(!frmAvvio->isVisible());
    QVERIFY(!frmMenuZiziduze->isVisible());
    QVERIFY(frmPassword->isVisible());
    QCOMPARE(Startup::mainForm(), static_cast<QWidget *>(frmPassword));
    // Painting again makes nothing more.
    frmPassword->repaint();
    QApplication::processEvents();
    QCOMPARE(Startup::createdForms().size(), 7);
    // The camera's multimedia libraries wait for the first switch-on.
    QCOMPARE(loadedLibraries("Multimedia"), QStringList());
    QVERIFY(!loadedLibraries("libQt6Widgets").isEmpty());
}

void TestStartup::passwordAcceptedBeforeTheOthersAreMade() {
    // The password typed and confirmed before the first painting is over: the other windows
    // are made there and then, in their order, and the start menu shows.
    TempProgramFolder folder;
    writeBytes(folder.file(QStringLiteral("unins000.dll")),
               "[Accesso]\r\nValore=" +
                   TCrypt::Encripta(QStringLiteral("BENVENUTOADMIN")).toLatin1() + "\r\n");
    Startup::showMainFormFirst();
    QCOMPARE(Startup::createdForms(), QStringList{QStringLiteral("TfrmPassword")});
    child<QLineEdit>(frmPassword, QStringLiteral("txtPassword"))
        ->setText(QStringLiteral("benvenutoadmin"));
    QTest::mouseClick(child<QPushButton>(frmPassword, QStringLiteral("cmdOK")), Qt::LeftButton);

    QCOMPARE(Startup::createdForms().size(), 7);
    QCOMPARE(Startup::createdForms().at(1), QStringLiteral("TfrmAvvio"));
    QVERIFY(frmAvvio->isVisible());
    QVERIFY(!frmPassword->isVisible());
    // The first painting, when it comes, makes nothing more.
    QApplication::processEvents();
    QCOMPARE(Startup::createdForms().size(), 7);
    frmAvvio->hide();
}

TARVELLO_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
