// The member record form, driven through its controls: navigation, save, duplicate, the
// field rules, the calendar, the attachments and the hints.
#include "support/Calendar.h"
#include "support/Records.h"
#include "support/TestSupport.h"

#include "app/GuideTexts.h"
#include "app/forms/Startup.h"
#include "app/forms/TfrmAvvio.h"
#include "common/AccessFailure.h"
#include "common/Clock.h"
#include "common/FileLayer.h"
#include "common/forms/ClickableLabel.h"
#include "common/forms/ListLinesView.h"
#include "dialogs/forms/DialogTargets.h"
#include "members/FotoSocio.h"
#include "members/MemberArchive.h"
#include "members/MemberRecord.h"
#include "members/forms/MemberSheetDialog.h"
#include "members/forms/TfrmAnagrafica.h"
#include <QPlainTextEdit>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
const QString emptyArchive = QStringLiteral("L'archivio non contiene nessuna scheda.");

// Builds a record through memberRecord with only the name and the town set, so the navigation test
// can tell records apart by name and still find "Trento" in the town field whichever record is
// shown.
TSchedaSocio member(const QString &name) {
    return memberRecord({.name = name, .town = QStringLiteral("Trento")});
}

} // namespace

// Qt Test drives these slots: initTestCase runs once, init and cleanup wrap every other slot, and
// each _data slot feeds rows to the slot of the same name without the suffix.
class TestMemberForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void navigationOnThreeRecords();
    void saveChecksInOrder_data();
    void saveChecksInOrder();
    void newMemberTypedCalendarAttachedAndSaved();
    void dateTypedOnTheCalendarReachesTheExpiry_data();
    void dateTypedOnTheCalendarReachesTheExpiry();
    void duplicateThenSaveAppends();
    void returnChainAndDateField();
    void feeNormalisedOnLeavingOnly();
    void photoFollowsTheRecord();
    void closingReturnsToStartMenu();
    void hintsAndMailButton();
    void searchLoadsTheChosenMember();
    void listAndGuideButtons();
    void listButtonsWhenAnotherCopyHoldsTheArchive();
    void sheetAndExportButtons();

private:
    // Looks up a named child of the member form; the type defaults to QLineEdit because most
    // lookups here are edits, and callers pass QLabel, QWidget or ClickableLabel where the control
    // is of another kind.
    template <class T = QLineEdit> T *c(const char *name) {
        return child<T>(frmAnagrafica, QLatin1String(name));
    }
    // The form's buttons are ClickableLabel pictures, not push buttons, so they are pressed with a
    // left mouse click on the label itself.
    void click(const char *name) { QTest::mouseClick(c<ClickableLabel>(name), Qt::LeftButton); }
    // The record number the form shows; an empty text means the current record is new and not yet
    // in the archive, as the duplicate and close tests expect.
    QString posizione() { return c<QLabel>("lblPosizione")->text(); }
    // Appends in list order, so the first record given becomes position 1, the second position 2,
    // and so on; every test that reads positions relies on this.
    void writeArchive(const QList<TSchedaSocio> &records);

    // A fresh program folder for each test, made in init and dropped in cleanup; the archive
    // Redo.pro and the photo files such as 2.jpg are looked up inside it.
    std::unique_ptr<TempProgramFolder> folder;
    // Collects every message box shown during one test, with its kind and text, so tests can count
    // them and compare their wording.
    std::unique_ptr<MessageSpy> messages;
};

// The clock is fixed at 12/12/2026 10:00, which is why the calendar imports 12/12/2026 and why the
// date rows use the year 2027.
void TestMemberForm::initTestCase() {
    Startup::prepareApplication(*qApp);
    Startup::createForms();
    Clock::setFixed(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
}

// Opens the member form the way a user does, through the start menu's Redo picture, and checks
// that the start menu is hidden meanwhile.
void TestMemberForm::init() {
    folder = std::make_unique<TempProgramFolder>();
    messages = std::make_unique<MessageSpy>();
    frmAvvio->show();
    frmAvvio->imgRedoClick();
    QVERIFY(frmAnagrafica->isVisible());
    QVERIFY(!frmAvvio->isVisible());
    // The headless screen is smaller than the form's design: give it its designed size so
    // that every control can be reached with the mouse.
    frmAnagrafica->setWindowState(Qt::WindowNoState);
    frmAnagrafica->resize(1016, 713);
    // Focus checks and key clicks need the form to be the active window, so the test waits until
    // the window system reports it active.
    QApplication::setActiveWindow(frmAnagrafica);
    QVERIFY(QTest::qWaitForWindowActive(frmAnagrafica));
}

// Hiding both forms returns the program to its closed state, so the next init starts again from
// the start menu with an empty folder.
void TestMemberForm::cleanup() {
    frmAnagrafica->hide();
    frmAvvio->hide();
    messages.reset();
    folder.reset();
}

void TestMemberForm::writeArchive(const QList<TSchedaSocio> &records) {
    for (const TSchedaSocio &record : records)
        MemberArchive::append(record);
}

// Each step starts from a blank new record, optionally loads record "from", clicks one arrow, and
// checks both the position and the name shown. For example, {"", "cmdIndietro", "1"} shows that
// Indietro on a new record goes to record 1, and {"3", "cmdAvanti", "3"} that Avanti on the last
// record stays there.
void TestMemberForm::navigationOnThreeRecords() {
    writeArchive({member(QStringLiteral("Uno")), member(QStringLiteral("Due")),
                  member(QStringLiteral("Tre"))});
    QLineEdit *name = c("txtDipendente");

    // One navigation case: where the form stands, which arrow is clicked, and which position must
    // then be shown.
    struct Step {
        const char *from; // the record shown before the click ("" = a new record)
        const char *arrow;
        const char *shown;
    };
    const Step steps[] = {
        {"", "cmdAvanti", "1"},  {"", "cmdIndietro", "1"}, {"1", "cmdIndietro", "1"},
        {"3", "cmdAvanti", "3"}, {"1", "cmdAvanti", "2"},  {"3", "cmdIndietro", "2"},
        {"2", "cmdUltimo", "3"}, {"2", "cmdPrimo", "1"},
    };
    const QStringList names = {QStringLiteral("Uno"), QStringLiteral("Due"), QStringLiteral("Tre")};
    for (const Step &step : steps) {
        click("btnNuovo");
        // An empty "from" has a zero first character, so nothing is loaded and the arrow acts on
        // the blank new record.
        if (*step.from) {
            const int from = QString::fromLatin1(step.from).toInt();
            // Loads the record and its position directly, as if the user had already browsed to
            // it.
            frmAnagrafica->showRecord(MemberArchive::read(from), from);
        }
        click(step.arrow);
        QCOMPARE(posizione(), QString::fromLatin1(step.shown));
        // The shown position picks the expected name, e.g. "2" gives names[1], "Due".
        QCOMPARE(name->text(), names[QString::fromLatin1(step.shown).toInt() - 1]);
    }
    // No arrow shows a message, not even at either end of the archive.
    QVERIFY(messages->shown.isEmpty());
    QCOMPARE(c("txtCitta")->text(), QStringLiteral("Trento"));
}

// Each row fills the fields that come before the one under test with acceptable values, so the
// message proves the order of the checks: name, fee, expiry present, expiry existing, then warning
// days. The name "  " shows that blanks alone count as empty, and "0,00" shows that a zero fee is
// accepted.
void TestMemberForm::saveChecksInOrder_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fee");
    QTest::addColumn<QString>("expiry");
    QTest::addColumn<QString>("days");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    // The kind is stored as an int because the column is declared int; the impossible-date row
    // expects the Plain kind instead.
    const int warning = int(Messages::Kind::Warning);
    QTest::newRow("all blank") << "  "
                               << ""
                               << ""
                               << "" << warning
                               << "Attenzione: per salvare la scheda è necessario indicare "
                                  "cognome e nome del Socio."
                               << "txtDipendente";
    QTest::newRow("fee blank") << "Rossi"
                               << " "
                               << ""
                               << "" << warning
                               << "Attenzione: per salvare la scheda è necessario indicare "
                                  "l'importo della quota associativa."
                               << "txtStipendio";
    QTest::newRow("expiry blank") << "Rossi"
                                  << "0,00"
                                  << ""
                                  << "" << warning
                                  << "Attenzione: per salvare la scheda è necessario indicare la "
                                     "data di scadenza dell'abbonamento."
                                  << "txtDataSca";
    QTest::newRow("expiry impossible")
        << "Rossi"
        << "0,00"
        << "31/04/2026"
        << "" << int(Messages::Kind::Plain)
        << "Attenzione: la data di scadenza 31/04/2026 non esiste.\n\r\n\rPer poter salvare la "
           "scheda è necessario indicare una data valida nel formato gg/mm/aaaa."
        << "txtDataSca";
    QTest::newRow("days blank") << "Rossi"
                                << "0,00"
                                << "30/04/2026"
                                << "" << warning
                                << "Attenzione: per salvare la scheda è necessario indicare i "
                                   "giorni di preavviso."
                                << "txtPreavviso";
}

// The focus is first placed on txtRecapito, which none of the rows name, so the final check proves
// that the refused save moved the focus to the offending field.
void TestMemberForm::saveChecksInOrder() {
    QFETCH(QString, name);
    QFETCH(QString, fee);
    QFETCH(QString, expiry);
    QFETCH(QString, days);
    QFETCH(int, kind);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    c("txtDipendente")->setText(name);
    c("txtStipendio")->setText(fee);
    c("txtDataSca")->setText(expiry);
    c("txtPreavviso")->setText(days);
    c("txtRecapito")->setFocus();
    click("btnSalva");
    // A refused save shows exactly one message, the first rule broken, never a list.
    QCOMPARE(messages->shown.size(), 1);
    QCOMPARE(int(messages->shown[0].kind), kind);
    QCOMPARE(messages->shown[0].text, message);
    QCOMPARE(QApplication::focusWidget(), c(qPrintable(focus)));
    // A refused save does not even create the archive.
    QVERIFY(!QFile::exists(folder->file(QStringLiteral("Redo.pro"))));
}

// One record is already in the archive, so the new member must be appended as record 2.
void TestMemberForm::newMemberTypedCalendarAttachedAndSaved() {
    writeArchive({member(QStringLiteral("Primo"))});
    // Every field typed as a user would, with blanks and case to be tidied.
    const QList<QPair<const char *, QString>> typed = {
        {"txtDipendente", QStringLiteral("  Rossi Maria  ")},
        {"txtCittadinanza", QStringLiteral("T-0042")},
        {"txtStipendio", QStringLiteral("30,5")},
        {"txtLuogo", QStringLiteral("Città di Castello")},
        {"txtDataNasc", QStringLiteral("1/2/1980")},
        {"txtCodFisc", QStringLiteral("rssmra80b41c745x")},
        {"txtPartitaIva", QStringLiteral("01234567890")},
        {"txtIndirizzo", QStringLiteral("Via Roma 1")},
        {"txtCitta", QStringLiteral("Perugia")},
        {"txtProv", QStringLiteral("pg")},
        {"txtCap", QStringLiteral("06100")},
        {"txtQualifiche", QStringLiteral("Istruttrice")},
        {"txtFamiliari", QStringLiteral("Tesoriera")},
        {"txtIban", QStringLiteral("it60x0542811101000000123456")},
        {"txtNote", QStringLiteral("Quota € pagata")},
        {"txtPreavviso", QStringLiteral("15")},
        {"txtRecapito", QStringLiteral("075 123456")},
        {"txtEmail", QStringLiteral("maria@example.org")},
    };
    // selectAll before typing replaces whatever the field held, such as the "0,00" fee and "0"
    // days a new record starts with.
    for (const auto &[name, text] : typed) {
        c(name)->setFocus();
        c(name)->selectAll();
        typeText(c(name), text);
    }
    // The expiry date comes from the calendar, opened by a key in the read-only field.
    QStringList tags;
    {
        // The callback runs for each dialog the spy sees; it records which field opened the
        // calendar and presses the import button, which brings in the fixed clock's date.
        DialogSpy calendar([&](QDialog *dialog) {
            tags << DialogTargets::callerTag(dialog);
            QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("btnImportaData")),
                              Qt::LeftButton);
        });
        c("txtDataSca")->setFocus();
        // Any key in the read-only expiry field opens the calendar; A is just a key with no other
        // role there.
        QTest::keyClick(c("txtDataSca"), Qt::Key_A);
        QCOMPARE(calendar.classes, QStringList({QStringLiteral("TfrmCalendario")}));
    }
    // The tag tells the calendar which field receives its date; "datasca" is the expiry field.
    QCOMPARE(tags, QStringList({QStringLiteral("datasca")}));
    QCOMPARE(c("txtDataSca")->text(), QStringLiteral("12/12/2026"));
    // A file attached through the attachments dialog.
    {
        // The attachment goes into the second slot, File02 and Desc02; the blanks around the
        // description are trimmed by the time the record is stored.
        DialogSpy attachments([](QDialog *dialog) {
            QCOMPARE(DialogTargets::callerTag(dialog), QStringLiteral("anagrafica"));
            child<QLineEdit>(dialog, QStringLiteral("txtFile02"))
                ->setText(QStringLiteral("/home/soci/carta identità.pdf"));
            child<QLineEdit>(dialog, QStringLiteral("txtDesc02"))
                ->setText(QStringLiteral(" Carta d'identità "));
            QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("btnApplica")),
                              Qt::LeftButton);
        });
        click("btnAllegati");
        QCOMPARE(attachments.classes, QStringList({QStringLiteral("TfrmAllegaCartella")}));
    }
    // By now the tax code has been upper-cased and the fee "30,5" has become "30,50", because the
    // focus has left those fields.
    QCOMPARE(c("txtCodFisc")->text(), QStringLiteral("RSSMRA80B41C745X"));
    QCOMPARE(c("txtStipendio")->text(), QStringLiteral("30,50"));

    // A successful insert shows one Information message and the new position, 2.
    click("btnSalva");
    QCOMPARE(messages->shown.size(), 1);
    QCOMPARE(messages->shown[0].kind, Messages::Kind::Information);
    QCOMPARE(messages->shown[0].text,
             QStringLiteral("La scheda corrente è stata inserita in archivio."));
    QCOMPARE(posizione(), QStringLiteral("2"));

    // The stored record keeps the name trimmed, the province, tax code and IBAN upper-cased, and
    // the birth date exactly as typed, "1/2/1980", without zero padding.
    TSchedaSocio expected;
    expected.CognomeNome = QStringLiteral("Rossi Maria");
    expected.Tessera = QStringLiteral("T-0042");
    expected.Quota = QStringLiteral("30,50");
    expected.LuogoNasc = QStringLiteral("Città di Castello");
    expected.DataNasc = QStringLiteral("1/2/1980");
    expected.CodFisc = QStringLiteral("RSSMRA80B41C745X");
    expected.PartitaIva = QStringLiteral("01234567890");
    expected.Indirizzo = QStringLiteral("Via Roma 1");
    expected.Citta = QStringLiteral("Perugia");
    expected.Prov = QStringLiteral("PG");
    expected.Cap = QStringLiteral("06100");
    expected.Qualifiche = QStringLiteral("Istruttrice");
    expected.Incarico = QStringLiteral("Tesoriera");
    expected.Iban = QStringLiteral("IT60X0542811101000000123456");
    expected.Note = QStringLiteral("Quota € pagata");
    expected.DataSca = QStringLiteral("12/12/2026");
    expected.Preavviso = QStringLiteral("15");
    expected.Recapito = QStringLiteral("075 123456");
    expected.Email = QStringLiteral("maria@example.org");
    expected.File02 = QStringLiteral("/home/soci/carta identità.pdf");
    expected.Desc02 = QStringLiteral("Carta d'identità");
    const QByteArray stored = fileBytes(folder->file(QStringLiteral("Redo.pro")));
    // Every record takes 2666 bytes, so two records make 5332 bytes, and the new one starts at
    // offset 2666.
    QCOMPARE(stored.size(), 2 * 2666);
    QCOMPARE(stored.mid(2666), expected.encode());
    // Spot checks of the layout itself: the name's length byte and the euro sign in Windows-1252.
    QCOMPARE(int(stored.at(2666)), 11);
    QVERIFY(stored.mid(2666 + 792, 251).contains('\x80'));
    // Saving a new record also writes its photo file, named after its position.
    QVERIFY(QFile::exists(folder->file(QStringLiteral("2.jpg"))));

    // Browse away and back: the same member.
    click("cmdPrimo");
    QCOMPARE(c("txtDipendente")->text(), QStringLiteral("Primo"));
    click("cmdAvanti");
    QCOMPARE(frmAnagrafica->currentRecord(), expected);

    // Saving a loaded record overwrites it in place.
    c("txtNote")->setText(QStringLiteral("Rinnovata"));
    // Saving a record that was loaded replaces it, so the count stays 2 and only the note changes.
    click("btnSalva");
    QCOMPARE(messages->shown.last().text,
             QStringLiteral(
                 "Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    QCOMPARE(MemberArchive::count(), 2);
    QCOMPARE(MemberArchive::read(2).Note, QStringLiteral("Rinnovata"));
}

// Twelve rows keep a valid date and six rows use an impossible one; each date is tried in three
// ways of confirming it in the calendar.
void TestMemberForm::dateTypedOnTheCalendarReachesTheExpiry_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("when"); // "at once", "after Return", "after the pause"
    QTest::addColumn<QString>("stored");
    // Next year according to the fixed clock, so "15/03/" becomes "15/03/2027".
    const QString year = QString::number(Clock::today().year() + 1);
    for (const QString &day : {QStringLiteral("15/03/"), QStringLiteral("01/09/"),
                               QStringLiteral("09/01/"), QStringLiteral("25/12/")})
        for (const char *when : {"at once", "after Return", "after the pause"})
            QTest::addRow("%s, %s", qPrintable(day + year), when)
                << day + year << when << day + year;
    // A date that does not exist is never stored as another: the expiry keeps its date.
    for (const QString &day : {QStringLiteral("31/02/"), QStringLiteral("15/13/")})
        for (const char *when : {"at once", "after Return", "after the pause"})
            QTest::addRow("%s, %s", qPrintable(day + year), when)
                << day + year << when << "30/06/2026";
}

// A date typed on the calendar is the expiry that Salva stores, "Importa" clicked at once,
// after Return or after the calendar's pause; a date that does not exist leaves the dialog
// open, Annulla then leaves the expiry as it was.
void TestMemberForm::dateTypedOnTheCalendarReachesTheExpiry() {
    QFETCH(QString, typed);
    QFETCH(QString, when);
    QFETCH(QString, stored);
    // The record starts with a known expiry, 30/06/2026, so a refused date can be told from an
    // accepted one.
    TSchedaSocio record = member(QStringLiteral("Rossi Mario"));
    record.DataSca = QStringLiteral("30/06/2026");
    writeArchive({record});
    click("cmdPrimo");
    QCOMPARE(c("txtDataSca")->text(), QStringLiteral("30/06/2026"));

    int opened = 0;
    // The helper's result is expected to be true only for the rows whose stored value differs from
    // the typed one, the impossible dates; in every row the calendar opens exactly once.
    QCOMPARE(typeDateIntoField(c("txtDataSca"), typed, when, &opened), stored != typed);
    QCOMPARE(opened, 1);
    QCOMPARE(c("txtDataSca")->text(), stored);
    click("btnSalva");
    // Reading back from the archive shows that Salva stored what the field shows, not a date still
    // held by the calendar.
    QCOMPARE(MemberArchive::read(1).DataSca, stored);
}

// Record 2 carries an attachment so the test can show that a duplicate is saved without the
// attachment.
void TestMemberForm::duplicateThenSaveAppends() {
    TSchedaSocio original = member(QStringLiteral("Bianchi Luca"));
    original.File01 = QStringLiteral("/doc/a.pdf");
    original.Desc01 = QStringLiteral("Documento");
    writeArchive({member(QStringLiteral("Uno")), original, member(QStringLiteral("Tre"))});
    const QByteArray before = fileBytes(folder->file(QStringLiteral("Redo.pro")));

    // On the blank new record Duplica is refused with a warning, since that record is not in the
    // archive yet.
    click("btnDuplica");
    QCOMPARE(messages->shown.size(), 1);
    QCOMPARE(messages->shown[0].kind, Messages::Kind::Warning);
    QCOMPARE(messages->shown[0].text,
             QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo "
                            "che questa è stata inserita in archivio."));

    click("cmdPrimo");
    click("cmdAvanti");
    click("btnDuplica");
    QCOMPARE(messages->shown.last().kind, Messages::Kind::Information);
    QCOMPARE(
        messages->shown.last().text,
        QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente."
                       "\n\r\n\rAl termine premere Salva per inserire la scheda in archivio."));
    // After duplicating, the position is empty and the name field has the focus, so the copy is
    // treated as a new record until saved.
    QCOMPARE(posizione(), QString());
    QCOMPARE(QApplication::focusWidget(), c("txtDipendente"));
    click("btnSalva");
    // The copy is appended as record 4, and the first three records keep every byte they had
    // before.
    QCOMPARE(posizione(), QStringLiteral("4"));
    const QByteArray after = fileBytes(folder->file(QStringLiteral("Redo.pro")));
    QCOMPARE(after.left(before.size()), before);
    TSchedaSocio copy = original;
    copy.File01.clear();
    copy.Desc01.clear();
    QCOMPARE(MemberArchive::read(4), copy);
}

// Return walks the focus through the edits in this order. Each edit has a highlight widget named
// "eff" plus the edit's name without "txt", e.g. txtCitta and effCitta.
void TestMemberForm::returnChainAndDateField() {
    const char *chain[] = {"txtDipendente", "txtCittadinanza", "txtStipendio",  "txtLuogo",
                           "txtDataNasc",   "txtCodFisc",      "txtPartitaIva", "txtIndirizzo",
                           "txtCitta",      "txtProv",         "txtCap",        "txtQualifiche",
                           "txtFamiliari",  "txtIban",         "txtNote",       "txtDataSca"};
    c(chain[0])->setFocus();
    // The last entry is only ever a target: Return on the date opens the calendar instead of
    // moving on.
    for (size_t i = 0; i + 1 < std::size(chain); ++i) {
        QTest::keyClick(c(chain[i]), Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), c(chain[i + 1]));
        // Exactly one highlight shows: the focused edit's.
        QVERIFY(c<QWidget>(qPrintable(QStringLiteral("eff") + QLatin1String(chain[i + 1]).mid(3)))
                    ->isVisible());
        QVERIFY(!c<QWidget>(qPrintable(QStringLiteral("eff") + QLatin1String(chain[i]).mid(3)))
                     ->isVisible());
    }
    // In the read-only date, Return opens the calendar; Backspace and Delete empty it; Tab moves
    // on.
    QLineEdit *date = c("txtDataSca");
    date->setText(QStringLiteral("01/01/2027"));
    {
        // A spy with no callback only records which dialogs open. Shift, Backspace and the
        // delDataSca picture open none, since only one calendar is counted.
        DialogSpy calendar;
        QTest::keyClick(date, Qt::Key_Return);
        QTest::keyClick(date, Qt::Key_Shift);
        QCOMPARE(calendar.classes, QStringList({QStringLiteral("TfrmCalendario")}));
        QTest::keyClick(date, Qt::Key_Backspace);
        QCOMPARE(date->text(), QString());
        date->setText(QStringLiteral("01/01/2027"));
        click("delDataSca");
        QCOMPARE(date->text(), QString());
        QCOMPARE(calendar.classes.size(), 1);
        // Annulla leaves the date as it was.
    }
    // Tab leaves the date field; after it, Return carries on through the days, phone and e-mail,
    // then wraps back to the name.
    QTest::keyClick(date, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), c("txtPreavviso"));
    QTest::keyClick(c("txtPreavviso"), Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), c("txtRecapito"));
    QTest::keyClick(c("txtRecapito"), Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), c("txtEmail"));
    QTest::keyClick(c("txtEmail"), Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), c("txtDipendente"));

    // Digit fields: keys and paste alike.
    QLineEdit *vat = c("txtPartitaIva");
    vat->setFocus();
    typeText(vat, QStringLiteral("12a.3 -"));
    QCOMPARE(vat->text(), QStringLiteral("123"));
    vat->insert(QStringLiteral("4x"));
    QCOMPARE(vat->text(), QStringLiteral("123"));
    typeText(vat, QStringLiteral("456789012345"));
    QCOMPARE(vat->text(), QStringLiteral("12345678901"));
    // The warning days keep at most three digits: from "1,2345" the comma is dropped and only 1, 2
    // and 3 fit.
    QLineEdit *days = c("txtPreavviso");
    days->setText(QString());
    days->setFocus();
    typeText(days, QStringLiteral("1,2345"));
    QCOMPARE(days->text(), QStringLiteral("123"));
}

// A letter typed into the fee is refused at once, but the decimal format is applied only when the
// focus leaves the field.
void TestMemberForm::feeNormalisedOnLeavingOnly() {
    QLineEdit *fee = c("txtStipendio");
    fee->setFocus();
    fee->selectAll();
    typeText(fee, QStringLiteral("12,3a"));
    QCOMPARE(fee->text(), QStringLiteral("12,3"));
    // Salva is a picture: clicking it leaves the focus, so the fee is stored as typed.
    c("txtDipendente")->setText(QStringLiteral("Verdi"));
    // The days field still holds its starting "0", which is enough to pass the last save check, so
    // this record becomes record 1.
    c("txtDataSca")->setText(QStringLiteral("01/01/2027"));
    click("btnSalva");
    QCOMPARE(MemberArchive::read(1).Quota, QStringLiteral("12,3"));
    c("txtLuogo")->setFocus();
    // On leaving, the fee gets at least two decimals ("12,3" becomes "12,30") and is rounded to
    // four at most ("12,34567" becomes "12,3457").
    QCOMPARE(fee->text(), QStringLiteral("12,30"));
    fee->setFocus();
    fee->setText(QStringLiteral("12,34567"));
    c("txtLuogo")->setFocus();
    QCOMPARE(fee->text(), QStringLiteral("12,3457"));
}

// Photo files are named after the record position, so saving under "2" gives record 2 its own
// picture.
void TestMemberForm::photoFollowsTheRecord() {
    writeArchive({member(QStringLiteral("Uno")), member(QStringLiteral("Due"))});
    QImage own(40, 30, QImage::Format_RGB32);
    own.fill(QColor(200, 0, 0));
    QVERIFY(FotoSocio::save(QStringLiteral("2"), own));
    click("cmdUltimo");
    QCOMPARE(frmAnagrafica->photo().size(), QSize(40, 30));
    // Record 1 has no photo file: the default picture, and no message.
    click("cmdPrimo");
    QCOMPARE(frmAnagrafica->photo().whole(), TfrmAnagrafica::defaultPhoto());
    QVERIFY(messages->shown.isEmpty());
    // Saving it writes the default picture as its photo file.
    click("btnSalva");
    // The default picture is written at 366 by 274 pixels, whatever size it is shown at.
    QCOMPARE(QImage(folder->file(QStringLiteral("1.jpg"))).size(), QSize(366, 274));
}

// Closing drops the unsaved name without asking; reopening shows a blank new record with the fee
// "0,00" and the days "0".
void TestMemberForm::closingReturnsToStartMenu() {
    c("txtDipendente")->setText(QStringLiteral("non salvato"));
    click("btnEsci");
    QVERIFY(!frmAnagrafica->isVisible());
    QVERIFY(frmAvvio->isVisible());
    QVERIFY(messages->shown.isEmpty());
    frmAvvio->imgRedoClick();
    QCOMPARE(c("txtDipendente")->text(), QString());
    QCOMPARE(c("txtStipendio")->text(), QStringLiteral("0,00"));
    QCOMPARE(c("txtPreavviso")->text(), QStringLiteral("0"));
    QCOMPARE(posizione(), QString());
    // The fee sits right, the two dates and the warning days centred, every other edit left.
    for (QLineEdit *edit : frmAnagrafica->findChildren<QLineEdit *>()) {
        const QString name = edit->objectName();
        const Qt::Alignment expected =
            name == QLatin1String("txtStipendio") ? Qt::AlignRight
            : (name == QLatin1String("txtDataNasc") || name == QLatin1String("txtDataSca") ||
               name == QLatin1String("txtPreavviso"))
                ? Qt::AlignHCenter
                : Qt::AlignLeft;
        QVERIFY2((edit->alignment() & Qt::AlignHorizontal_Mask) == expected, qPrintable(name));
    }
    // The window's own close button does the same.
    QVERIFY(frmAnagrafica->close());
    QVERIFY(frmAvvio->isVisible());
}

// Hovering a control with a hint writes it into panInfo; the text may change after the move, hence
// QTRY.
void TestMemberForm::hintsAndMailButton() {
    auto *status = c<QLabel>("panInfo");
    QTest::mouseMove(c<QWidget>("btnSalva"), QPoint(10, 10));
    QTRY_COMPARE(status->text(), QStringLiteral("Salva la scheda corrente in archivio."));
    // The notes edit has no hint of its own, so the previous hint stays unchanged.
    QTest::mouseMove(c("txtNote"), QPoint(10, 10));
    QCOMPARE(status->text(), QStringLiteral("Salva la scheda corrente in archivio."));
    QTest::mouseMove(c<QWidget>("txtDataSca"), QPoint(10, 10));
    QTRY_COMPARE(status->text(),
                 QStringLiteral("Fai clic su questo campo e premi un tasto "
                                "qualsiasi per importare una data dal calendario."));
    // This point of the container is over no control with a hint, so the status text is cleared.
    QTest::mouseMove(c<QWidget>("panContainer"), QPoint(990, 6));
    QTRY_COMPARE(status->text(), QString());

    // The address is trimmed before it goes into the mailto link; an empty field still opens a
    // bare "mailto:".
    OpenerSpy opener;
    c("txtEmail")->setText(QStringLiteral(" socio@example.org "));
    click("btnEmail");
    // The first call is awaited before the second: the two openers run on their own, and
    // the second could otherwise arrive first.
    QCOMPARE(opener.calls(1), QList<QStringList>({{QStringLiteral("mailto:socio@example.org")}}));
    c("txtEmail")->clear();
    click("btnEmail");
    QCOMPARE(opener.calls(2), QList<QStringList>({{QStringLiteral("mailto:socio@example.org")},
                                                  {QStringLiteral("mailto:")}}));
}

// The search matches without regard to case and on partial text: "ross" fits both Rossi records,
// and "perug" leaves only Rossi Anna, record 3.
void TestMemberForm::searchLoadsTheChosenMember() {
    TSchedaSocio rossiTrento = member(QStringLiteral("ROSSI Mario"));
    TSchedaSocio rossiPerugia = member(QStringLiteral("Rossi Anna"));
    rossiPerugia.Citta = QStringLiteral("Perugia");
    rossiPerugia.Tessera = QStringLiteral("R-3");
    writeArchive({member(QStringLiteral("Bianchi")), rossiTrento, rossiPerugia});
    QImage own(20, 20, QImage::Format_RGB32);
    own.fill(Qt::blue);
    QVERIFY(FotoSocio::save(QStringLiteral("3"), own));

    DialogSpy search([](QDialog *dialog) {
        QCOMPARE(DialogTargets::callerTag(dialog), QStringLiteral("anagrafica"));
        dialog->show();
        typeText(child<QLineEdit>(dialog, QStringLiteral("txtDipendente")), QStringLiteral("ross"));
        typeText(child<QLineEdit>(dialog, QStringLiteral("txtCitta")), QStringLiteral("perug"));
        QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("btnCerca")), Qt::LeftButton);
        // A double-click on the single result loads that member, photo included, and closes the
        // search dialog.
        auto *list = child<ListLinesView>(dialog, QStringLiteral("lstRecords"));
        QCOMPARE(list->rowCount(), 1);
        doubleClickRow(list, 0);
        QVERIFY(!dialog->isVisible());
    });
    click("btnTrova");
    QCOMPARE(search.classes, QStringList({QStringLiteral("TfrmTrovaAnagrafica")}));
    QCOMPARE(posizione(), QStringLiteral("3"));
    QCOMPARE(frmAnagrafica->currentRecord(), rossiPerugia);
    QCOMPARE(frmAnagrafica->photo().size(), QSize(20, 20));
    QVERIFY(messages->shown.isEmpty());
}

// The three buttons open their dialogs in click order; only the guide dialog has txtGuida, so the
// callback reads the text from that one alone.
void TestMemberForm::listAndGuideButtons() {
    QString guideText;
    DialogSpy dialogs([&](QDialog *dialog) {
        if (auto *text = dialog->findChild<QPlainTextEdit *>(QStringLiteral("txtGuida"))) {
            QCOMPARE(child<QLabel>(dialog, QStringLiteral("lblTitolo"))->text(),
                     QStringLiteral("Applicazione Viridara Redo."));
            guideText = text->toPlainText();
        }
    });
    click("btnScadenze");
    click("btnScaduti");
    click("btnGuida");
    QCOMPARE(dialogs.classes,
             QStringList({QStringLiteral("TfrmSospesi"), QStringLiteral("TfrmScadute"),
                          QStringLiteral("TfrmGuida")}));
    // The guide has 23 paragraphs separated by blank lines; the shown text uses "\n" where the
    // source text has "\r\n".
    QCOMPARE(guideText.split(QStringLiteral("\n\n")).size(), 23);
    QCOMPARE(guideText, QString(GuideTexts::memberGuideText())
                            .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// "Scadenze" and "Scaduti" while another copy holds the archive: the message, and the user
// stays in the member form; no list window opens.
void TestMemberForm::listButtonsWhenAnotherCopyHoldsTheArchive() {
    writeArchive({member(QStringLiteral("Rossi"))});
    // A short lock wait keeps the test quick; the guard puts back 3000 whatever the outcome.
    FileLayer::setLockWait(100);
    auto restore = qScopeGuard([] { FileLayer::setLockWait(3000); });
    // A second descriptor with an exclusive flock plays the part of another running copy that
    // holds the archive.
    const int other = ::open(QFile::encodeName(MemberArchive::path()).constData(), O_RDWR);
    QVERIFY(other >= 0);
    // Declared after restore, this guard runs first, so the lock is released before the wait is
    // reset.
    auto release = qScopeGuard([other] { ::close(other); });
    QVERIFY(::flock(other, LOCK_EX) == 0);
    DialogSpy dialogs;
    click("btnScadenze");
    click("btnScaduti");
    QCOMPARE(dialogs.classes, QStringList());
    // Each button gives its own Error message with the shared access-failure text, and the member
    // form stays open.
    QCOMPARE(messages->shown.size(), 2);
    for (const MessageSpy::Shown &shown : messages->shown) {
        QCOMPARE(shown.kind, Messages::Kind::Error);
        QCOMPARE(shown.text, AccessFailureMessage);
    }
    QVERIFY(frmAnagrafica->isVisible());
}

// The photo is set directly so the test can check that it is passed on unchanged to the sheets.
void TestMemberForm::sheetAndExportButtons() {
    QImage own(30, 40, QImage::Format_RGB32);
    own.fill(Qt::darkGreen);
    frmAnagrafica->setPhoto(own);
    QList<QImage> logos;
    DialogSpy dialogs([&](QDialog *dialog) {
        // All three dialogs must open as children of the member form.
        QCOMPARE(dialog->parentWidget(), static_cast<QWidget *>(frmAnagrafica));
        if (auto *sheet = qobject_cast<MemberSheetDialog *>(dialog))
            logos << sheet->logo().whole();
    });
    click("btnAnteprima");
    click("btnStampa");
    click("btnEsporta");
    QCOMPARE(dialogs.classes,
             QStringList({QStringLiteral("TfrmAnteprimaAna"), QStringLiteral("TfrmStampaAna"),
                          QStringLiteral("TfrmExpAnagrafica")}));
    // Each sheet receives the photo that the form shows.
    QCOMPARE(logos, QList<QImage>({own, own}));
}

TARVELLO_TEST_MAIN(TestMemberForm)
#include "tst_memberform.moc"
