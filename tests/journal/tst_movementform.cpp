// The movement form, driven through its controls as a user would: navigation, save and its
// checks, the signed amount, duplicate, the field rules and the calendar, the payer and
// beneficiary taken from the member search, attachments, e-mail, hints and closing.
#include "support/Calendar.h"
#include "support/Records.h"
#include "support/TestSupport.h"

#include "app/GuideTexts.h"
#include "app/forms/Startup.h"
#include "app/forms/TfrmAvvio.h"
#include "common/Clock.h"
#include "common/forms/ClickableLabel.h"
#include "common/forms/ListLinesView.h"
#include "dialogs/forms/DialogTargets.h"
#include "journal/JournalArchive.h"
#include "journal/MovementRecord.h"
#include "journal/forms/TfrmMenuMovimenti.h"
#include "journal/forms/TfrmMovimenti.h"
#include "members/MemberArchive.h"
#include "members/MemberRecord.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {
const QString emptyArchive = QStringLiteral("L'archivio non contiene nessuna scheda.");
// Message shown after a save that adds a new movement at the end of the archive; the tests compare
// the spy's last text against it.
const QString inserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
// Message shown after a save that rewrites a movement already stored, as opposed to `inserted` for
// a new one.
const QString updated =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");

// Builds a stored-looking movement with fixed dates and days and an amount of ten, signed '+' for
// an entry and '-' for an exit. The payer repeats the reason, so two movements made with the same
// reason and side compare equal field by field. The tests rely on this when they check
// `currentRecord()` against a freshly built copy.
TSchedaMovimento movement(const QString &reason, bool entry = true) {
    return movementRecord(
        {.reason = reason,
         .signedAmount = entry ? QStringLiteral("+10,00") : QStringLiteral("-10,00"),
         .date = QStringLiteral("02/03/2026"),
         .dueDate = QStringLiteral("31/03/2026"),
         .days = QStringLiteral("5"),
         .payer = QStringLiteral("Pagatore di ") + reason});
}

// Builds a member whose derived fields all come from the first three letters of the name. For
// "Rossi Anna" the card is "T-Ros", the fiscal code "CFROS" and the contact "075 Ros", and the
// e-mail is "ros" at a fixed domain. The member-search test checks exactly these values after
// importing a payer or beneficiary.
TSchedaSocio member(const QString &name, const QString &town) {
    TSchedaSocio record = memberRecord({.name = name,
                                        .card = QStringLiteral("T-") + name.left(3),
                                        .fiscalCode = QStringLiteral("CF") + name.left(3).toUpper(),
                                        .town = town});
    // Fields that memberRecord does not take are set afterwards; every member gets the same VAT
    // number, so that field cannot tell members apart.
    record.PartitaIva = QStringLiteral("01234567890");
    record.Recapito = QStringLiteral("075 ") + name.left(3);
    record.Email = name.left(3).toLower() + QStringLiteral("@example.org");
    return record;
}

// Picks a date in the calendar that a date field opens, and records the caller tag.
std::function<void(QDialog *)> pickDate(QStringList &tags, const QDate &date) {
    // The tag list is captured by reference, so it must outlive the DialogSpy that runs this
    // handler; the date is copied.
    return [&tags, date](QDialog *dialog) {
        // The tag tells which date field opened the calendar, "movimenti_data" or
        // "movimenti_scadenza", which the tests compare in order of opening.
        tags << DialogTargets::callerTag(dialog);
        child<QCalendarWidget>(dialog, QStringLiteral("calAppuntamenti"))->setSelectedDate(date);
        // Only the import button carries the selected calendar date back into the field that
        // opened it.
        QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("btnImportaData")),
                          Qt::LeftButton);
    };
}

} // namespace

// Drives the movement form through the same global forms the application uses. A fresh temporary
// program folder and message spy are made before each test and dropped after it. Tests therefore
// share the forms but never an archive or a message count.
class TestMovementForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void navigationOnThreeRecords();
    void loadingShowsTheFlags();
    void saveChecksInOrder_data();
    void saveChecksInOrder();
    void newMovementTypedAndSaved();
    void signedAmountOfEntryAndExit();
    void duplicateThenSaveAppends();
    void saveOfARecordTheFileNoLongerHoldsWritesNothing();
    void datesTypedOnTheCalendar_data();
    void datesTypedOnTheCalendar();
    void returnChainAndDateFields();
    void keyFiltersAndTransforms();
    void payerAndBeneficiaryFromTheMemberSearch();
    void mailButton();
    void hints();
    void pictureButtonSizes();
    void guideAndTheJournalsOtherButtons();
    void closingReturnsToStartMenu();

private:
    // Finds a named child of the movement form, a QLineEdit unless another type is given; every
    // control access in the tests goes through here.
    template <class T = QLineEdit> T *c(const char *name) {
        return child<T>(frmMovimenti, QLatin1String(name));
    }
    // The picture buttons are ClickableLabels, so they are pressed with a plain mouse click rather
    // than through a QPushButton.
    void click(const char *name) { QTest::mouseClick(c<ClickableLabel>(name), Qt::LeftButton); }
    void clickRadio(const char *name) {
        // Clicks at a fixed point of the radio button rather than at its centre, which QTest would
        // use by default.
        QTest::mouseClick(c<QRadioButton>(name), Qt::LeftButton, {}, QPoint(8, 11));
    }
    // The position label holds the 1-based number of the shown movement and is empty while the
    // form shows a new, unsaved movement.
    QString posizione() { return c<QLabel>("lblPosizione")->text(); }
    // Every test reads and writes this single year file inside the temporary folder, so each
    // starts with no archive at all.
    QString archive() const { return folder->file(QStringLiteral("2026.eur")); }
    // Appends in list order, so the first record given becomes movement 1 for navigation and for
    // JournalArchive::read.
    void writeArchive(const QList<TSchedaMovimento> &records) {
        for (const TSchedaMovimento &record : records)
            JournalArchive::append(archive(), record);
    }
    void fillRequired();
    void openJournal();

    // Recreated in init and reset in cleanup, so files written by one test never reach the next.
    std::unique_ptr<TempProgramFolder> folder;
    // Records the kind and text of each message box; a new spy per test makes the `shown` counts
    // start at zero.
    std::unique_ptr<MessageSpy> messages;
};

// Runs once before all tests: the forms are global and created here. The clock is fixed at
// 12/12/2026 10:00, so a new movement always defaults to the date "12/12/2026" that several tests
// expect. The form must come up maximised before openJournal undoes that.
void TestMovementForm::initTestCase() {
    Startup::prepareApplication(*qApp);
    Startup::createForms();
    Clock::setFixed(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
    QVERIFY(frmMovimenti->windowState() & Qt::WindowMaximized);
}

// Opens the form as a user would, from the start form's picture through the journal menu. The menu
// must hide once the movement form shows.
void TestMovementForm::openJournal() {
    frmAvvio->show();
    frmAvvio->imgMovimentiClick();
    QTest::mouseClick(child<QPushButton>(frmMenuMovimenti, QStringLiteral("btnApriPreventivi")),
                      Qt::LeftButton);
    QVERIFY(frmMovimenti->isVisible());
    QVERIFY(!frmMenuMovimenti->isVisible());
    // The headless screen is smaller than the form's design: give it its designed size so
    // that every control can be reached with the mouse.
    frmMovimenti->setWindowState(Qt::WindowNoState);
    // The designed size; at a smaller headless size some controls would lie outside the window and
    // mouse clicks on them would miss.
    frmMovimenti->resize(1016, 713);
    // Key clicks and the focusWidget checks only mean something while the form is the active
    // window, so the test waits until it is.
    QApplication::setActiveWindow(frmMovimenti);
    QVERIFY(QTest::qWaitForWindowActive(frmMovimenti));
}

void TestMovementForm::init() {
    // Folder and spy are created before the form opens, so any message raised while opening is
    // already counted in the new spy.
    folder = std::make_unique<TempProgramFolder>();
    messages = std::make_unique<MessageSpy>();
    openJournal();
}

// All three forms are hidden so the next init starts again from the start form; the spy and folder
// go only after the forms are down.
void TestMovementForm::cleanup() {
    for (QWidget *form :
         {static_cast<QWidget *>(frmMovimenti), static_cast<QWidget *>(frmMenuMovimenti),
          static_cast<QWidget *>(frmAvvio)})
        form->hide();
    messages.reset();
    folder.reset();
}

// Fills the four fields a new movement lacks for a save. Date, warning days and amount already
// hold the defaults "12/12/2026", "0" and "0,00" on a new movement.
void TestMovementForm::fillRequired() {
    c("txtCausale")->setText(QStringLiteral("Quota"));
    c("txtDataSca")->setText(QStringLiteral("31/12/2026"));
    c("txtPagatore")->setText(QStringLiteral("Rossi"));
    c("txtBeneficiario")->setText(QStringLiteral("Circolo"));
}

// Each step starts from a new movement and may load a stored one through showRecord. It then types
// into the reason and presses an arrow. From a new movement, Forward and Back both land on 1 and
// Last on 3. At an end, Back on 1 or Forward on 3, nothing moves.
void TestMovementForm::navigationOnThreeRecords() {
    writeArchive({movement(QStringLiteral("Uno")), movement(QStringLiteral("Due")),
                  movement(QStringLiteral("Tre"))});
    // One row of the navigation table: where the form stands, which arrow is pressed and which
    // movement number must be shown afterwards.
    struct Step {
        const char *from; // the movement shown before the click ("" = a new movement)
        const char *arrow;
        const char *shown;
    };
    // For example {"1", "cmdAvanti", "2"} moves from movement 1 to movement 2, while {"1",
    // "cmdIndietro", "1"} stays on 1 because movement 1 is the first.
    const Step steps[] = {
        {"", "cmdAvanti", "1"},  {"", "cmdIndietro", "1"}, {"1", "cmdIndietro", "1"},
        {"3", "cmdAvanti", "3"}, {"1", "cmdAvanti", "2"},  {"3", "cmdIndietro", "2"},
        {"2", "cmdUltimo", "3"}, {"2", "cmdPrimo", "1"},   {"", "cmdUltimo", "3"},
    };
    const QStringList reasons = {QStringLiteral("Uno"), QStringLiteral("Due"),
                                 QStringLiteral("Tre")};
    for (const Step &step : steps) {
        click("cmdNuovo");
        if (*step.from) {
            const int from = QString::fromLatin1(step.from).toInt();
            // Loads the movement with its number directly, so the step can start anywhere without
            // pressing arrows first.
            frmMovimenti->showRecord(JournalArchive::read(archive(), from), from);
        }
        // Whatever was typed is dropped without a question.
        c("txtCausale")->setText(QStringLiteral("digitato"));
        click(step.arrow);
        QCOMPARE(posizione(), QString::fromLatin1(step.shown));
        // When the arrow did not move, the typed text stays in the field. Otherwise the field
        // shows the reason of the landing movement: {"3", "cmdIndietro", "2"} expects "Due".
        const QString expected = *step.from && QByteArray(step.from) == step.shown
                                     ? QStringLiteral("digitato")
                                     : reasons[QString::fromLatin1(step.shown).toInt() - 1];
        QCOMPARE(c("txtCausale")->text(), expected);
    }
    QVERIFY(messages->shown.isEmpty());
    click("cmdUltimo");
    // Loading the last movement must give back every field that was written, not just the reason.
    QCOMPARE(frmMovimenti->currentRecord(), movement(QStringLiteral("Tre")));
}

void TestMovementForm::loadingShowsTheFlags() {
    // First movement: an exit already settled, which must show the exit side, the red caption and
    // a checked box.
    TSchedaMovimento settledExit = movement(QStringLiteral("Uscita saldata"), false);
    settledExit.Saldato = MovementFlag::Si;
    // Third movement: neither side is set, the total is signed '+' on its own, and the settled
    // flag holds a value that is neither of the two flags.
    TSchedaMovimento foreign = movement(QStringLiteral("Nessun lato"));
    foreign.Entrata = MovementFlag::No;
    foreign.Uscita = MovementFlag::No;
    foreign.Totale = QStringLiteral("+3,00");
    foreign.Saldato = QStringLiteral("Forse");
    writeArchive({settledExit, movement(QStringLiteral("Entrata")), foreign});
    auto *entry = c<QRadioButton>("optEntrata");
    auto *exit = c<QRadioButton>("optUscita");
    auto *caption = c<QLabel>("lblImporto");
    auto *settled = c<QCheckBox>("chkSaldato");
    // The caption is drawn red for an exit and black for an entry; the tests read the palette's
    // WindowText colour.
    const QColor red(Qt::red);
    const QColor black(Qt::black);

    click("cmdPrimo");
    QVERIFY(!entry->isChecked());
    QVERIFY(exit->isChecked());
    QCOMPARE(caption->text(), QStringLiteral("Importo in uscita: €"));
    QCOMPARE(caption->palette().color(QPalette::WindowText), red);
    QVERIFY(settled->isChecked());

    click("cmdAvanti");
    QVERIFY(entry->isChecked());
    QVERIFY(!exit->isChecked());
    QCOMPARE(caption->text(), QStringLiteral("Importo in entrata: €"));
    QCOMPARE(caption->palette().color(QPalette::WindowText), black);
    QVERIFY(!settled->isChecked());

    // Choosing a side changes only the caption.
    clickRadio("optUscita");
    QCOMPARE(caption->text(), QStringLiteral("Importo in uscita: €"));
    QCOMPARE(caption->palette().color(QPalette::WindowText), red);
    // Switching side leaves the unsigned amount untouched; only the saved total takes the sign.
    QCOMPARE(c("txtImporto")->text(), QStringLiteral("10,00"));
    clickRadio("optEntrata");
    QCOMPARE(caption->text(), QStringLiteral("Importo in entrata: €"));
    QCOMPARE(caption->palette().color(QPalette::WindowText), black);

    // A record of neither side: no radio button checked, a flag of another value leaves
    // the box as it was, and saving keeps the signed amount the record had.
    settled->setChecked(true);
    click("cmdAvanti");
    QVERIFY(!entry->isChecked());
    QVERIFY(!exit->isChecked());
    // The box is still checked from before the move, because a settled flag of another value does
    // not set it either way.
    QVERIFY(settled->isChecked());
    click("cmdSalva");
    QCOMPARE(messages->shown.last().text, updated);
    // The side flags and the total are kept as stored. The checked box turns the odd settled value
    // into the "yes" flag.
    const TSchedaMovimento saved = JournalArchive::read(archive(), 3);
    QCOMPARE(saved.Entrata, MovementFlag::No);
    QCOMPARE(saved.Uscita, MovementFlag::No);
    QCOMPARE(saved.Totale, QStringLiteral("+3,00"));
    QCOMPARE(saved.Saldato, MovementFlag::Si);
}

// Each row passes every check before the one it breaks and fails exactly that one. The rows thus
// prove the order: reason, date, date existence, due date, due-date existence, warning days,
// payer, beneficiary, amount length. Blank includes spaces only, as the " " reason and payer show.
void TestMovementForm::saveChecksInOrder_data() {
    QTest::addColumn<QStringList>("fields"); // causale, data, datasca, preavviso, pagatore,
                                             // beneficiario, importo
    QTest::addColumn<bool>("exit");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("amountAfter");
    // Kinds are stored as ints because the column is typed int; the test casts the spied kind to
    // compare.
    const int warning = int(Messages::Kind::Warning);
    const int plain = int(Messages::Kind::Plain);
    const QString required =
        QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");
    // A nonexistent date gets the plain-kind message, built from the typed date followed by this
    // tail.
    const QString noSuchDate =
        QStringLiteral(" non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare "
                       "una data valida nel formato gg/mm/aaaa.");

    // The amount is normalised first, even when a check then refuses the save.
    QTest::newRow("reason blank, amount empty")
        << QStringList{" ", "12/12/2026", "", "", "", "", ""} << false << warning
        << required + "la causale del pagamento."
        << "txtCausale"
        << "0,00";
    QTest::newRow("date blank") << QStringList{"Quota", "", "", "", "", "", "7,5"} << false
                                << warning << required + "la data di registrazione dell'operazione."
                                << "txtData"
                                << "7,50";
    // 31/04 does not exist because April has thirty days; an invalid date is reported before the
    // due date is even looked at.
    QTest::newRow("date impossible")
        << QStringList{"Quota", "31/04/2026", "", "", "", "", "1"} << false << plain
        << "Attenzione: la data 31/04/2026" + noSuchDate << "txtData"
        << "1,00";
    QTest::newRow("due date blank")
        << QStringList{"Quota", "12/12/2026", "", "", "", "", "0,00"} << false << warning
        << required + "la data di scadenza del pagamento."
        << "txtDataSca"
        << "0,00";
    // 2027 is not a leap year, so 29/02/2027 fails, while 28/02/2027 in the next row passes and
    // the days check is reached.
    QTest::newRow("due date impossible")
        << QStringList{"Quota", "12/12/2026", "29/02/2027", "", "", "", "0,00"} << false << plain
        << "Attenzione: la data 29/02/2027" + noSuchDate << "txtDataSca"
        << "0,00";
    QTest::newRow("warning days blank")
        << QStringList{"Quota", "12/12/2026", "28/02/2027", "", "", "", "0,00"} << false << warning
        << required + "il numero di giorni di preavviso della scadenza del pagamento."
        << "txtPreavviso"
        << "0,00";
    // A due date before the operation date is no reason to refuse.
    QTest::newRow("payer blank") << QStringList{"Quota", "12/12/2026", "01/01/2026", "0",
                                                " ",     "",           "0,00"}
                                 << false << warning << required + "il nome del Pagatore."
                                 << "txtPagatore"
                                 << "0,00";
    QTest::newRow("beneficiary blank")
        << QStringList{"Quota", "12/12/2026", "01/01/2026", "0", "Rossi", "", "0,00"} << false
        << warning << required + "il nome del Beneficiario."
        << "txtBeneficiario"
        << "0,00";
    // Fifteen characters fit the amount, but not its signed copy.
    QTest::newRow("amount too long")
        << QStringList{"Quota", "12/12/2026", "01/01/2026", "0", "Rossi", "Circolo", "123456789012"}
        << true << warning
        << "Attenzione: l'importo 123456789012,00 è troppo lungo per essere salvato in "
           "archivio.\n\r\n\rPer poter salvare la scheda è necessario indicare un importo di non "
           "più di 14 caratteri, virgola e decimali compresi."
        << "txtImporto"
        << "123456789012,00";
}

void TestMovementForm::saveChecksInOrder() {
    QFETCH(QStringList, fields);
    QFETCH(bool, exit);
    QFETCH(int, kind);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QFETCH(QString, amountAfter);
    // Same order as the "fields" column: each string goes into the edit at the same index.
    const char *edits[] = {"txtCausale",  "txtData",         "txtDataSca", "txtPreavviso",
                           "txtPagatore", "txtBeneficiario", "txtImporto"};
    for (int i = 0; i < int(std::size(edits)); ++i)
        c(edits[i])->setText(fields[i]);
    if (exit)
        clickRadio("optUscita");
    // Focus is put elsewhere first, so the later check proves the refused save moved it to the
    // field at fault.
    c("txtNote")->setFocus();
    click("cmdSalva");
    // One message only: the first failing check ends the save, and later checks produce nothing.
    QCOMPARE(messages->shown.size(), 1);
    QCOMPARE(int(messages->shown[0].kind), kind);
    QCOMPARE(messages->shown[0].text, message);
    QCOMPARE(QApplication::focusWidget(), c(qPrintable(focus)));
    QCOMPARE(c("txtImporto")->text(), amountAfter);
    // The form still shows a new movement; nothing was numbered.
    QCOMPARE(posizione(), QString());
    // A refused save does not even create the archive.
    QVERIFY(!QFile::exists(archive()));
}

void TestMovementForm::newMovementTypedAndSaved() {
    writeArchive({movement(QStringLiteral("Uno")), movement(QStringLiteral("Due")),
                  movement(QStringLiteral("Tre")), movement(QStringLiteral("Quattro"))});
    // Some values carry extra spaces or lower case to show what the form trims or upper-cases on
    // its own: the reason, the fiscal code, the e-mail.
    const QList<QPair<const char *, QString>> typed = {
        {"txtCausale", QStringLiteral("  Affitto sala  ")},
        {"txtPromemoria", QStringLiteral("Riunione di marzo")},
        {"txtPreavviso", QStringLiteral("15")},
        {"txtImporto", QStringLiteral("1250,5")},
        {"txtPagatore", QStringLiteral("Circolo Viridara")},
        {"txtRecapitoPag", QStringLiteral("075 123456")},
        {"txtCodFisc", QStringLiteral(" rssmra80b41c745x")},
        {"txtPartitaIva", QStringLiteral("01234567890")},
        {"txtCategoria", QStringLiteral("T-0042")},
        {"txtEmail", QStringLiteral("circolo@example.org ")},
        {"txtPagamento", QStringLiteral("Bonifico bancario")},
        {"txtBeneficiario", QStringLiteral("Comune di Città")},
        {"txtRecapitoBen", QStringLiteral("075 5771")},
        {"txtRicevuta", QStringLiteral("CRO 0001")},
        {"txtNote", QStringLiteral("Pagato in € contanti")},
        {"txtTariffa", QStringLiteral("Tariffa sociale")},
    };
    // Select-all before typing replaces defaults such as "0" in the days or "0,00" in the amount
    // instead of appending to them.
    for (const auto &[name, text] : typed) {
        c(name)->setFocus();
        c(name)->selectAll();
        typeText(c(name), text);
    }
    clickRadio("optUscita");
    // A new movement starts unsettled, so a single click sets the settled flag to yes.
    QTest::mouseClick(c<QCheckBox>("chkSaldato"), Qt::LeftButton, {}, QPoint(8, 11));
    // Both dates come from the calendar, each with its own tag.
    QStringList tags;
    {
        DialogSpy calendar(pickDate(tags, QDate(2026, 3, 14)));
        c("txtData")->setFocus();
        // A letter key in the date field opens the calendar rather than typing; the spy picks the
        // date and imports it.
        QTest::keyClick(c("txtData"), Qt::Key_D);
    }
    {
        DialogSpy calendar(pickDate(tags, QDate(2026, 4, 30)));
        c("txtDataSca")->setFocus();
        // Return in the due date opens the calendar too, instead of moving focus on.
        QTest::keyClick(c("txtDataSca"), Qt::Key_Return);
    }
    QCOMPARE(tags,
             QStringList({QStringLiteral("movimenti_data"), QStringLiteral("movimenti_scadenza")}));
    // A file attached through the attachments dialog, which gets the form's own six labels.
    {
        DialogSpy attachments([](QDialog *dialog) {
            QCOMPARE(DialogTargets::callerTag(dialog), QStringLiteral("movimenti"));
            // A new movement has no attachments, so the first file slot starts empty; slot 03 is
            // filled to show slots keep their own numbers.
            QCOMPARE(child<QLineEdit>(dialog, QStringLiteral("txtFile01"))->text(), QString());
            child<QLineEdit>(dialog, QStringLiteral("txtFile03"))
                ->setText(QStringLiteral("/home/cassa/ricevuta marzo.pdf"));
            child<QLineEdit>(dialog, QStringLiteral("txtDesc03"))
                ->setText(QStringLiteral(" Ricevuta "));
            QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("btnApplica")),
                              Qt::LeftButton);
        });
        click("cmdFile");
        // Only the attachments dialog opens, no other window.
        QCOMPARE(attachments.classes, QStringList({QStringLiteral("TfrmAllegaCartella")}));
    }
    // The upper-casing and trimming happened while typing, before any save.
    QCOMPARE(c("txtCodFisc")->text(), QStringLiteral("RSSMRA80B41C745X"));
    // The amount was normalised from "1250,5" when focus left it for the later fields.
    QCOMPARE(c("txtImporto")->text(), QStringLiteral("1250,50"));

    // On a successful save focus stays where it was, unlike a refused save, which moves it to the
    // faulty field.
    QWidget *focused = QApplication::focusWidget();
    click("cmdSalva");
    QCOMPARE(messages->shown.size(), 1);
    QCOMPARE(messages->shown[0].kind, Messages::Kind::Information);
    QCOMPARE(messages->shown[0].text, inserted);
    // Four movements were already stored, so the new one becomes number 5.
    QCOMPARE(posizione(), QStringLiteral("5"));
    QCOMPARE(QApplication::focusWidget(), focused);

    // The expected stored record. The reason and the attachment description come back trimmed; the
    // file path keeps its inner space.
    TSchedaMovimento expected;
    expected.Entrata = QStringLiteral("No");
    expected.Uscita = QStringLiteral("Sì");
    expected.Data = QStringLiteral("14/03/2026");
    expected.Causale = QStringLiteral("Affitto sala");
    expected.Promemoria = QStringLiteral("Riunione di marzo");
    expected.DataSca = QStringLiteral("30/04/2026");
    expected.Preavviso = QStringLiteral("15");
    expected.Importo = QStringLiteral("1250,50");
    expected.Totale = QStringLiteral("-1250,50");
    expected.Pagatore = QStringLiteral("Circolo Viridara");
    expected.RecapitoPag = QStringLiteral("075 123456");
    expected.CodFisc = QStringLiteral("RSSMRA80B41C745X");
    expected.PartitaIva = QStringLiteral("01234567890");
    expected.Tessera = QStringLiteral("T-0042");
    expected.Email = QStringLiteral("circolo@example.org");
    expected.Pagamento = QStringLiteral("Bonifico bancario");
    expected.Beneficiario = QStringLiteral("Comune di Città");
    expected.RecapitoBen = QStringLiteral("075 5771");
    expected.Ricevuta = QStringLiteral("CRO 0001");
    expected.Note = QStringLiteral("Pagato in € contanti");
    expected.Tariffa = QStringLiteral("Tariffa sociale");
    expected.Saldato = QStringLiteral("Sì");
    expected.File03 = QStringLiteral("/home/cassa/ricevuta marzo.pdf");
    expected.Desc03 = QStringLiteral("Ricevuta");
    const QByteArray stored = fileBytes(archive());
    // Five movements fill 5 * 3414 bytes, so each stored movement takes 3414 bytes and the new one
    // starts at 4 * 3414.
    QCOMPARE(stored.size(), 5 * 3414);
    QCOMPARE(stored.mid(4 * 3414), expected.encode());
    // Spot checks of the bytes themselves: the flags, the signed amount and the reason.
    QCOMPARE(stored.mid(4 * 3414, 6), QByteArray("\x02No\x02S\xEC", 6));
    QCOMPARE(stored.mid(4 * 3414 + 550, 9), QByteArray("\x08-1250,50"));
    QCOMPARE(stored.mid(4 * 3414 + 17, 13), QByteArray("\x0C"
                                                       "Affitto sala"));

    // Browse away and back: the same movement.
    click("cmdPrimo");
    QCOMPARE(c("txtCausale")->text(), QStringLiteral("Uno"));
    click("cmdUltimo");
    // Browsing away and back reloads the movement from the file equal to what was saved.
    QCOMPARE(frmMovimenti->currentRecord(), expected);

    // Saving a stored movement overwrites it in place.
    c("txtNote")->setText(QStringLiteral("Seconda rata"));
    click("cmdSalva");
    QCOMPARE(messages->shown.last().text, updated);
    QCOMPARE(posizione(), QStringLiteral("5"));
    QCOMPARE(JournalArchive::count(archive()), 5);
    QCOMPARE(JournalArchive::read(archive(), 5).Note, QStringLiteral("Seconda rata"));
    // The first four movements are unchanged byte for byte; the rewrite touched only movement 5.
    QCOMPARE(fileBytes(archive()).left(4 * 3414), stored.left(4 * 3414));
}

// First save inserts movement 1 as an entry, "+12,50". After the switch to exit, the second save
// rewrites it as "-12,50". A new movement of "7,5" as an exit is then inserted as 2. That makes
// three messages and two movements.
void TestMovementForm::signedAmountOfEntryAndExit() {
    fillRequired();
    c("txtImporto")->setText(QStringLiteral("12,5"));
    click("cmdSalva");
    clickRadio("optUscita");
    click("cmdSalva");
    click("cmdNuovo");
    fillRequired();
    c("txtImporto")->setText(QStringLiteral("7,5"));
    clickRadio("optUscita");
    click("cmdSalva");
    QCOMPARE(messages->shown.size(), 3);
    QCOMPARE(JournalArchive::count(archive()), 2);
    const TSchedaMovimento first = JournalArchive::read(archive(), 1);
    QCOMPARE(first.Importo, QStringLiteral("12,50"));
    // Saved first as an entry, then again as an exit: the sign follows the side.
    QCOMPARE(first.Totale, QStringLiteral("-12,50"));
    QCOMPARE(first.Entrata, MovementFlag::No);
    const TSchedaMovimento second = JournalArchive::read(archive(), 2);
    QCOMPARE(second.Importo, QStringLiteral("7,50"));
    QCOMPARE(second.Totale, QStringLiteral("-7,50"));
    QCOMPARE(second.Uscita, MovementFlag::Si);
    // The untouched date and days of a new movement are saved with their defaults from the fixed
    // clock.
    QCOMPARE(second.Data, QStringLiteral("12/12/2026"));
    QCOMPARE(second.Preavviso, QStringLiteral("0"));

    // Fourteen characters with the decimals are the longest amount saved.
    click("cmdNuovo");
    fillRequired();
    // "12345678901" is normalised to "12345678901,00", fourteen characters, and signed
    // "+12345678901,00" it still saves.
    c("txtImporto")->setText(QStringLiteral("12345678901"));
    click("cmdSalva");
    QCOMPARE(messages->shown.last().text, inserted);
    QCOMPARE(JournalArchive::read(archive(), 3).Totale, QStringLiteral("+12345678901,00"));
}

// The original carries a settled flag, a note and an attachment, so the test can see which fields
// the duplicate keeps and which it resets.
void TestMovementForm::duplicateThenSaveAppends() {
    TSchedaMovimento original = movement(QStringLiteral("Affitto"), false);
    original.Saldato = MovementFlag::Si;
    original.Note = QStringLiteral("Nota");
    original.File01 = QStringLiteral("/doc/a.pdf");
    original.Desc01 = QStringLiteral("Contratto");
    writeArchive({movement(QStringLiteral("Uno")), original, movement(QStringLiteral("Tre"))});
    const QByteArray before = fileBytes(archive());

    // A new movement has nothing stored to copy, so duplicate only warns and the form keeps its
    // default date.
    click("cmdDuplica");
    QCOMPARE(messages->shown.size(), 1);
    QCOMPARE(messages->shown[0].kind, Messages::Kind::Warning);
    QCOMPARE(messages->shown[0].text,
             QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo "
                            "che questa è stata inserita in archivio."));
    QCOMPARE(c("txtData")->text(), QStringLiteral("12/12/2026"));

    // First then Forward lands on movement 2, the original.
    click("cmdPrimo");
    click("cmdAvanti");
    c("txtNote")->setFocus();
    // The copy becomes a new movement: today's date, no due date, not settled, attachment 01
    // cleared. The reason, note, side and amount are kept, and focus goes to the reason.
    click("cmdDuplica");
    QCOMPARE(messages->shown.last().kind, Messages::Kind::Information);
    QCOMPARE(
        messages->shown.last().text,
        QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente."
                       "\n\r\n\rAl termine premere Salva per inserire la scheda in archivio."));
    QCOMPARE(posizione(), QString());
    QCOMPARE(QApplication::focusWidget(), c("txtCausale"));
    TSchedaMovimento copy = original;
    copy.Data = QStringLiteral("12/12/2026");
    copy.DataSca.clear();
    copy.Saldato = MovementFlag::No;
    copy.File01.clear();
    copy.Desc01.clear();
    QCOMPARE(frmMovimenti->currentRecord(), copy);
    QCOMPARE(c<QLabel>("lblImporto")->text(), QStringLiteral("Importo in uscita: €"));

    // Without a due date the copy cannot be saved; with one it becomes record 4.
    click("cmdSalva");
    QCOMPARE(messages->shown.last().text,
             QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data di "
                            "scadenza del pagamento."));
    QStringList tags;
    {
        DialogSpy calendar(pickDate(tags, QDate(2027, 1, 15)));
        // The due date is empty, so typing '1' opens the calendar instead of entering text;
        // 15/01/2027 is imported.
        QTest::keyClick(c("txtDataSca"), Qt::Key_1);
    }
    click("cmdSalva");
    QCOMPARE(messages->shown.last().text, inserted);
    // Appended after the three existing movements, as number 4.
    QCOMPARE(posizione(), QStringLiteral("4"));
    copy.DataSca = QStringLiteral("15/01/2027");
    QCOMPARE(JournalArchive::read(archive(), 4), copy);
    // Appending left the three earlier movements byte for byte as they were.
    QCOMPARE(fileBytes(archive()).left(before.size()), before);

    // An archive that cannot be opened: the duplicate warns with the access message and
    // leaves a new movement.
    click("cmdUltimo");
    // The archive file is replaced by a folder of the same name, so opening the archive fails when
    // duplicate reads the shown movement.
    QFile::remove(archive());
    QVERIFY(QDir().mkdir(archive()));
    messages->shown.clear();
    click("cmdDuplica");
    QCOMPARE(messages->shown.size(), 1);
    QCOMPARE(messages->shown[0].kind, Messages::Kind::Warning);
    QCOMPARE(messages->shown[0].text, JournalArchive::AccessFailureMessage);
    // After the failure the form shows a new movement again, with an empty position and no due
    // date.
    QCOMPARE(posizione(), QString());
    QCOMPARE(c("txtDataSca")->text(), QString());
}

// Movement 1 is shown, then the archive is emptied under the form. Saving then finds no movement 1
// to overwrite: an error is shown and the file stays at zero bytes.
void TestMovementForm::saveOfARecordTheFileNoLongerHoldsWritesNothing() {
    writeArchive({movement(QStringLiteral("Uno")), movement(QStringLiteral("Due"))});
    click("cmdPrimo");
    writeBytes(archive(), QByteArray());
    click("cmdSalva");
    QCOMPARE(messages->shown.size(), 1);
    QCOMPARE(messages->shown[0].kind, Messages::Kind::Error);
    QCOMPARE(QFileInfo(archive()).size(), 0);
}

void TestMovementForm::datesTypedOnTheCalendar_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("when"); // "at once", "after Return", "after the pause"
    QTest::addColumn<QString>("stored");
    // One year after the fixed clock's year, so 2027; the dates are valid ones in the future.
    const QString year = QString::number(Clock::today().year() + 1);
    for (const char *field : {"txtData", "txtDataSca"}) {
        // Both 01/09 and 09/01 appear, so a day and month read in the wrong order would store a
        // different date.
        for (const QString &day :
             {QStringLiteral("15/03/"), QStringLiteral("01/09/"), QStringLiteral("09/01/")})
            for (const char *when : {"at once", "after Return", "after the pause"})
                QTest::addRow("%s, %s, %s", field, qPrintable(day + year), when)
                    << field << day + year << when << day + year;
        // A date that does not exist: the field keeps the date it held.
        for (const QString &day : {QStringLiteral("31/02/"), QStringLiteral("15/13/")})
            QTest::addRow("%s, %s", field, qPrintable(day + year))
                << field << day + year << "after Return"
                << "31/12/2026";
    }
}

// A date typed on the calendar is the operation or due date that Salva stores.
void TestMovementForm::datesTypedOnTheCalendar() {
    // The fields are filled and both dates start at "31/12/2026" before the row's date is typed.
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, when);
    QFETCH(QString, stored);
    fillRequired();
    c("txtData")->setText(QStringLiteral("31/12/2026"));
    QLineEdit *date = c(qPrintable(field));
    int opened = 0;
    // The helper's result must be true just for the rows whose typed date is refused, and the
    // calendar must open exactly once in every row.
    QCOMPARE(typeDateIntoField(date, typed, when, &opened), stored != typed);
    QCOMPARE(opened, 1);
    QCOMPARE(date->text(), stored);
    click("cmdSalva");
    QCOMPARE(JournalArchive::count(archive()), 1);
    const TSchedaMovimento saved = JournalArchive::read(archive(), 1);
    // The column to check follows the field typed into: the operation date for txtData, the due
    // date otherwise.
    QCOMPARE(field == QStringLiteral("txtData") ? saved.Data : saved.DataSca, stored);
}

void TestMovementForm::returnChainAndDateFields() {
    // The order that Return moves focus in. The due date is missing because Return there opens the
    // calendar, so Tab is used to leave it.
    const char *chain[] = {"txtPreavviso", "txtImporto",      "txtPagatore",    "txtRecapitoPag",
                           "txtCodFisc",   "txtPartitaIva",   "txtCategoria",   "txtEmail",
                           "txtPagamento", "txtBeneficiario", "txtRecapitoBen", "txtRicevuta",
                           "txtNote",      "txtTariffa",      "txtData"};
    // Each edit's highlight widget is named "eff" plus the edit's name without its "txt" prefix:
    // txtNote pairs with effNote.
    const auto highlightOf = [this](const char *edit) {
        return c<QWidget>(qPrintable(QStringLiteral("eff") + QLatin1String(edit).mid(3)));
    };
    c("txtCausale")->setFocus();
    QTest::keyClick(c("txtCausale"), Qt::Key_Return);
    // QTRY keeps retrying until the focus move shows or the timeout passes.
    QTRY_COMPARE(QApplication::focusWidget(), c("txtPromemoria"));
    QTest::keyClick(c("txtPromemoria"), Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), c("txtDataSca"));
    // Return in the due date opens the calendar instead of moving on.
    QStringList tags;
    {
        // The handler only records the tag and picks nothing, so focus stays in the due date.
        DialogSpy calendar([&](QDialog *dialog) { tags << DialogTargets::callerTag(dialog); });
        QTest::keyClick(c("txtDataSca"), Qt::Key_Return);
        QCOMPARE(calendar.classes, QStringList({QStringLiteral("TfrmCalendario")}));
    }
    QCOMPARE(QApplication::focusWidget(), c("txtDataSca"));
    QTest::keyClick(c("txtDataSca"), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), c(chain[0]));
    for (size_t i = 0; i + 1 < std::size(chain); ++i) {
        QTest::keyClick(c(chain[i]), Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), c(chain[i + 1]));
        // Exactly one highlight shows: the focused edit's.
        QVERIFY(highlightOf(chain[i + 1])->isVisible());
        QVERIFY(!highlightOf(chain[i])->isVisible());
    }
    // In the operation date, Return opens the calendar with the date's own tag.
    {
        DialogSpy calendar([&](QDialog *dialog) { tags << DialogTargets::callerTag(dialog); });
        QTest::keyClick(c("txtData"), Qt::Key_Return);
        // Shift alone opens no second calendar; the count stays at one.
        QTest::keyClick(c("txtData"), Qt::Key_Shift);
        QCOMPARE(calendar.classes.size(), 1);
        // Backspace and Delete empty the date without a calendar; the eraser pictures too.
        QTest::keyClick(c("txtData"), Qt::Key_Backspace);
        QCOMPARE(c("txtData")->text(), QString());
        c("txtDataSca")->setText(QStringLiteral("01/01/2027"));
        QTest::keyClick(c("txtDataSca"), Qt::Key_Delete);
        QCOMPARE(c("txtDataSca")->text(), QString());
        c("txtData")->setText(QStringLiteral("01/01/2027"));
        c("txtDataSca")->setText(QStringLiteral("02/01/2027"));
        // The eraser picture beside the operation date clears that date only; the due date keeps
        // its text.
        click("impData");
        QCOMPARE(c("txtData")->text(), QString());
        QCOMPARE(c("txtDataSca")->text(), QStringLiteral("02/01/2027"));
        click("impDataSca");
        QCOMPARE(c("txtDataSca")->text(), QString());
        // Neither Backspace, Delete nor the erasers opened another calendar.
        QCOMPARE(calendar.classes.size(), 1);
    }
    QCOMPARE(tags,
             QStringList({QStringLiteral("movimenti_scadenza"), QStringLiteral("movimenti_data")}));
    // Cancelling the calendar leaves the date as it was; typing never reaches the field.
    c("txtData")->setText(QStringLiteral("05/05/2026"));
    {
        DialogSpy calendar([](QDialog *dialog) {
            QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("btnAnnulla")),
                              Qt::LeftButton);
        });
        // The typed 'x' opens the calendar; cancelling it leaves the old date and the character is
        // never inserted.
        typeText(c("txtData"), QStringLiteral("x"));
        QCOMPARE(calendar.classes.size(), 1);
    }
    QCOMPARE(c("txtData")->text(), QStringLiteral("05/05/2026"));
}

void TestMovementForm::keyFiltersAndTransforms() {
    QLineEdit *days = c("txtPreavviso");
    days->setFocus();
    days->selectAll();
    // The letter, comma and minus are dropped and the final 4 is not taken, leaving "123".
    typeText(days, QStringLiteral("1a,2-34"));
    QCOMPARE(days->text(), QStringLiteral("123"));
    QLineEdit *vat = c("txtPartitaIva");
    vat->setFocus();
    typeText(vat, QStringLiteral("12a.3 "));
    // An insert carrying a non-digit is refused whole: not even its digit 4 gets in.
    vat->insert(QStringLiteral("4x"));
    QCOMPARE(vat->text(), QStringLiteral("123"));
    // Only eleven digits fit: "123" plus the typed ones stops at "12345678901".
    typeText(vat, QStringLiteral("456789012345"));
    QCOMPARE(vat->text(), QStringLiteral("12345678901"));

    // The amount takes digits and commas, and is normalised when the focus leaves it.
    QLineEdit *amount = c("txtImporto");
    amount->setFocus();
    amount->selectAll();
    typeText(amount, QStringLiteral("7a,5€"));
    QCOMPARE(amount->text(), QStringLiteral("7,5"));
    c("txtPagatore")->setFocus();
    QCOMPARE(amount->text(), QStringLiteral("7,50"));
    amount->setFocus();
    amount->selectAll();
    // With two commas the amount cannot be read, so leaving it by Return turns it into "0,00"; an
    // emptied amount becomes the same.
    typeText(amount, QStringLiteral("1,2,3"));
    QTest::keyClick(amount, Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), c("txtPagatore"));
    QCOMPARE(amount->text(), QStringLiteral("0,00"));
    amount->setFocus();
    amount->clear();
    c("txtNote")->setFocus();
    QCOMPARE(amount->text(), QStringLiteral("0,00"));
    amount->setFocus();
    amount->selectAll();
    // Seventeen digits are typed and the field keeps fifteen.
    typeText(amount, QStringLiteral("12345678901234567"));
    QCOMPARE(amount->text(), QStringLiteral("123456789012345"));

    // Fiscal code upper-cased and trimmed, e-mail trimmed, after every key release.
    QLineEdit *code = c("txtCodFisc");
    code->setFocus();
    typeText(code, QStringLiteral(" rss"));
    QCOMPARE(code->text(), QStringLiteral("RSS"));
    QLineEdit *mail = c("txtEmail");
    mail->setFocus();
    typeText(mail, QStringLiteral(" a@b.it "));
    QCOMPARE(mail->text(), QStringLiteral("a@b.it"));

    // The payment method stops at 150 characters although its field holds 250.
    QLineEdit *method = c("txtPagamento");
    method->setFocus();
    typeText(method, QStringLiteral("abcdefghij").repeated(20));
    QCOMPARE(method->text().size(), 150);
    // The other limits are the fields' widths.
    QLineEdit *payer = c("txtPagatore");
    payer->setFocus();
    payer->selectAll();
    typeText(payer, QStringLiteral("x").repeated(55));
    QCOMPARE(payer->text().size(), 50);
}

void TestMovementForm::payerAndBeneficiaryFromTheMemberSearch() {
    // Two members live in Perugia, so the town alone would match two lines; name and town together
    // leave one.
    for (const TSchedaSocio &record :
         {member(QStringLiteral("Bianchi Carlo"), QStringLiteral("Roma")),
          member(QStringLiteral("Rossi Anna"), QStringLiteral("Perugia")),
          member(QStringLiteral("Verdi Lia"), QStringLiteral("Perugia"))})
        MemberArchive::append(record);
    // These fields are set beforehand to show the imports leave them alone.
    c("txtCausale")->setText(QStringLiteral("Quota"));
    c("txtImporto")->setText(QStringLiteral("25,00"));
    c("txtBeneficiario")->setText(QStringLiteral("Circolo"));
    c("txtPagamento")->setText(QStringLiteral("Contanti"));

    // Searching by name and town, then a double-click on the one line found.
    const auto choose = [](const QString &name, const QString &tag) {
        return [name, tag](QDialog *dialog) {
            QCOMPARE(DialogTargets::callerTag(dialog), tag);
            // The dialog is shown here, so the later visibility check proves the double-click
            // closed it.
            dialog->show();
            typeText(child<QLineEdit>(dialog, QStringLiteral("txtDipendente")), name);
            // "perug" in lower case still finds the town "Perugia".
            typeText(child<QLineEdit>(dialog, QStringLiteral("txtCitta")), QStringLiteral("perug"));
            QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("btnCerca")),
                              Qt::LeftButton);
            auto *list = child<ListLinesView>(dialog, QStringLiteral("lstRecords"));
            QCOMPARE(list->rowCount(), 1);
            doubleClickRow(list, 0);
            QVERIFY(!dialog->isVisible());
        };
    };
    {
        DialogSpy search(choose(QStringLiteral("ross"), QStringLiteral("movimenti_pagatore")));
        click("impPagatore");
        QCOMPARE(search.classes, QStringList({QStringLiteral("TfrmTrovaAnagrafica")}));
    }
    QCOMPARE(c("txtPagatore")->text(), QStringLiteral("Rossi Anna"));
    // Values come from member(): Rossi Anna gives "075 Ros", "CFROS" and "T-Ros".
    QCOMPARE(c("txtRecapitoPag")->text(), QStringLiteral("075 Ros"));
    QCOMPARE(c("txtCodFisc")->text(), QStringLiteral("CFROS"));
    QCOMPARE(c("txtPartitaIva")->text(), QStringLiteral("01234567890"));
    QCOMPARE(c("txtCategoria")->text(), QStringLiteral("T-Ros"));
    QCOMPARE(c("txtEmail")->text(), QStringLiteral("ros@example.org"));
    QCOMPARE(c("txtBeneficiario")->text(), QStringLiteral("Circolo"));

    {
        DialogSpy search(choose(QStringLiteral("verdi"), QStringLiteral("movimenti_beneficiario")));
        click("impBeneficiario");
        QCOMPARE(search.classes.size(), 1);
    }
    QCOMPARE(c("txtBeneficiario")->text(), QStringLiteral("Verdi Lia"));
    QCOMPARE(c("txtRecapitoBen")->text(), QStringLiteral("075 Ver"));
    // Only the payer's or the beneficiary's own fields change.
    QCOMPARE(c("txtPagatore")->text(), QStringLiteral("Rossi Anna"));
    QCOMPARE(c("txtEmail")->text(), QStringLiteral("ros@example.org"));
    QCOMPARE(c("txtCausale")->text(), QStringLiteral("Quota"));
    QCOMPARE(c("txtImporto")->text(), QStringLiteral("25,00"));
    QCOMPARE(c("txtPagamento")->text(), QStringLiteral("Contanti"));
    QCOMPARE(posizione(), QString());
    QVERIFY(messages->shown.isEmpty());
}

void TestMovementForm::mailButton() {
    OpenerSpy opener;
    // An address of spaces only counts as missing: a warning is shown and focus goes to the e-mail
    // field.
    c("txtEmail")->setText(QStringLiteral("   "));
    c("txtNote")->setFocus();
    click("sndEmail");
    QCOMPARE(messages->shown.size(), 1);
    QCOMPARE(messages->shown[0].kind, Messages::Kind::Warning);
    QCOMPARE(messages->shown[0].text,
             QStringLiteral("Attenzione: indicare l'indirizzo e-mail del tesserato."));
    QCOMPARE(QApplication::focusWidget(), c("txtEmail"));
    c("txtEmail")->setText(QStringLiteral(" cassa@example.org "));
    click("sndEmail");
    // The trimmed address is opened as a mailto link, and no further message appears.
    QCOMPARE(opener.calls(1), QList<QStringList>({{QStringLiteral("mailto:cassa@example.org")}}));
    QCOMPARE(messages->shown.size(), 1);
}

void TestMovementForm::hints() {
    // The info panel shows the hint of the control under the mouse.
    auto *status = c<QLabel>("panInfo");
    QTest::mouseMove(c<QWidget>("cmdSalva"), QPoint(10, 10));
    QTRY_COMPARE(status->text(), QStringLiteral("Salva la scheda corrente in archivio."));
    // An edit without a hint of its own leaves the text standing.
    QTest::mouseMove(c("txtNote"), QPoint(10, 10));
    QCOMPARE(status->text(), QStringLiteral("Salva la scheda corrente in archivio."));
    QTest::mouseMove(c<QWidget>("optUscita"), QPoint(10, 10));
    QTRY_COMPARE(status->text(),
                 QStringLiteral("Spunta questa casella per registrare un importo in uscita."));
    // The point (5, 5) lies inside the small picture button.
    QTest::mouseMove(c<QWidget>("impBeneficiario"), QPoint(5, 5));
    QTRY_COMPARE(status->text(),
                 QStringLiteral("Importa i dati dall'archivio anagrafico dei Redo."));
    QTest::mouseMove(c<QWidget>("txtDataSca"), QPoint(10, 10));
    QTRY_COMPARE(status->text(), QStringLiteral("Fai clic su questo campo e premi un tasto "
                                                "qualsiasi per importare una data dal "
                                                "calendario."));
    // The blue background empties it.
    QTest::mouseMove(c<QWidget>("panContainer"), QPoint(4, 640));
    QTRY_COMPARE(status->text(), QString());
}

// Each size is checked twice: the label's own size and its picture's device-independent size must
// both equal it.
void TestMovementForm::pictureButtonSizes() {
    // The square icons of the top row and of the navigation group are one size, the two
    // wide buttons another; each picture fills its button.
    const QList<QPair<const char *, QSize>> buttons = {
        {"cmdNuovo", {37, 39}},    {"cmdDuplica", {37, 39}},  {"cmdSalva", {37, 39}},
        {"cmdTrova", {37, 39}},    {"cmdPrimo", {37, 39}},    {"cmdIndietro", {37, 39}},
        {"cmdAvanti", {37, 39}},   {"cmdUltimo", {37, 39}},   {"cmdEsporta", {37, 39}},
        {"cmdScadenze", {37, 39}}, {"cmdGuida", {37, 39}},    {"cmdEsci", {37, 39}},
        {"cmdFile", {148, 32}},    {"cmdStampa", {148, 32}},  {"impData", {22, 22}},
        {"impDataSca", {22, 22}},  {"impPagatore", {22, 22}}, {"chkCodFisc", {22, 22}},
        {"chkIva", {22, 22}},      {"sndEmail", {22, 22}},    {"impBeneficiario", {22, 22}}};
    for (const auto &[name, size] : buttons) {
        auto *button = c<ClickableLabel>(name);
        QVERIFY2(button->size() == size, name);
        QVERIFY2(button->pixmap().deviceIndependentSize().toSize() == size, name);
    }
}

void TestMovementForm::guideAndTheJournalsOtherButtons() {
    fillRequired();
    const TSchedaMovimento shown = frmMovimenti->currentRecord();
    QString guideText;
    DialogSpy dialogs([&](QDialog *dialog) {
        // Every dialog the form opens must be owned by the form.
        QCOMPARE(dialog->parentWidget(), static_cast<QWidget *>(frmMovimenti));
        if (auto *text = dialog->findChild<QPlainTextEdit *>(QStringLiteral("txtGuida"))) {
            QCOMPARE(child<QLabel>(dialog, QStringLiteral("lblTitolo"))->text(),
                     QStringLiteral("Applicazione Registrazione Movimenti."));
            guideText = text->toPlainText();
        }
    });
    click("cmdGuida");
    QCOMPARE(dialogs.classes, QStringList({QStringLiteral("TfrmGuida")}));
    // The guide shows thirteen paragraphs separated by blank lines.
    QCOMPARE(guideText.split(QStringLiteral("\n\n")).size(), 13);
    // The guide text is stored with CRLF line ends; the dialog shows plain LF, so the comparison
    // converts first.
    QCOMPARE(guideText, QString(GuideTexts::journalGuideText())
                            .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // The journal's list windows, the export and the sheet open owned by the form, and leave
    // the movement as it is.
    dialogs.classes.clear();
    // Each button opens one dialog, recorded in click order by the spy.
    for (const char *button : {"cmdTrova", "cmdScadenze", "cmdEsporta", "cmdStampa"})
        click(button);
    QCOMPARE(
        dialogs.classes,
        QStringList({QStringLiteral("TfrmTrovaMovimenti"), QStringLiteral("TfrmSospesiMov"),
                     QStringLiteral("TfrmExpMovimenti"), QStringLiteral("TfrmStampaMovimento")}));
    QVERIFY(messages->shown.isEmpty());
    // Opening these windows changed nothing in the movement the form shows.
    QCOMPARE(frmMovimenti->currentRecord(), shown);
}

void TestMovementForm::closingReturnsToStartMenu() {
    writeArchive({movement(QStringLiteral("Uno"), false)});
    click("cmdPrimo");
    c("txtCausale")->setText(QStringLiteral("non salvata"));
    // Exit drops the unsaved reason without a question, and the archive keeps only the original
    // movement's bytes.
    click("cmdEsci");
    QVERIFY(!frmMovimenti->isVisible());
    QVERIFY(frmAvvio->isVisible());
    QVERIFY(messages->shown.isEmpty());
    QCOMPARE(fileBytes(archive()), movement(QStringLiteral("Uno"), false).encode());

    // Back through the year chooser: a new movement of today, whatever was shown before.
    openJournal();
    QCOMPARE(posizione(), QString());
    QCOMPARE(c("txtCausale")->text(), QString());
    // The new movement takes today's date from the fixed clock and the defaults for amount, days
    // and side.
    QCOMPARE(c("txtData")->text(), QStringLiteral("12/12/2026"));
    QCOMPARE(c("txtImporto")->text(), QStringLiteral("0,00"));
    QCOMPARE(c("txtPreavviso")->text(), QStringLiteral("0"));
    QVERIFY(c<QRadioButton>("optEntrata")->isChecked());
    QCOMPARE(c<QLabel>("lblImporto")->text(), QStringLiteral("Importo in entrata: €"));
    QCOMPARE(QApplication::focusWidget(), c("txtCausale"));
    // The window's own close button does the same.
    QVERIFY(frmMovimenti->close());
    QVERIFY(frmAvvio->isVisible());
}

TARVELLO_TEST_MAIN(TestMovementForm)
#include "tst_movementform.moc"
