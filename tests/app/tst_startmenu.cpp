// The start-up sequence, the start menu and the ways the program ends.
#include "support/TestSupport.h"

#include "access/forms/TfrmPassword.h"
#include "app/GuideTexts.h"
#include "app/forms/Startup.h"
#include "app/forms/TfrmAvvio.h"
#include "budget/forms/TfrmMenuZiziduze.h"
#include "common/FormatSettings.h"
#include "common/Publisher.h"
#include "common/forms/ClickableLabel.h"
#include "dialogs/forms/TfrmGuida.h"
#include "journal/forms/TfrmMenuMovimenti.h"
#include "journal/forms/TfrmMovimenti.h"
#include "members/forms/TfrmAnagrafica.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

class TestStartMenu : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void startupCreatesFormsInOrderAndSetsFormats();
    void startMenuLayout();
    void guideShowsOverviewInFreshInstances();
    void contactAndAboutOpenTheirWindows();
    void siteHandsTheWebLinkToTheSystem();
    void exitPictureEndsTheProgram();
    void closingTheWindowEndsTheProgram();
    void closingAModuleBringsTheMenuBack_data();
    void closingAModuleBringsTheMenuBack();

private:
    // Clicks the start-menu label with that object name.
    void click(const QString &name);
};

void TestStartMenu::initTestCase() {
    // The system's formats first: the start menu's creation must replace them.
    FormatSettings::resetToSystem();
    Startup::prepareApplication(*qApp);
    Startup::createForms();
    QVERIFY(frmAvvio);
}

void TestStartMenu::click(const QString &name) {
    QTest::mouseClick(child<ClickableLabel>(frmAvvio, name), Qt::LeftButton);
}

void TestStartMenu::startupCreatesFormsInOrderAndSetsFormats() {
    // Forms are created in this order, and the password window, not the start menu, is the main
    // form.
    QCOMPARE(Startup::createdForms(),
             QStringList({QStringLiteral("TfrmPassword"), QStringLiteral("TfrmAvvio"),
                          QStringLiteral("TfrmCambiaPassword"), QStringLiteral("TfrmAnagrafica"),
                          QStringLiteral("TfrmMenuMovimenti"), QStringLiteral("TfrmMovimenti"),
                          QStringLiteral("TfrmMenuZiziduze")}));
    QCOMPARE(Startup::mainForm(), static_cast<QWidget *>(frmPassword));
    // No window has been shown yet, and dates and numbers already use the program's formats.
    QVERIFY(!frmAvvio->isVisible());
    QCOMPARE(FormatSettings::formatDate(QDate(2026, 3, 5)), QStringLiteral("05/03/2026"));
    QCOMPARE(FormatSettings::decimalSeparator(), QLatin1Char(','));
}

void TestStartMenu::startMenuLayout() {
    frmAvvio->show();
    QCOMPARE(frmAvvio->windowTitle(), QStringLiteral(" Tarvello"));
    QVERIFY(frmAvvio->windowState() & Qt::WindowMaximized);
    auto *panel = child<QWidget>(frmAvvio, QStringLiteral("panContainer"));
    // The window starts maximised, and the panel keeps a fixed size whatever the window's size.
    QCOMPARE(panel->size(), QSize(995, 692));
    // The panel sits in the middle of whatever size the window takes.
    frmAvvio->setWindowState(Qt::WindowNoState);
    frmAvvio->resize(1200, 900);
    // With a 1200 by 900 window the panel must sit at (102, 104); QTRY is used because the new
    // size is applied through events.
    QTRY_COMPARE(panel->pos(), QPoint((1200 - 995) / 2, (900 - 692) / 2));

    struct Picture {
        const char *name;
        QRect geometry;
    };
    // Each label's expected geometry. The checks below require its pixmap to be exactly the
    // label's size, a pointing-hand cursor only on clickable labels, and no label that takes
    // focus.
    const Picture pictures[] = {
        {"imgIcona", {80, 12, 96, 82}},         {"imgTitolo", {188, 20, 735, 68}},
        {"imgSottotitolo", {17, 100, 961, 22}}, {"imgInfo", {14, 14, 30, 30}},
        {"imgGuida", {952, 16, 29, 28}},        {"imgRedo", {27, 184, 280, 240}},
        {"btnRedo", {27, 430, 281, 42}},        {"infRedo", {24, 480, 290, 105}},
        {"imgMovimenti", {355, 217, 280, 207}}, {"btnMovimenti", {355, 430, 281, 42}},
        {"infMovimenti", {352, 480, 290, 105}}, {"imgZiziduze", {708, 184, 233, 238}},
        {"btnZiziduze", {685, 430, 281, 42}},   {"infZiziduze", {682, 480, 290, 105}},
        {"imgSito", {17, 628, 961, 22}},        {"imgCopyright", {16, 660, 23, 22}},
        {"imgEsci", {960, 662, 17, 18}},
    };
    for (const Picture &p : pictures) {
        auto *label = child<QLabel>(frmAvvio, QLatin1String(p.name));
        QCOMPARE(label->geometry(), p.geometry);
        QCOMPARE(label->pixmap().size(), p.geometry.size());
        const bool clickable = qobject_cast<ClickableLabel *>(label) != nullptr;
        QCOMPARE(label->cursor().shape() == Qt::PointingHandCursor, clickable);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }
    frmAvvio->hide();
}

void TestStartMenu::guideShowsOverviewInFreshInstances() {
    QList<TfrmGuida *> seen;
    QStringList texts;
    // The callback runs for each dialog as it opens: it checks the parent, the title and the
    // read-only memo, then records the text and the instance.
    DialogSpy spy([&](QDialog *dialog) {
        auto *guide = qobject_cast<TfrmGuida *>(dialog);
        QVERIFY(guide);
        QCOMPARE(guide->parentWidget(), static_cast<QWidget *>(frmAvvio));
        QCOMPARE(child<QLabel>(guide, QStringLiteral("lblTitolo"))->text(),
                 QStringLiteral("Uno sguardo a Tarvello."));
        auto *text = child<QPlainTextEdit>(guide, QStringLiteral("txtGuida"));
        QVERIFY(text->isReadOnly());
        texts << text->toPlainText();
        seen << guide;
        // Something left in the first instance must not reach the second.
        text->setPlainText(QStringLiteral("scritto nella prima finestra"));
    });
    click(QStringLiteral("imgGuida"));
    click(QStringLiteral("imgGuida"));
    QCOMPARE(spy.classes, QStringList({QStringLiteral("TfrmGuida"), QStringLiteral("TfrmGuida")}));
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts[0], texts[1]);
    // The memo shows each CR LF as a line break.
    QCOMPARE(
        texts[0],
        QString(GuideTexts::overviewText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // The text has 32 blank-line separators, so splitting the memo at blank lines gives 33
    // paragraphs.
    QCOMPARE(GuideTexts::overviewText().count(QStringLiteral("\r\n\r\n")), 32);
    QCOMPARE(texts[0].split(QStringLiteral("\n\n")).size(), 33);
    // Each dialog was freed when it closed.
    QVERIFY(frmAvvio->findChildren<TfrmGuida *>().isEmpty());
}

void TestStartMenu::contactAndAboutOpenTheirWindows() {
    // Without a callback the spy only records the class of each dialog that opens, in order.
    DialogSpy spy;
    click(QStringLiteral("imgInfo"));
    click(QStringLiteral("imgCopyright"));
    QCOMPARE(spy.classes, QStringList({QStringLiteral("TfrmInfo"), QStringLiteral("TfrmSplash")}));
}

void TestStartMenu::siteHandsTheWebLinkToTheSystem() {
    OpenerSpy opener;
    click(QStringLiteral("imgSito"));
    // The system opener must get exactly one call, whose only argument is the published web link.
    const QList<QStringList> calls = opener.calls(1);
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls[0], QStringList({Publisher::webLink}));
    QVERIFY(Publisher::webLink.startsWith(QLatin1String("http://")));
}

void TestStartMenu::exitPictureEndsTheProgram() {
    // The spy counts termination requests; one click must make exactly one.
    TerminateSpy terminate;
    click(QStringLiteral("imgEsci"));
    QCOMPARE(terminate.count, 1);
}

void TestStartMenu::closingTheWindowEndsTheProgram() {
    TerminateSpy terminate;
    frmAvvio->show();
    // The close must be accepted, must request termination exactly once, and must leave the menu
    // hidden.
    QVERIFY(frmAvvio->close());
    QCOMPARE(terminate.count, 1);
    QVERIFY(!frmAvvio->isVisible());
}

void TestStartMenu::closingAModuleBringsTheMenuBack_data() {
    // The data function runs after initTestCase, so these pointers already refer to the created
    // forms.
    QTest::addColumn<QWidget *>("module");
    QTest::newRow("members") << static_cast<QWidget *>(frmAnagrafica);
    QTest::newRow("year chooser") << static_cast<QWidget *>(frmMenuMovimenti);
    QTest::newRow("journal") << static_cast<QWidget *>(frmMovimenti);
    QTest::newRow("report") << static_cast<QWidget *>(frmMenuZiziduze);
}

void TestStartMenu::closingAModuleBringsTheMenuBack() {
    QFETCH(QWidget *, module);
    // Each row gets its own program folder and message spy, so whatever a module writes or shows
    // while closing stays within that row.
    TempProgramFolder folder;
    MessageSpy messages;
    // The menu is hidden first, so its being visible afterwards can only come from closing the
    // module; it is hidden again for the next row.
    frmAvvio->hide();
    module->show();
    QVERIFY(module->close());
    QVERIFY(!module->isVisible());
    QVERIFY(frmAvvio->isVisible());
    frmAvvio->hide();
}

TARVELLO_TEST_MAIN(TestStartMenu)
#include "tst_startmenu.moc"
