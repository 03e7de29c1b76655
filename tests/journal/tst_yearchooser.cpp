// The year chooser: the year typed, the two ways out (into the movement form, back to the
// start menu) and the guide.
#include "support/TestSupport.h"

#include "app/GuideTexts.h"
#include "app/forms/Startup.h"
#include "app/forms/TfrmAvvio.h"
#include "common/Clock.h"
#include "common/forms/ClickableLabel.h"
#include "journal/forms/TfrmMenuMovimenti.h"
#include "journal/forms/TfrmMovimenti.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// Drives the journal's year chooser through its own widgets; the forms are created once for the
// whole run and reached again through the start menu before each test.
class TestYearChooser : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void currentYearOpensItsJournal();
    void yearOfOtherLengthIsRefused_data();
    void yearOfOtherLengthIsRefused();
    void keysOfTheYear();
    void yearAndApriFromTheKeyboard_data();
    void yearAndApriFromTheKeyboard();
    void anyFourDigitsNameAnArchive();
    void anotherYearAfterClosingTheJournal();
    void exitAndCloseButtonReturnToStartMenu();
    void guideOnTopOfTheChooser();

private:
    // Looks up a child of the chooser by object name; T defaults to QWidget for the comparisons
    // that need no cast.
    template <class T = QWidget> T *c(const char *name) {
        return child<T>(frmMenuMovimenti, QLatin1String(name));
    }
    QLineEdit *year() { return c<QLineEdit>("txtAnnoPreventivi"); }
    // Clicking "Apri" is the one action that leaves for the movement form, and it does so only
    // when the year has four digits.
    void open() { QTest::mouseClick(c<QPushButton>("btnApriPreventivi"), Qt::LeftButton); }
    void enterJournal();

    std::unique_ptr<TempProgramFolder> folder;
    std::unique_ptr<MessageSpy> messages;
};

// Runs once, before any test. The forms are created a single time and shared by every test, and
// the clock is fixed at 10:00 on 12 December 2026. That is why the chooser proposes "2026" and a
// new movement is dated "12/12/2026". The chooser must come up maximized.
void TestYearChooser::initTestCase() {
    Startup::prepareApplication(*qApp);
    Startup::createForms();
    Clock::setFixed(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
    QVERIFY(frmMenuMovimenti->windowState() & Qt::WindowMaximized);
}

// The start menu's picture hands over to the chooser and hides itself. The chooser is then taken
// out of maximized state and given a fixed size, so its geometry does not depend on the screen.
// Finally it is made the active window, so key clicks and focus checks reach it.
void TestYearChooser::enterJournal() {
    frmAvvio->imgMovimentiClick();
    QVERIFY(frmMenuMovimenti->isVisible());
    QVERIFY(!frmAvvio->isVisible());
    frmMenuMovimenti->setWindowState(Qt::WindowNoState);
    frmMenuMovimenti->resize(1016, 713);
    QApplication::setActiveWindow(frmMenuMovimenti);
    QVERIFY(QTest::qWaitForWindowActive(frmMenuMovimenti));
}

// Each test gets its own program folder and message spy, and starts from the chooser reached
// through the start menu, as a user would.
void TestYearChooser::init() {
    folder = std::make_unique<TempProgramFolder>();
    messages = std::make_unique<MessageSpy>();
    frmAvvio->show();
    enterJournal();
}

// All three forms are hidden, whatever form a test left on screen, so the next init starts again
// from the start menu.
void TestYearChooser::cleanup() {
    for (QWidget *form :
         {static_cast<QWidget *>(frmMovimenti), static_cast<QWidget *>(frmMenuMovimenti),
          static_cast<QWidget *>(frmAvvio)})
        form->hide();
    messages.reset();
    folder.reset();
}

void TestYearChooser::currentYearOpensItsJournal() {
    QCOMPARE(frmMenuMovimenti->windowTitle(),
             QStringLiteral(" Tarvello - Registrazione movimenti"));
    // The proposed year comes from the fixed clock, and the year field has the focus straight
    // away.
    QCOMPARE(year()->text(), QStringLiteral("2026"));
    QCOMPARE(QApplication::focusWidget(), year());
    QCOMPARE(c<QLabel>("lblMemory")->text(), QStringLiteral("avvio"));

    open();
    QVERIFY(!frmMenuMovimenti->isVisible());
    QVERIFY(frmMovimenti->isVisible());
    QVERIFY(!frmAvvio->isVisible());
    // Opening changes the chooser's "lblMemory" text from "avvio" to "movimenti".
    QCOMPARE(c<QLabel>("lblMemory")->text(), QStringLiteral("movimenti"));
    QCOMPARE(frmMovimenti->windowTitle(),
             QStringLiteral(" Tarvello - Registrazione movimenti anno 2026"));
    // The archive is the program folder's file named after the year with ".eur" appended, here
    // "2026.eur".
    QCOMPARE(frmMovimenti->archivePath(), folder->file(QStringLiteral("2026.eur")));
    // The movement form starts a new movement of today; choosing the year created no file.
    QCOMPARE(child<QLineEdit>(frmMovimenti, QStringLiteral("txtData"))->text(),
             QStringLiteral("12/12/2026"));
    QVERIFY(!QFile::exists(folder->file(QStringLiteral("2026.eur"))));
    QVERIFY(messages->shown.isEmpty());

    // Closing the movement form leads back to the start menu, not to the chooser.
    frmMovimenti->close();
    QVERIFY(frmAvvio->isVisible());
    QVERIFY(!frmMenuMovimenti->isVisible());
}

// Every row has a length other than four, and each must be refused with the same warning.
void TestYearChooser::yearOfOtherLengthIsRefused_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("two digits") << "15";
    QTest::newRow("empty") << "";
    QTest::newRow("three digits") << "201";
    // The length is taken before trimming: a trailing blank makes five characters.
    QTest::newRow("four digits and a blank") << "2015 ";
}

void TestYearChooser::yearOfOtherLengthIsRefused() {
    QFETCH(QString, typed);
    year()->setText(typed);
    // The focus is moved to the button first, so the later check proves that the refusal puts it
    // back on the year field.
    c<QPushButton>("btnApriPreventivi")->setFocus();
    open();
    QCOMPARE(messages->shown.size(), 1);
    QCOMPARE(messages->shown[0].kind, Messages::Kind::Warning);
    QCOMPARE(messages->shown[0].text,
             QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
    // The refusal leaves the typed text as it was and the chooser on screen, with no movement form
    // and "lblMemory" unchanged.
    QCOMPARE(year()->text(), typed);
    QCOMPARE(QApplication::focusWidget(), year());
    QVERIFY(frmMenuMovimenti->isVisible());
    QVERIFY(!frmMovimenti->isVisible());
    QCOMPARE(c<QLabel>("lblMemory")->text(), QStringLiteral("avvio"));
}

void TestYearChooser::keysOfTheYear() {
    QLineEdit *edit = year();
    edit->clear();
    // Of "2a0 1-5.6" only the digits 2, 0, 1 and 5 are kept; the 6 would be a fifth character.
    typeText(edit, QStringLiteral("2a0 1-5.6"));
    // Only digits, and a fifth one does not fit.
    QCOMPARE(edit->text(), QStringLiteral("2015"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), QStringLiteral("201"));
    // From the end of "201", two steps left put the cursor before the "0", which Delete removes,
    // giving "21". Right then goes back to the end, so the typed 4 makes "214".
    QTest::keyClick(edit, Qt::Key_Left);
    QTest::keyClick(edit, Qt::Key_Left);
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(edit->text(), QStringLiteral("21"));
    QTest::keyClick(edit, Qt::Key_Right);
    typeText(edit, QStringLiteral("4"));
    QCOMPARE(edit->text(), QStringLiteral("214"));
    // Nor can paste bring anything else in.
    edit->insert(QStringLiteral("x"));
    QCOMPARE(edit->text(), QStringLiteral("214"));

    // Return moves to "Apri" and opens nothing by itself.
    QTest::keyClick(edit, Qt::Key_Return);
    // QTRY waits because the focus move may arrive after the key event has been handled.
    QTRY_COMPARE(QApplication::focusWidget(), c("btnApriPreventivi"));
    QVERIFY(frmMenuMovimenti->isVisible());
    QVERIFY(!frmMovimenti->isVisible());
    QVERIFY(messages->shown.isEmpty());
}

// The main Return key and the keypad Enter, which carries the keypad modifier, must behave the
// same.
void TestYearChooser::yearAndApriFromTheKeyboard_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << 0;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

// The year typed, Return to "Apri", Return again: the journal of that year opens.
void TestYearChooser::yearAndApriFromTheKeyboard() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QLineEdit *edit = year();
    QCOMPARE(QApplication::focusWidget(), edit);
    // The expected "2031.eur" shows that the typed digits take the place of the proposed "2026"
    // rather than being added to it.
    typeText(edit, QStringLiteral("2031"));
    QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_COMPARE(QApplication::focusWidget(), c("btnApriPreventivi"));
    QVERIFY(!frmMovimenti->isVisible());
    // The second press goes to whichever widget holds the focus, which the check above proved is
    // "Apri".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(frmMovimenti->isVisible());
    QVERIFY(!frmMenuMovimenti->isVisible());
    QCOMPARE(frmMovimenti->archivePath(), folder->file(QStringLiteral("2031.eur")));
    QVERIFY(messages->shown.isEmpty());
}

void TestYearChooser::anyFourDigitsNameAnArchive() {
    // The lowest and highest four-digit texts are both accepted: only the length is checked, not a
    // range of years. Closing the movement form returns to the start menu, so each round enters
    // the chooser again.
    for (const QString &typed : {QStringLiteral("0000"), QStringLiteral("9999")}) {
        year()->setText(typed);
        open();
        QVERIFY(frmMovimenti->isVisible());
        QCOMPARE(frmMovimenti->archivePath(), folder->file(typed + QStringLiteral(".eur")));
        frmMovimenti->close();
        enterJournal();
    }
    QVERIFY(messages->shown.isEmpty());
}

void TestYearChooser::anotherYearAfterClosingTheJournal() {
    year()->setText(QStringLiteral("2014"));
    open();
    // "cmdEsci" on the movement form leaves it for the start menu.
    QTest::mouseClick(child<ClickableLabel>(frmMovimenti, QStringLiteral("cmdEsci")),
                      Qt::LeftButton);
    QVERIFY(frmAvvio->isVisible());
    enterJournal();
    // Back to the current year, whatever was chosen before.
    QCOMPARE(year()->text(), QStringLiteral("2026"));
    QCOMPARE(c<QLabel>("lblMemory")->text(), QStringLiteral("avvio"));
    year()->setText(QStringLiteral("2015"));
    open();
    QCOMPARE(frmMovimenti->windowTitle(),
             QStringLiteral(" Tarvello - Registrazione movimenti anno 2015"));
    // The first journal action creates the chosen year's archive, and only that one.
    frmMovimenti->cmdUltimoClick();
    QVERIFY(QFile::exists(folder->file(QStringLiteral("2015.eur"))));
    QVERIFY(!QFile::exists(folder->file(QStringLiteral("2014.eur"))));
}

void TestYearChooser::exitAndCloseButtonReturnToStartMenu() {
    year()->setText(QStringLiteral("2014"));
    // Leaving by the chooser's own exit picture opens nothing, even with a valid year typed.
    QTest::mouseClick(c<ClickableLabel>("imgEsci"), Qt::LeftButton);
    QVERIFY(!frmMenuMovimenti->isVisible());
    QVERIFY(frmAvvio->isVisible());
    QVERIFY(!frmMovimenti->isVisible());

    enterJournal();
    // close() returning true shows the close is accepted, and it too leads to the start menu
    // rather than to the movement form.
    QVERIFY(frmMenuMovimenti->close());
    QVERIFY(frmAvvio->isVisible());
    QVERIFY(!frmMovimenti->isVisible());
    QVERIFY(messages->shown.isEmpty());
}

void TestYearChooser::guideOnTopOfTheChooser() {
    QString title;
    QString text;
    QWidget *owner = nullptr;
    // The spy's callback runs while the guide dialog is up, so its owner, title and text are
    // captured there.
    DialogSpy guide([&](QDialog *dialog) {
        owner = dialog->parentWidget();
        title = child<QLabel>(dialog, QStringLiteral("lblTitolo"))->text();
        text = child<QPlainTextEdit>(dialog, QStringLiteral("txtGuida"))->toPlainText();
    });
    year()->setText(QStringLiteral("2019"));
    QTest::mouseClick(c<ClickableLabel>("imgGuida"), Qt::LeftButton);
    QCOMPARE(guide.classes, QStringList({QStringLiteral("TfrmGuida")}));
    QCOMPARE(owner, static_cast<QWidget *>(frmMenuMovimenti));
    QCOMPARE(title, QStringLiteral("Applicazione Registrazione Movimenti."));
    // Splitting at blank lines gives the guide's paragraphs, 13 of them.
    QCOMPARE(text.split(QStringLiteral("\n\n")).size(), 13);
    // The expected guide text has its CRLF line ends turned into LF, the form in which the text
    // edit gives the text back.
    QCOMPARE(text, QString(GuideTexts::journalGuideText())
                       .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // The chooser stays as it was.
    QVERIFY(frmMenuMovimenti->isVisible());
    QCOMPARE(year()->text(), QStringLiteral("2019"));
}

TARVELLO_TEST_MAIN(TestYearChooser)
#include "tst_yearchooser.moc"
