// The guide, contact and about windows, and the hand-off of files and links to the system.
#include "support/TestSupport.h"

#include "common/ProgramFolder.h"
#include "common/Publisher.h"
#include "common/forms/ClickableLabel.h"
#include "dialogs/OpenURL.h"
#include "dialogs/forms/TfrmGuida.h"
#include "dialogs/forms/TfrmInfo.h"
#include "dialogs/forms/TfrmSplash.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// The slots compare what the opener spy recorded (a list of argument lists, one per hand-off) with
// the target expected, so nothing is really opened.
class TestGuideWindows : public QObject {
    Q_OBJECT

private slots:
    void targetOfWord_data();
    void targetOfWord();
    void handOffKeepsAwkwardPathWhole();
    void guideOpensManualFromProgramFolder();
    void linkColoursFollowTheMouse();
    void contactMailLink();
    void aboutWebLink();
    void windowsAreFixedAndKeepEsc();
};

void TestGuideWindows::targetOfWord_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("target");
    // A word in double quotes loses only its outer pair, so an inner pair stays, and a bare word
    // comes back as it is.
    QTest::newRow("quoted path") << "\"/a b/Guida.pdf\""
                                 << "/a b/Guida.pdf";
    QTest::newRow("bare link") << "http://www.tarvello.example"
                               << "http://www.tarvello.example";
    QTest::newRow("quote inside") << "\"/x/say \"hi\".pdf\""
                                  << "/x/say \"hi\".pdf";
    QTest::newRow("empty mailto") << "\"mailto:\""
                                  << "mailto:";
    // Two quotes alone give an empty target, not a lone quote.
    QTest::newRow("two quotes") << "\"\""
                                << "";
}

void TestGuideWindows::targetOfWord() {
    QFETCH(QString, word);
    QFETCH(QString, target);
    QCOMPARE(TMisc::targetOf(word), target);
}

// The marker file exists only if some part of the path were run as a command, so its absence
// proves the path went out as data.
void TestGuideWindows::handOffKeepsAwkwardPathWhole() {
    OpenerSpy opener;
    QTemporaryDir scratch;
    const QString marker = scratch.filePath(QStringLiteral("ran"));
    // Blanks, quotes, a dollar sign and would-be commands: none of it may be interpreted.
    const QString path = scratch.path() + QStringLiteral("/my \"docs\" $HOME; touch ") + marker +
                         QStringLiteral(" $(touch ") + marker + QStringLiteral(")/file `id`.pdf");
    // The quoted path must come out as exactly one argument, the path without its outer quotes.
    TMisc::Open(QLatin1Char('"') + path + QLatin1Char('"'));
    const QList<QStringList> calls = opener.calls(1);
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls[0], QStringList({path}));
    QVERIFY(!QFile::exists(marker));
}

void TestGuideWindows::guideOpensManualFromProgramFolder() {
    QTemporaryDir scratch;
    // A blank and "$USER" in the folder must reach the opener as typed, not split or expanded.
    const QString folder = scratch.path() + QStringLiteral("/Programmi con spazi $USER");
    QVERIFY(QDir().mkpath(folder));
    ProgramFolder::setOverride(folder);
    OpenerSpy opener;
    TfrmGuida guide(nullptr);
    // Windows line breaks are shown as plain ones: "Uno\r\n\r\nDue" becomes "Uno\n\nDue".
    guide.setTopic(QStringLiteral("Titolo."), QStringLiteral("Uno\r\n\r\nDue"));
    QCOMPARE(child<QLabel>(&guide, QStringLiteral("lblTitolo"))->text(), QStringLiteral("Titolo."));
    QCOMPARE(child<QPlainTextEdit>(&guide, QStringLiteral("txtGuida"))->toPlainText(),
             QStringLiteral("Uno\n\nDue"));
    // Both the text and its icon open the same manual.
    QTest::mouseClick(child<ClickableLabel>(&guide, QStringLiteral("lnkWeb")), Qt::LeftButton);
    QTest::mouseClick(child<ClickableLabel>(&guide, QStringLiteral("imgPDF")), Qt::LeftButton);
    const QList<QStringList> calls = opener.calls(2);
    // The override is dropped before the QCOMPAREs, because a failing one returns at once and
    // would leave the folder set for the tests after it.
    ProgramFolder::setOverride(QString());
    const QStringList manual = {folder + QStringLiteral("/Guida.pdf")};
    QCOMPARE(calls, QList<QStringList>({manual, manual}));
}

void TestGuideWindows::linkColoursFollowTheMouse() {
    OpenerSpy opener;
    TfrmGuida guide(nullptr);
    auto *link = child<ClickableLabel>(&guide, QStringLiteral("lnkWeb"));
    auto *icon = child<ClickableLabel>(&guide, QStringLiteral("imgPDF"));
    QCOMPARE(link->text(), QStringLiteral("Visualizza guida in formato PDF"));
    QVERIFY(link->font().underline());
    // Pressing either the text or the icon turns the text orange (#FFA500), and releasing turns it
    // dark blue (#00008B), so the two behave as one link.
    for (ClickableLabel *part : {link, icon}) {
        QTest::mousePress(part, Qt::LeftButton);
        QVERIFY(link->styleSheet().contains(QLatin1String("#FFA500")));
        QTest::mouseRelease(part, Qt::LeftButton);
        QVERIFY(link->styleSheet().contains(QLatin1String("#00008B")));
    }
}

void TestGuideWindows::contactMailLink() {
    OpenerSpy opener;
    TfrmInfo info(nullptr);
    QCOMPARE(info.windowTitle(), QStringLiteral(" Informazioni su Tarvello"));
    QCOMPARE(child<QLabel>(&info, QStringLiteral("lnkWeb"))->text(), Publisher::contactMail);
    QTest::mouseClick(child<ClickableLabel>(&info, QStringLiteral("imgEmail")), Qt::LeftButton);
    const QList<QStringList> calls = opener.calls(1);
    QCOMPARE(calls.size(), 1);
    // The subject and body go into the mailto link with their blanks as typed, not
    // percent-encoded.
    QCOMPARE(calls[0],
             QStringList({QStringLiteral("mailto:") + Publisher::contactMail +
                          QStringLiteral("?subject=Software Tarvello&body=Salve, desidererei avere "
                                         "le seguenti informazioni sul software in oggetto:")}));
}

void TestGuideWindows::aboutWebLink() {
    OpenerSpy opener;
    TfrmSplash about(nullptr);
    // Only the start of the title is checked; what follows the dash is left free.
    QVERIFY(about.windowTitle().startsWith(QLatin1String(" Tarvello - ")));
    QCOMPARE(child<QLabel>(&about, QStringLiteral("lnkWeb"))->text(), Publisher::webHost);
    QTest::mouseClick(child<ClickableLabel>(&about, QStringLiteral("lnkWeb")), Qt::LeftButton);
    // The label shows the host, while a click opens the full web link.
    QCOMPARE(opener.calls(1), QList<QStringList>({{Publisher::webLink}}));
}

void TestGuideWindows::windowsAreFixedAndKeepEsc() {
    TfrmGuida guide(nullptr);
    TfrmInfo info(nullptr);
    TfrmSplash about(nullptr);
    // Each size is both the minimum and the maximum, so none of the three windows can be resized.
    const QList<QPair<QDialog *, QSize>> windows = {
        {&guide, QSize(670, 572)}, {&info, QSize(473, 579)}, {&about, QSize(661, 467)}};
    for (const auto &[window, size] : windows) {
        QCOMPARE(window->minimumSize(), size);
        QCOMPARE(window->maximumSize(), size);
        // Without the close-button hint, the window can be closed only through "btnChiudi".
        QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Esc does not close the window.
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(window->isVisible());
        // The close button, not Return, closes it.
        QTest::keyClick(window, Qt::Key_Return);
        QVERIFY(window->isVisible());
        // Each window is shown and closed in turn, so every pass starts from a hidden window.
        QTest::mouseClick(child<QPushButton>(window, QStringLiteral("btnChiudi")), Qt::LeftButton);
        QVERIFY(!window->isVisible());
    }
}

TARVELLO_TEST_MAIN(TestGuideWindows)
#include "tst_guidewindows.moc"
