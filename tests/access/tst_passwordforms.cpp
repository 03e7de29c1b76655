// The password window and the change-password window, driven through their controls.
#include "support/TestSupport.h"

#include "access/Crypt.h"
#include "access/forms/TfrmCambiaPassword.h"
#include "access/forms/TfrmPassword.h"
#include "app/forms/Startup.h"
#include "app/forms/TfrmAvvio.h"
#include "common/SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

namespace {
// These are the exact texts the forms must show. A wrong password and a missing store both give
// wrongPassword. A store that is malformed or cannot be read gives readFailure.
const QString wrongPassword = QStringLiteral("Attenzione: password errata.");
const QString readFailure = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di lettura della password. "
    "Si consiglia di reinstallare il software.");
const QString changeFailure = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di modifica della password. "
    "Si consiglia di reinstallare il software.");
const QString oldWrong = QStringLiteral("Attenzione: vecchia password errata.");
const QString notConfirmed = QStringLiteral(
    "Attenzione: la nuova password non è stata confermata correttamente. E' necessario "
    "reinserire entrambi i valori.");
const QString changed = QStringLiteral("Modifica della password completata con successo.");

// Builds the store as the forms are expected to write it: an [Accesso] section whose Valore key
// holds the enciphered password, with CRLF line ends. The cipher's output is hex, so toLatin1
// loses nothing.
QByteArray storeOf(const QString &password) {
    return "[Accesso]\r\nValore=" + TCrypt::Encripta(password).toLatin1() + "\r\n";
}
} // namespace

class TestPasswordForms : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void initialPasswordOpensStartMenu_data();
    void initialPasswordOpensStartMenu();
    void wrongPasswordEmptiesTheEdit();
    void storeProblemsOnAccess_data();
    void storeProblemsOnAccess();
    void okFollowsTheTrimmedText();
    void exitEndsWithoutTouchingTheStore();
    void installedStoreOpensWithInitialPassword();

    void changeWritesTheStoreAndAppliesNextTime();
    void changeRefusals_data();
    void changeRefusals();
    void failedWriteKeepsOldPassword();
    void changeWithDamagedOrMissingStore();
    void returnMovesInARingAndCloseReturns();
    void buttonsFromTheKeyboard();

private:
    QLineEdit *edit(QWidget *form, const char *name) {
        return child<QLineEdit>(form, QLatin1String(name));
    }
    void showPasswordForm();
    void submit(const QString &password);
    void openChangeForm();
    void fillChange(const QString &old, const QString &fresh, const QString &confirmation);

    std::unique_ptr<TempProgramFolder> folder;
    std::unique_ptr<MessageSpy> messages;
    std::unique_ptr<TerminateSpy> terminate;
};

// The application and all forms are created once for the whole run. Every test reuses the same
// frmPassword, frmCambiaPassword and frmAvvio, which is why cleanup hides them.
void TestPasswordForms::initTestCase() {
    Startup::prepareApplication(*qApp);
    Startup::createForms();
}

// Each test gets a fresh program folder whose store, unins000.dll, holds the initial password
// BENVENUTOADMIN. It also gets new spies for messages and termination, and a password window that
// is shown and focused.
void TestPasswordForms::init() {
    folder = std::make_unique<TempProgramFolder>();
    messages = std::make_unique<MessageSpy>();
    terminate = std::make_unique<TerminateSpy>();
    writeBytes(folder->file(QStringLiteral("unins000.dll")),
               storeOf(QStringLiteral("BENVENUTOADMIN")));
    showPasswordForm();
}

void TestPasswordForms::cleanup() {
    // Write failures are switched off first, so a test that stops between setFailWrites calls
    // leaves the following tests writing normally.
    SafeWrite::setFailWrites(false);
    frmAvvio->hide();
    frmCambiaPassword->hide();
    frmPassword->hide();
    terminate.reset();
    messages.reset();
    folder.reset();
}

void TestPasswordForms::showPasswordForm() {
    // The window is made active, and the test then waits until focus reaches txtPassword, because
    // focus changes arrive through the event loop.
    frmPassword->showEmpty();
    QApplication::setActiveWindow(frmPassword);
    QVERIFY(QTest::qWaitForWindowActive(frmPassword));
    QTRY_COMPARE(QApplication::focusWidget(), edit(frmPassword, "txtPassword"));
}

void TestPasswordForms::submit(const QString &password) {
    QLineEdit *txt = edit(frmPassword, "txtPassword");
    // setText still emits textChanged, so the OK button's enabled state is updated before the
    // click. A click on a disabled OK would do nothing.
    txt->setText(password);
    QTest::mouseClick(child<QPushButton>(frmPassword, QStringLiteral("cmdOK")), Qt::LeftButton);
}

void TestPasswordForms::openChangeForm() {
    // Opening the change window must hide the password window and put focus in the old-password
    // edit.
    QTest::mouseClick(child<QPushButton>(frmPassword, QStringLiteral("btnCambiaPassword")),
                      Qt::LeftButton);
    QVERIFY(frmCambiaPassword->isVisible());
    QVERIFY(!frmPassword->isVisible());
    QApplication::setActiveWindow(frmCambiaPassword);
    QVERIFY(QTest::qWaitForWindowActive(frmCambiaPassword));
    QTRY_COMPARE(QApplication::focusWidget(), edit(frmCambiaPassword, "txtPasswordOld"));
}

void TestPasswordForms::fillChange(const QString &old, const QString &fresh,
                                   const QString &confirmation) {
    // The edits are filled by setText without pressing Return, so focus does not move between
    // fields.
    edit(frmCambiaPassword, "txtPasswordOld")->setText(old);
    edit(frmCambiaPassword, "txtPasswordNew")->setText(fresh);
    edit(frmCambiaPassword, "txtConferma")->setText(confirmation);
}

void TestPasswordForms::initialPasswordOpensStartMenu_data() {
    QTest::addColumn<QString>("typed");
    // The access check ignores case and the blanks and tab around the text, so all three rows
    // match the stored BENVENUTOADMIN.
    QTest::newRow("lower case") << "benvenutoadmin";
    QTest::newRow("capitals") << "BENVENUTOADMIN";
    QTest::newRow("mixed with blanks around") << "  BenvenutoAdmin \t";
}

void TestPasswordForms::initialPasswordOpensStartMenu() {
    QFETCH(QString, typed);
    QLineEdit *txt = edit(frmPassword, "txtPassword");
    // The text is typed key by key, as a user would type it, and the edit must hide what is typed.
    typeText(txt, typed);
    QVERIFY(txt->echoMode() == QLineEdit::Password);
    // Return in the edit submits like OK. Success shows no message and swaps the password window
    // for the start menu.
    QTest::keyClick(txt, Qt::Key_Return);
    QVERIFY(messages->shown.isEmpty());
    QVERIFY(frmAvvio->isVisible());
    QVERIFY(!frmPassword->isVisible());
}

void TestPasswordForms::wrongPasswordEmptiesTheEdit() {
    // A prefix of the right password is refused. It gives one warning, the edit is emptied and
    // focused, and OK is disabled because the edit is now empty.
    submit(QStringLiteral("benvenuto"));
    QCOMPARE(messages->shown.size(), 1);
    QCOMPARE(messages->shown[0].kind, Messages::Kind::Warning);
    QCOMPARE(messages->shown[0].text, wrongPassword);
    QLineEdit *txt = edit(frmPassword, "txtPassword");
    QCOMPARE(txt->text(), QString());
    QCOMPARE(QApplication::focusWidget(), txt);
    QVERIFY(!child<QPushButton>(frmPassword, QStringLiteral("cmdOK"))->isEnabled());
    QVERIFY(frmPassword->isVisible());
    QVERIFY(!frmAvvio->isVisible());
}

void TestPasswordForms::storeProblemsOnAccess_data() {
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("kind");
    // A missing store or a missing key counts as a wrong password, shown as a warning. A value
    // that is not hex, or a store that cannot be read as a file, gives readFailure as a plain
    // message.
    QTest::newRow("missing store") << "missing" << wrongPassword << int(Messages::Kind::Warning);
    QTest::newRow("missing key") << "nokey" << wrongPassword << int(Messages::Kind::Warning);
    QTest::newRow("value not hexadecimal")
        << "damaged" << readFailure << int(Messages::Kind::Plain);
    QTest::newRow("store unreadable") << "folder" << readFailure << int(Messages::Kind::Plain);
}

void TestPasswordForms::storeProblemsOnAccess() {
    QFETCH(QString, problem);
    QFETCH(QString, message);
    QFETCH(int, kind);
    const QString store = folder->file(QStringLiteral("unins000.dll"));
    QFile::remove(store);
    if (problem == QLatin1String("nokey"))
        writeBytes(store, "[Altro]\r\nValore=" + TCrypt::Encripta(QStringLiteral("X")).toLatin1());
    else if (problem == QLatin1String("damaged"))
        writeBytes(store, "[accesso]\r\nvalore=4A 1B\r\n");
    else if (problem == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(store));

    submit(QStringLiteral("benvenutoadmin"));
    QCOMPARE(messages->shown.size(), 1);
    QCOMPARE(int(messages->shown[0].kind), kind);
    QCOMPARE(messages->shown[0].text, message);
    QVERIFY(!frmAvvio->isVisible());
    // A read failure leaves the typed text; a refusal empties it.
    QCOMPARE(edit(frmPassword, "txtPassword")->text(),
             message == readFailure ? QStringLiteral("benvenutoadmin") : QString());
    // The program never creates the store.
    if (problem == QLatin1String("missing"))
        QVERIFY(!QFile::exists(store));
}

void TestPasswordForms::okFollowsTheTrimmedText() {
    QLineEdit *txt = edit(frmPassword, "txtPassword");
    auto *ok = child<QPushButton>(frmPassword, QStringLiteral("cmdOK"));
    // OK is enabled only while the trimmed text is non-empty. Three blanks keep it off, and Return
    // then does nothing and shows no message.
    QVERIFY(!ok->isEnabled());
    QTest::keyClicks(txt, QStringLiteral("   "));
    QVERIFY(!ok->isEnabled());
    QTest::keyClick(txt, Qt::Key_Return);
    QVERIFY(messages->shown.isEmpty());
    QVERIFY(frmPassword->isVisible());
    QTest::keyClicks(txt, QStringLiteral("a"));
    QVERIFY(ok->isEnabled());
    QTest::keyClick(txt, Qt::Key_Backspace);
    QVERIFY(!ok->isEnabled());
}

void TestPasswordForms::exitEndsWithoutTouchingTheStore() {
    const QString store = folder->file(QStringLiteral("unins000.dll"));
    const QByteArray before = fileBytes(store);
    // Esci ends the program through terminate, counted once, and leaves the store's bytes
    // unchanged.
    QTest::mouseClick(child<QPushButton>(frmPassword, QStringLiteral("cmdEsci")), Qt::LeftButton);
    QCOMPARE(terminate->count, 1);
    QVERIFY(!frmPassword->isVisible());
    QCOMPARE(fileBytes(store), before);
    QVERIFY(messages->shown.isEmpty());
}

void TestPasswordForms::installedStoreOpensWithInitialPassword() {
    // The store that the build puts in the program folder, made by the set-up tool.
    const QString tool = qEnvironmentVariable("TARVELLO_SETUP_TOOL");
    QVERIFY2(QFile::exists(tool), "the set-up tool is built with the program");
    const QString store = folder->file(QStringLiteral("unins000.dll"));
    QFile::remove(store);
    // The tool takes the program folder as its argument and must exit with 0, leaving a store and
    // Guida.pdf there.
    QCOMPARE(QProcess::execute(tool, {folder->path()}), 0);
    QVERIFY(QFile::exists(folder->file(QStringLiteral("Guida.pdf"))));
    // It never replaces a store that is there: the user's own password stays.
    const QByteArray installed = fileBytes(store);
    writeBytes(store, storeOf(QStringLiteral("MIA")));
    QCOMPARE(QProcess::execute(tool, {folder->path()}), 0);
    QCOMPARE(fileBytes(store), storeOf(QStringLiteral("MIA")));
    // The installed store is put back, so the login below shows that it holds the initial
    // password.
    writeBytes(store, installed);

    submit(QStringLiteral("benvenutoadmin"));
    QVERIFY(messages->shown.isEmpty());
    QVERIFY(frmAvvio->isVisible());
}

void TestPasswordForms::changeWritesTheStoreAndAppliesNextTime() {
    const QString store = folder->file(QStringLiteral("unins000.dll"));
    // Other sections and keys stay; comments and blank lines go.
    writeBytes(store, "; installazione\r\n[Generale]\r\nLingua=IT\r\n\r\n[ACCESSO]\r\nVALORE=" +
                          TCrypt::Encripta(QStringLiteral("BENVENUTOADMIN")).toLatin1() +
                          "\r\nAltro=1\r\n");
    openChangeForm();
    // The old password is accepted in lower case with blanks around it. The new one is stored
    // upper-cased, as the expected bytes show.
    fillChange(QStringLiteral(" benvenutoadmin "), QStringLiteral("Nuova chiave"),
               QStringLiteral("Nuova chiave"));
    QTest::mouseClick(child<QPushButton>(frmCambiaPassword, QStringLiteral("cmdOK")),
                      Qt::LeftButton);
    QCOMPARE(messages->shown.size(), 1);
    QCOMPARE(messages->shown[0].kind, Messages::Kind::Plain);
    QCOMPARE(messages->shown[0].text, changed);
    // The rewrite keeps the section [ACCESSO] as it was written but spells the key Valore. It
    // keeps the other keys in their order and stores the encipherment of "NUOVA CHIAVE".
    QCOMPARE(fileBytes(store), "[Generale]\r\nLingua=IT\r\n[ACCESSO]\r\nValore=" +
                                   TCrypt::Encripta(QStringLiteral("NUOVA CHIAVE")).toLatin1() +
                                   "\r\nAltro=1\r\n");
    // Back on the password window, empty and ready.
    QVERIFY(!frmCambiaPassword->isVisible());
    QVERIFY(frmPassword->isVisible());
    QCOMPARE(edit(frmPassword, "txtPassword")->text(), QString());

    // The old password no longer opens the program, while the new one opens it in lower case.
    submit(QStringLiteral("benvenutoadmin"));
    QCOMPARE(messages->shown.last().text, wrongPassword);
    QVERIFY(!frmAvvio->isVisible());
    submit(QStringLiteral("nuova chiave"));
    QVERIFY(frmAvvio->isVisible());
}

void TestPasswordForms::changeRefusals_data() {
    QTest::addColumn<QString>("old");
    QTest::addColumn<QString>("fresh");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    // Each row trips one check. An empty message marks the program's own limit refusal, whose text
    // is checked only for naming 255. focus names the edit that must hold focus afterwards.
    QTest::newRow("old password wrong") << "benvenuto"
                                        << "abc"
                                        << "abc" << oldWrong << "txtPasswordOld";
    // The confirmation is compared case-sensitively, even though the password is stored
    // upper-cased.
    QTest::newRow("confirmation differs in case") << "benvenutoadmin"
                                                  << "abc"
                                                  << "ABC" << notConfirmed << "txtPasswordNew";
    // 256 characters are over the cipher's length limit, so fitsCipher refuses them.
    QTest::newRow("too long for the cipher")
        << "benvenutoadmin" << QString(256, QLatin1Char('x')) << QString(256, QLatin1Char('x'))
        << QString() << "txtPasswordNew";
    // The euro sign has a code above 255, which fitsCipher refuses.
    QTest::newRow("character the cipher cannot keep") << "benvenutoadmin"
                                                      << "cassa€"
                                                      << "cassa€" << QString() << "txtPasswordNew";
}

void TestPasswordForms::changeRefusals() {
    QFETCH(QString, old);
    QFETCH(QString, fresh);
    QFETCH(QString, confirmation);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    const QString store = folder->file(QStringLiteral("unins000.dll"));
    const QByteArray before = fileBytes(store);
    openChangeForm();
    fillChange(old, fresh, confirmation);
    QTest::mouseClick(child<QPushButton>(frmCambiaPassword, QStringLiteral("cmdOK")),
                      Qt::LeftButton);
    QCOMPARE(messages->shown.size(), 1);
    QCOMPARE(messages->shown[0].kind, Messages::Kind::Plain);
    if (message.isEmpty()) // our own refusal: it names the limits
        QVERIFY(messages->shown[0].text.contains(QLatin1String("255")));
    else
        QCOMPARE(messages->shown[0].text, message);
    // No refusal touches the store.
    QCOMPARE(fileBytes(store), before);
    QVERIFY(frmCambiaPassword->isVisible());
    QCOMPARE(QApplication::focusWidget(), edit(frmCambiaPassword, qPrintable(focus)));
    // The refused field is emptied; the others keep their text.
    QLineEdit *oldEdit = edit(frmCambiaPassword, "txtPasswordOld");
    QLineEdit *newEdit = edit(frmCambiaPassword, "txtPasswordNew");
    QLineEdit *confEdit = edit(frmCambiaPassword, "txtConferma");
    // A wrong old password empties only its own edit. A refusal about the new password empties
    // both the new-password and the confirmation edits and leaves the old one.
    if (focus == QLatin1String("txtPasswordOld")) {
        QCOMPARE(oldEdit->text(), QString());
        QCOMPARE(newEdit->text(), fresh);
        QCOMPARE(confEdit->text(), confirmation);
    } else {
        QCOMPARE(oldEdit->text(), old);
        QCOMPARE(newEdit->text(), QString());
        QCOMPARE(confEdit->text(), QString());
    }
    // OK ends up disabled after every refusal.
    QVERIFY(!child<QPushButton>(frmCambiaPassword, QStringLiteral("cmdOK"))->isEnabled());
}

void TestPasswordForms::failedWriteKeepsOldPassword() {
    const QString store = folder->file(QStringLiteral("unins000.dll"));
    const QByteArray before = fileBytes(store);
    openChangeForm();
    fillChange(QStringLiteral("benvenutoadmin"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    // Only the store write fails here. The change is reported as changeFailure, the store keeps
    // its bytes, and the form stays open with its text.
    SafeWrite::setFailWrites(true);
    QTest::mouseClick(child<QPushButton>(frmCambiaPassword, QStringLiteral("cmdOK")),
                      Qt::LeftButton);
    // Write failures are switched off again before any check, so a failing comparison cannot leave
    // them on for the rest of this test.
    SafeWrite::setFailWrites(false);
    QCOMPARE(messages->shown.size(), 1);
    QCOMPARE(messages->shown[0].text, changeFailure);
    QCOMPARE(fileBytes(store), before);
    QVERIFY(frmCambiaPassword->isVisible());
    QCOMPARE(edit(frmCambiaPassword, "txtPasswordNew")->text(), QStringLiteral("nuova"));

    // Esci on the change window goes back to the password window, where the unchanged password
    // still opens the program.
    QTest::mouseClick(child<QPushButton>(frmCambiaPassword, QStringLiteral("cmdEsci")),
                      Qt::LeftButton);
    submit(QStringLiteral("benvenutoadmin"));
    QVERIFY(frmAvvio->isVisible());
}

void TestPasswordForms::changeWithDamagedOrMissingStore() {
    const QString store = folder->file(QStringLiteral("unins000.dll"));
    // A Valore that is not hex makes the change fail with changeFailure whatever old password is
    // typed. The store is left byte for byte.
    writeBytes(store, "[Accesso]\r\nValore=XYZ1\r\n");
    openChangeForm();
    fillChange(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("b"));
    QTest::mouseClick(child<QPushButton>(frmCambiaPassword, QStringLiteral("cmdOK")),
                      Qt::LeftButton);
    QCOMPARE(messages->shown.last().text, changeFailure);
    QCOMPARE(fileBytes(store), QByteArray("[Accesso]\r\nValore=XYZ1\r\n"));

    // Without a store no old password is right, and nothing is created.
    QFile::remove(store);
    // This click works only because the edits kept their text after the failure. With the store
    // gone, the same values now report the old password as wrong.
    QTest::mouseClick(child<QPushButton>(frmCambiaPassword, QStringLiteral("cmdOK")),
                      Qt::LeftButton);
    QCOMPARE(messages->shown.last().text, oldWrong);
    QVERIFY(!QFile::exists(store));
}

// Return moves focus old, then new, then confirmation, then back to old, without submitting.
// effPasswordNew is visible while the new-password edit has focus and hidden once focus leaves it.
void TestPasswordForms::returnMovesInARingAndCloseReturns() {
    openChangeForm();
    QLineEdit *oldEdit = edit(frmCambiaPassword, "txtPasswordOld");
    QLineEdit *newEdit = edit(frmCambiaPassword, "txtPasswordNew");
    QLineEdit *confEdit = edit(frmCambiaPassword, "txtConferma");
    auto *eff = child<QWidget>(frmCambiaPassword, QStringLiteral("effPasswordNew"));
    fillChange(QStringLiteral("benvenutoadmin"), QStringLiteral("x"), QStringLiteral("x"));
    QTest::keyClick(oldEdit, Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), newEdit);
    QVERIFY(eff->isVisible());
    QTest::keyClick(newEdit, Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), confEdit);
    QVERIFY(!eff->isVisible());
    QTest::keyClick(confEdit, Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), oldEdit);
    // Return on the last edit wraps to the first instead of submitting, so no message appears.
    QVERIFY(messages->shown.isEmpty());

    // "Chiudi" goes back to the password window, empty and focused; showing the change
    // window again starts it empty.
    edit(frmPassword, "txtPassword")->setText(QStringLiteral("rimasto"));
    QTest::mouseClick(child<QPushButton>(frmCambiaPassword, QStringLiteral("cmdEsci")),
                      Qt::LeftButton);
    QVERIFY(!frmCambiaPassword->isVisible());
    QVERIFY(frmPassword->isVisible());
    QCOMPARE(edit(frmPassword, "txtPassword")->text(), QString());
    openChangeForm();
    QCOMPARE(oldEdit->text(), QString());
    QCOMPARE(confEdit->text(), QString());
    // Closing the change window does not end the program.
    QCOMPARE(terminate->count, 0);
}

// The whole way from the keyboard: Tab to a button and Return on it, through "Cambia
// Password", the change's "OK" and the access's "OK".
void TestPasswordForms::buttonsFromTheKeyboard() {
    QLineEdit *password = edit(frmPassword, "txtPassword");
    // Backtab from the edit lands on Cambia Password, so that button comes just before txtPassword
    // in the tab order.
    QTest::keyClick(password, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(),
             child<QPushButton>(frmPassword, QStringLiteral("btnCambiaPassword")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(frmCambiaPassword->isVisible());
    QApplication::setActiveWindow(frmCambiaPassword);
    QVERIFY(QTest::qWaitForWindowActive(frmCambiaPassword));
    QTRY_COMPARE(QApplication::focusWidget(), edit(frmCambiaPassword, "txtPasswordOld"));

    // Each Return moves on to the next edit, so the three values land in old, new and
    // confirmation. The third Return wraps focus to the old-password edit, from which Backtab
    // reaches the change window's OK.
    for (const QString &typed :
         {QStringLiteral("benvenutoadmin"), QStringLiteral("chiave"), QStringLiteral("chiave")}) {
        typeText(QApplication::focusWidget(), typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(),
             child<QPushButton>(frmCambiaPassword, QStringLiteral("cmdOK")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(messages->shown.size(), 1);
    QCOMPARE(messages->shown[0].text, changed);
    // "chiave" is stored as "CHIAVE", in the shape storeOf builds.
    QCOMPARE(fileBytes(folder->file(QStringLiteral("unins000.dll"))),
             storeOf(QStringLiteral("CHIAVE")));
    QVERIFY(!frmCambiaPassword->isVisible());

    // The password window is shown again so that it becomes active with focus in its edit.
    showPasswordForm();
    typeText(password, QStringLiteral("chiave"));
    QTest::keyClick(password, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), child<QPushButton>(frmPassword, QStringLiteral("cmdOK")));
    // Keypad Enter on the focused OK presses it too. The single message is still the earlier
    // success notice.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(frmAvvio->isVisible());
    QVERIFY(!frmPassword->isVisible());
    QCOMPARE(messages->shown.size(), 1);
}

TARVELLO_TEST_MAIN(TestPasswordForms)
#include "tst_passwordforms.moc"
