// An edit that the program focuses (a Return chain, a handler after a message, the first
// field of a window) has its whole text selected, so what the user types replaces it; a
// mouse click places the cursor. Driven through the real windows, with the stored or used
// value checked.
#include "support/TestSupport.h"

#include "access/Crypt.h"
#include "access/PasswordStore.h"
#include "access/forms/TfrmCambiaPassword.h"
#include "access/forms/TfrmPassword.h"
#include "app/forms/Startup.h"
#include "app/forms/TfrmAvvio.h"
#include "budget/forms/TfrmMenuZiziduze.h"
#include "common/Clock.h"
#include "common/forms/ClickableLabel.h"
#include "common/forms/ListLinesView.h"
#include "dialogs/forms/TfrmIban.h"
#include "journal/JournalArchive.h"
#include "journal/MovementRecord.h"
#include "journal/forms/TfrmMenuMovimenti.h"
#include "journal/forms/TfrmMovimenti.h"
#include "members/MemberArchive.h"
#include "members/MemberRecord.h"
#include "members/forms/TfrmAnagrafica.h"
#include "members/forms/TfrmTrovaAnagrafica.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// Confirmation shown after a new record is saved; each save test expects it as the only message.
const QString inserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");

// Return as the keyboard gives it: pressed in the edit that has the focus, released in the
// edit that has it afterwards.
void pressReturn(QWidget *from) {
    QTest::keyPress(from, Qt::Key_Return);
    // The release is sent to the widget that has focus after the press, because the press may
    // already have moved focus on; key-release handling in the target edit, such as the IBAN
    // upper-casing, then runs where the user would see it.
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Return);
}

// Focus checks only make sense in the active window, so this helper waits for activation and fails
// if it does not arrive; as with any check in a helper, a failure only returns from the helper.
void activate(QWidget *window) {
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// A record form's edit and the record field it is saved into.
QString memberField(const TSchedaSocio &record, const QString &edit) {
    // Pointers to members let one lookup read the saved value for whichever edit a data row names.
    const QHash<QString, QString TSchedaSocio::*> fields = {
        {QStringLiteral("txtDipendente"), &TSchedaSocio::CognomeNome},
        {QStringLiteral("txtStipendio"), &TSchedaSocio::Quota},
        {QStringLiteral("txtPartitaIva"), &TSchedaSocio::PartitaIva},
        {QStringLiteral("txtIban"), &TSchedaSocio::Iban},
        {QStringLiteral("txtRecapito"), &TSchedaSocio::Recapito},
        {QStringLiteral("txtEmail"), &TSchedaSocio::Email}};
    const auto field = fields.value(edit);
    // An unknown edit name gives a null pointer; the placeholder text then makes the comparison
    // fail with a message that names the edit, instead of dereferencing null.
    return field ? record.*field : QStringLiteral("(no field for %1)").arg(edit);
}

QString movementField(const TSchedaMovimento &record, const QString &edit) {
    // Same lookup for movement records; note that txtCategoria is saved into the Tessera field.
    const QHash<QString, QString TSchedaMovimento::*> fields = {
        {QStringLiteral("txtImporto"), &TSchedaMovimento::Totale},
        {QStringLiteral("txtPagatore"), &TSchedaMovimento::Pagatore},
        {QStringLiteral("txtPartitaIva"), &TSchedaMovimento::PartitaIva},
        {QStringLiteral("txtCategoria"), &TSchedaMovimento::Tessera},
        {QStringLiteral("txtPromemoria"), &TSchedaMovimento::Promemoria}};
    const auto field = fields.value(edit);
    return field ? record.*field : QStringLiteral("(no field for %1)").arg(edit);
}
} // namespace

class TestProgramFocus : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void typingAfterReturnReplaces_data();
    void typingAfterReturnReplaces();
    void yearChooserFirstFieldAndAfterMessage();
    void movementAmountRetypedAfterRefusal();
    void ibanDialogFieldAtShowAndAfterMessage();
    void mouseClickPlacesTheCursor();

private:
    QLineEdit *edit(QWidget *form, const QString &name) { return child<QLineEdit>(form, name); }
    void openMemberForm();
    void openJournal();
    void openChangePassword();

    // Writes prefill into `to`, reaches it by Return from `from` and types there.
    void returnAndType(QWidget *form, const QString &from, const QString &to,
                       const QString &prefill, const QString &typed);

    // Both are recreated in init and dropped in cleanup, so each test function and each data row
    // starts with a fresh program folder and no captured messages.
    std::unique_ptr<TempProgramFolder> folder;
    std::unique_ptr<MessageSpy> messages;
};

void TestProgramFocus::initTestCase() {
    // The forms are created once for the whole run and reused by every test. The fixed clock makes
    // 2026 the current year, which the year chooser's prefill and the 2026.eur archive name rely
    // on.
    Startup::prepareApplication(*qApp);
    Startup::createForms();
    Clock::setFixed(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
}

void TestProgramFocus::init() {
    folder = std::make_unique<TempProgramFolder>();
    messages = std::make_unique<MessageSpy>();
}

void TestProgramFocus::cleanup() {
    // Hiding every top-level window makes the next test start with nothing shown; the forms
    // themselves stay alive for reuse.
    for (QWidget *form : QApplication::topLevelWidgets())
        form->hide();
    // The spy is dropped before the folder, the reverse of their creation order in init.
    messages.reset();
    folder.reset();
}

void TestProgramFocus::openMemberForm() {
    frmAvvio->show();
    // The start menu's picture opens the member form. It is then un-maximised and given a fixed
    // size, so the widget sizes, and the click point used in mouseClickPlacesTheCursor, do not
    // depend on the screen.
    frmAvvio->imgRedoClick();
    QVERIFY(frmAnagrafica->isVisible());
    frmAnagrafica->setWindowState(Qt::WindowNoState);
    frmAnagrafica->resize(1016, 713);
    activate(frmAnagrafica);
}

void TestProgramFocus::openJournal() {
    frmAvvio->show();
    frmAvvio->imgMovimentiClick();
    activate(frmMenuMovimenti);
    // The chooser's open button uses its prefilled year, so this opens the journal for 2026.
    QTest::mouseClick(child<QPushButton>(frmMenuMovimenti, QStringLiteral("btnApriPreventivi")),
                      Qt::LeftButton);
    QVERIFY(frmMovimenti->isVisible());
    frmMovimenti->setWindowState(Qt::WindowNoState);
    frmMovimenti->resize(1016, 713);
    activate(frmMovimenti);
}

void TestProgramFocus::openChangePassword() {
    // Seeds the fresh program folder's file with an encrypted known value, in the section and key
    // layout written here, so that the old password typed in the change-password form can be
    // accepted.
    writeBytes(folder->file(QStringLiteral("unins000.dll")),
               "[Accesso]\r\nValore=" +
                   TCrypt::Encripta(QStringLiteral("BENVENUTOADMIN")).toLatin1() + "\r\n");
    frmPassword->show();
    activate(frmPassword);
    QTest::mouseClick(child<QPushButton>(frmPassword, QStringLiteral("btnCambiaPassword")),
                      Qt::LeftButton);
    QVERIFY(frmCambiaPassword->isVisible());
    activate(frmCambiaPassword);
}

void TestProgramFocus::returnAndType(QWidget *form, const QString &from, const QString &to,
                                     const QString &prefill, const QString &typed) {
    QLineEdit *target = edit(form, to);
    // The prefill goes in before the chain is entered, so the stored result shows whether reaching
    // the edit by Return selected all of it: typed text must replace the prefill, not be inserted
    // into it.
    target->setText(prefill);
    edit(form, from)->setFocus();
    // Focus moves through the event loop, so QTRY_COMPARE waits for it instead of checking at
    // once.
    QTRY_COMPARE(QApplication::focusWidget(), edit(form, from));
    pressReturn(edit(form, from));
    QTRY_COMPARE(QApplication::focusWidget(), target);
    typeText(target, typed);
}

void TestProgramFocus::typingAfterReturnReplaces_data() {
    // Each row names the window, the edit Return is pressed in, the edit focus must reach, the
    // text put there first, the text typed, and the value that must end up stored or used.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("prefill");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");

    // The member form: the new record's default fee, a VAT number at its typing limit, an
    // IBAN that the key release upper-cases, the second chain, the ring back to the name.
    QTest::newRow("member fee") << "anagrafica"
                                << "txtCittadinanza"
                                << "txtStipendio"
                                << "0,00"
                                << "25,5"
                                << "25,50";
    // The prefill already fills the edit to its limit, so typed characters could only get in by
    // replacing the selection; without it the prefill would be kept.
    QTest::newRow("member VAT number at its limit") << "anagrafica"
                                                    << "txtCodFisc"
                                                    << "txtPartitaIva"
                                                    << "11111111111"
                                                    << "01234567897"
                                                    << "01234567897";
    // The typed IBAN is lower case and must be stored upper case.
    QTest::newRow("member IBAN in lower case") << "anagrafica"
                                               << "txtFamiliari"
                                               << "txtIban"
                                               << "it60x0542811101000000123456"
                                               << "it02l1234512345123456789012"
                                               << "IT02L1234512345123456789012";
    QTest::newRow("member telephone") << "anagrafica"
                                      << "txtPreavviso"
                                      << "txtRecapito"
                                      << "075 111"
                                      << "06 222"
                                      << "06 222";
    // Return in the last field of the chain (txtEmail) wraps back to the first one
    // (txtDipendente).
    QTest::newRow("member name after the ring") << "anagrafica"
                                                << "txtEmail"
                                                << "txtDipendente"
                                                << "Rossi Maria"
                                                << "Bianchi Luca"
                                                << "Bianchi Luca";
    // The movement form: the amount, fields of the long chain and its end.
    QTest::newRow("movement amount") << "movimenti"
                                     << "txtPreavviso"
                                     << "txtImporto"
                                     << "0,00"
                                     << "12,5"
                                     << "+12,50";
    QTest::newRow("movement payer") << "movimenti"
                                    << "txtImporto"
                                    << "txtPagatore"
                                    << "Rossi"
                                    << "Verdi"
                                    << "Verdi";
    QTest::newRow("movement VAT number at its limit") << "movimenti"
                                                      << "txtCodFisc"
                                                      << "txtPartitaIva"
                                                      << "11111111111"
                                                      << "01234567897"
                                                      << "01234567897";
    QTest::newRow("movement card number") << "movimenti"
                                          << "txtPartitaIva"
                                          << "txtCategoria"
                                          << "007"
                                          << "042"
                                          << "042";
    QTest::newRow("movement reason") << "movimenti"
                                     << "txtCausale"
                                     << "txtPromemoria"
                                     << "vecchio"
                                     << "nuovo"
                                     << "nuovo";
    // The change-password ring: the old password and the new one, each pre-filled with a
    // wrong text; the stored password is what counts.
    QTest::newRow("old password after the ring") << "cambiapassword"
                                                 << "txtConferma"
                                                 << "txtPasswordOld"
                                                 << "sbagliata"
                                                 << "benvenutoadmin"
                                                 << "NUOVA";
    QTest::newRow("new password") << "cambiapassword"
                                  << "txtPasswordOld"
                                  << "txtPasswordNew"
                                  << "altra"
                                  << "nuova"
                                  << "NUOVA";
    // The member search: its filters in a ring; the member found is what counts.
    QTest::newRow("search filter after the ring") << "trovaanagrafica"
                                                  << "txtNote"
                                                  << "txtDipendente"
                                                  << "Rossi"
                                                  << "Bianchi"
                                                  << "Bianchi Anna";
    // The report parameters: the reason filter the report is asked for.
    QTest::newRow("report reason") << "menuziziduze"
                                   << "txtAnno"
                                   << "txtTipologia"
                                   << "Affitto"
                                   << "Quote"
                                   << "Quote";
}

void TestProgramFocus::typingAfterReturnReplaces() {
    QFETCH(QString, window);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, prefill);
    QFETCH(QString, typed);
    QFETCH(QString, kept);

    if (window == QLatin1String("anagrafica")) {
        openMemberForm();
        // The name and due date are filled in for the save; the row under test then overwrites
        // whichever edit it names.
        edit(frmAnagrafica, QStringLiteral("txtDipendente"))->setText(QStringLiteral("Rossi"));
        edit(frmAnagrafica, QStringLiteral("txtDataSca"))->setText(QStringLiteral("31/12/2026"));
        returnAndType(frmAnagrafica, from, to, prefill, typed);
        // Failed checks inside returnAndType return only from that helper, so the test must stop
        // here itself instead of going on to save.
        if (QTest::currentTestFailed())
            return;
        // Leaving the edit as the user would (the fee is normalised then), then Salva.
        pressReturn(edit(frmAnagrafica, to));
        QTest::mouseClick(child<ClickableLabel>(frmAnagrafica, QStringLiteral("btnSalva")),
                          Qt::LeftButton);
        // Exactly one message, the insert confirmation, is allowed; a validation warning would
        // show up as a different or an extra message.
        QCOMPARE(messages->shown.size(), 1);
        QCOMPARE(messages->shown[0].text, inserted);
        // The folder is fresh, so the record just saved is number 1 in the member archive.
        QCOMPARE(memberField(MemberArchive::read(1), to), kept);
    } else if (window == QLatin1String("movimenti")) {
        openJournal();
        // The other fields the movement is saved with, filled in before the chain is entered.
        const QList<QPair<const char *, const char *>> required = {{"txtCausale", "Quota"},
                                                                   {"txtDataSca", "31/12/2026"},
                                                                   {"txtPagatore", "Rossi"},
                                                                   {"txtBeneficiario", "Circolo"}};
        for (const auto &[name, text] : required)
            edit(frmMovimenti, QLatin1String(name))->setText(QString::fromUtf8(text));
        returnAndType(frmMovimenti, from, to, prefill, typed);
        if (QTest::currentTestFailed())
            return;
        pressReturn(edit(frmMovimenti, to));
        QTest::mouseClick(child<ClickableLabel>(frmMovimenti, QStringLiteral("cmdSalva")),
                          Qt::LeftButton);
        QCOMPARE(messages->shown.size(), 1);
        QCOMPARE(messages->shown[0].text, inserted);
        // The journal archive for the clock's year lives in the program folder; record 1 is the
        // one just saved.
        QCOMPARE(
            movementField(JournalArchive::read(folder->file(QStringLiteral("2026.eur")), 1), to),
            kept);
    } else if (window == QLatin1String("cambiapassword")) {
        openChangePassword();
        edit(frmCambiaPassword, QStringLiteral("txtPasswordOld"))
            ->setText(QStringLiteral("benvenutoadmin"));
        edit(frmCambiaPassword, QStringLiteral("txtPasswordNew"))->setText(QStringLiteral("nuova"));
        edit(frmCambiaPassword, QStringLiteral("txtConferma"))->setText(QStringLiteral("nuova"));
        returnAndType(frmCambiaPassword, from, to, prefill, typed);
        if (QTest::currentTestFailed())
            return;
        QTest::mouseClick(child<QPushButton>(frmCambiaPassword, QStringLiteral("cmdOK")),
                          Qt::LeftButton);
        QCOMPARE(messages->shown.size(), 1);
        QCOMPARE(messages->shown[0].text,
                 QStringLiteral("Modifica della password completata con successo."));
        // The stored value is decrypted and compared, so the test depends on what was saved, not
        // on what the edits show.
        QCOMPARE(TCrypt::Desencripta(PasswordStore::readValue()), kept);
    } else if (window == QLatin1String("trovaanagrafica")) {
        // Two members are appended before the form opens, so the search has one record that
        // matches and one that does not.
        for (const char *name : {"Rossi Mario", "Bianchi Anna"}) {
            TSchedaSocio member;
            member.CognomeNome = QString::fromUtf8(name);
            MemberArchive::append(member);
        }
        openMemberForm();
        // The search dialog is a child of the member form on the stack, so it is destroyed when
        // this branch ends.
        TfrmTrovaAnagrafica search(frmAnagrafica);
        search.show();
        activate(&search);
        returnAndType(&search, from, to, prefill, typed);
        if (QTest::currentTestFailed())
            return;
        QTest::mouseClick(child<QPushButton>(&search, QStringLiteral("btnCerca")), Qt::LeftButton);
        const QStringList found =
            child<ListLinesView>(&search, QStringLiteral("lstRecords"))->texts();
        QCOMPARE(found.size(), 1);
        // contains is used because a list line may hold more than the name.
        QVERIFY2(found[0].contains(kept), qPrintable(found[0]));
    } else {
        // Every other row is the report-parameters window.
        frmMenuZiziduze->show();
        activate(frmMenuZiziduze);
        returnAndType(frmMenuZiziduze, from, to, prefill, typed);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(frmMenuZiziduze->reportParameters().reason, kept);
    }
}

// The year chooser focuses its pre-filled year when it shows, and again after refusing a
// short year; the year typed then is the one opened. The warning takes the activation as
// a real message box does, so the focus comes back when the window is active again.
void TestProgramFocus::yearChooserFirstFieldAndAfterMessage() {
    QWidget box;
    // Whenever a message is captured, the spy's callback shows and activates this empty widget, so
    // the chooser loses activation the way it would behind a real message box.
    messages->onShown = [&box](const MessageSpy::Shown &) {
        box.show();
        activate(&box);
    };
    frmAvvio->show();
    frmAvvio->imgMovimentiClick();
    activate(frmMenuMovimenti);
    QLineEdit *year = edit(frmMenuMovimenti, QStringLiteral("txtAnnoPreventivi"));
    QTRY_COMPARE(QApplication::focusWidget(), year);
    QCOMPARE(year->text(), QStringLiteral("2026"));
    // Typing "20" must replace the whole "2026", which shows that the year was selected when the
    // window showed.
    typeText(year, QStringLiteral("20"));
    QCOMPARE(year->text(), QStringLiteral("20"));

    auto *open = child<QPushButton>(frmMenuMovimenti, QStringLiteral("btnApriPreventivi"));
    QTest::mouseClick(open, Qt::LeftButton);
    // The short year gives one warning and does not open the journal; the chooser stays visible.
    QCOMPARE(messages->shown.size(), 1);
    QVERIFY(frmMenuMovimenti->isVisible());
    box.hide();
    // Once the box is hidden and the chooser is active again, focus must return to the year.
    activate(frmMenuMovimenti);
    QTRY_COMPARE(QApplication::focusWidget(), year);
    // "2015" replaces "20" only if the year was selected again. No second message may appear, and
    // the title and archive file then show the year 2015.
    typeText(year, QStringLiteral("2015"));
    QTest::mouseClick(open, Qt::LeftButton);
    QCOMPARE(messages->shown.size(), 1);
    QVERIFY(frmMovimenti->isVisible());
    QCOMPARE(frmMovimenti->windowTitle(),
             QStringLiteral(" Tarvello - Registrazione movimenti anno 2015"));
    QCOMPARE(frmMovimenti->archivePath(), folder->file(QStringLiteral("2015.eur")));
}

// An amount too long to be stored is refused and focused; the amount typed then is saved.
void TestProgramFocus::movementAmountRetypedAfterRefusal() {
    openJournal();
    for (const auto &[name, text] :
         QList<QPair<const char *, const char *>>{{"txtCausale", "Quota"},
                                                  {"txtDataSca", "31/12/2026"},
                                                  {"txtPagatore", "Rossi"},
                                                  {"txtBeneficiario", "Circolo"},
                                                  {"txtImporto", "123456789012,5"}})
        edit(frmMovimenti, QLatin1String(name))->setText(QString::fromUtf8(text));
    auto *save = child<ClickableLabel>(frmMovimenti, QStringLiteral("cmdSalva"));
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(messages->shown.size(), 1);
    QVERIFY(messages->shown[0].text.contains(QLatin1String("troppo lungo")));
    QLineEdit *amount = edit(frmMovimenti, QStringLiteral("txtImporto"));
    QTRY_COMPARE(QApplication::focusWidget(), amount);
    // The retyped "12,5" must replace the whole refused amount; it is saved as "+12,50".
    typeText(amount, QStringLiteral("12,5"));
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(messages->shown.size(), 2);
    QCOMPARE(messages->shown[1].text, inserted);
    QCOMPARE(JournalArchive::read(folder->file(QStringLiteral("2026.eur")), 1).Totale,
             QStringLiteral("+12,50"));
}

// The IBAN check opens on the member's IBAN, focused; a new IBAN typed at once is the one
// checked, and so is one typed after the length warning.
void TestProgramFocus::ibanDialogFieldAtShowAndAfterMessage() {
    openMemberForm();
    TfrmIban dialog(frmAnagrafica);
    dialog.setIban(QStringLiteral("IT00X0000000000000000000000"));
    dialog.show();
    activate(&dialog);
    QLineEdit *iban = edit(&dialog, QStringLiteral("txtIban"));
    QTRY_COMPARE(QApplication::focusWidget(), iban);
    // The 13-character IBAN typed at once must replace the preset one, which is why the check
    // warns about the 27-character length.
    typeText(iban, QStringLiteral("IT60X05428111"));
    auto *check = child<QPushButton>(&dialog, QStringLiteral("btnControlla"));
    QTest::mouseClick(check, Qt::LeftButton);
    QCOMPARE(messages->shown.size(), 1);
    QCOMPARE(messages->shown[0].text,
             QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri "
                            "alfanumerici."));
    QTRY_COMPARE(QApplication::focusWidget(), iban);
    // This IBAN has exactly 27 characters, so it passes the length check and the dialog reports it
    // valid.
    typeText(iban, QStringLiteral("IT60X0542811101000000123456"));
    QTest::mouseClick(check, Qt::LeftButton);
    QCOMPARE(messages->shown.size(), 2);
    QCOMPARE(messages->shown[1].text, QStringLiteral("L'IBAN digitato è VALIDO."));
}

// A click puts the cursor where the mouse is and selects nothing, as before.
void TestProgramFocus::mouseClickPlacesTheCursor() {
    openMemberForm();
    QLineEdit *fee = edit(frmAnagrafica, QStringLiteral("txtStipendio"));
    QCOMPARE(fee->text(), QStringLiteral("0,00"));
    // Focus is first moved to another edit, so the click below is a change of focus, the same case
    // the Return chain tests.
    edit(frmAnagrafica, QStringLiteral("txtLuogo"))->setFocus();
    // Clicking 4 pixels from the right end puts the cursor after the last character; typing "5"
    // then appends, giving "0,005" instead of replacing "0,00".
    QTest::mouseClick(fee, Qt::LeftButton, {}, QPoint(fee->width() - 4, fee->height() / 2));
    QCOMPARE(QApplication::focusWidget(), fee);
    QVERIFY(!fee->hasSelectedText());
    typeText(fee, QStringLiteral("5"));
    QCOMPARE(fee->text(), QStringLiteral("0,005"));
}

TARVELLO_TEST_MAIN(TestProgramFocus)
#include "tst_programfocus.moc"
