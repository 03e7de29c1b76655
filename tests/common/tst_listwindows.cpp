// What the list windows of both areas do alike, driven through their controls: the two
// searches on their filter panel, the field each filter searches, and the searches with an
// archive that cannot be reached or is missing, the lists built when shown over an archive
// that cannot be read, the find-next, the print and a double-click without a selection.
#include "support/Records.h"
#include "support/TestSupport.h"

#include "app/forms/Startup.h"
#include "common/CercaSuccessivo.h"
#include "common/Clock.h"
#include "common/forms/ListLinesView.h"
#include "common/forms/ReportPrinter.h"
#include "dialogs/forms/DialogTargets.h"
#include "journal/JournalArchive.h"
#include "journal/forms/TfrmMovimenti.h"
#include "journal/forms/TfrmSospesiMov.h"
#include "journal/forms/TfrmTrovaMovimenti.h"
#include "members/MemberArchive.h"
#include "members/forms/TfrmAnagrafica.h"
#include "members/forms/TfrmScadute.h"
#include "members/forms/TfrmSospesi.h"
#include "members/forms/TfrmTrovaAnagrafica.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <array>
#include <memory>

namespace {

// Message expected when "Trova" runs on a list with no rows.
const QString Empty =
    QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");
// Message expected when a search cannot open its archive.
const QString AccessFailure =
    QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                   "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                   "installazione del programma.");

// A search window's filter edits, named as in the design, each with the record field it
// searches.
struct Filter {
    // Object name of the QLineEdit in the window.
    const char *edit;
    // Field id held as an int, so the member and movement field enums fit one table.
    int field;
};
using SearchedFields = std::array<Filter, 10>;

// Pairs each filter edit with the field it must search. The pairing comes from this table, not
// from the names, which do not always agree; the order is also the Return chain order checked in
// searchWindowOpensOnItsFilters.
const SearchedFields MemberFilters = {{{"txtDipendente", MemberField::CognomeNome},
                                       {"txtCittadinanza", MemberField::Tessera},
                                       {"txtLuogo", MemberField::LuogoNasc},
                                       {"txtDataNasc", MemberField::DataNasc},
                                       {"txtCodFisc", MemberField::CodFisc},
                                       {"txtPartitaIva", MemberField::PartitaIva},
                                       {"txtCitta", MemberField::Citta},
                                       {"txtQualifiche", MemberField::Qualifiche},
                                       {"txtFamiliari", MemberField::Incarico},
                                       {"txtNote", MemberField::Note}}};

const SearchedFields MovementFilters = {{{"txtData", MovementField::Data},
                                         {"txtDataSca", MovementField::DataSca},
                                         {"txtCausale", MovementField::Causale},
                                         {"txtPromemoria", MovementField::Promemoria},
                                         {"txtPagatore", MovementField::Pagatore},
                                         {"txtCategoria", MovementField::Tessera},
                                         {"txtBeneficiario", MovementField::Beneficiario},
                                         {"txtRicevuta", MovementField::Ricevuta},
                                         {"txtTariffa", MovementField::Tariffa},
                                         {"txtNote", MovementField::Note}}};

// `record` with `text` in `fields`.
template <typename FieldId, typename Record>
Record holding(Record record, const QList<int> &fields, const QString &text) {
    // The record is taken by value and text() returns an assignable reference, so the returned
    // copy holds text in every listed field.
    for (int field : fields)
        record.text(FieldId(field)) = text;
    return record;
}

// Appends to the window's archive a record of its area holding `text` in `fields`; the
// members archive is the program folder's own.
using AppendHolding = void (*)(const QString &archive, const QList<int> &fields,
                               const QString &text);

// The archive path is ignored: member records always go to the program folder's member archive.
void appendMemberHolding(const QString &, const QList<int> &fields, const QString &text) {
    MemberArchive::append(holding<MemberField::Id>(TSchedaSocio(), fields, text));
}

void appendMovementHolding(const QString &archive, const QList<int> &fields, const QString &text) {
    JournalArchive::append(archive, holding<MovementField::Id>(movementRecord({}), fields, text));
}

// One list window as its caller makes it; the journal windows read the archive that the
// movement form names. A search is tagged as the record form of its area tags it, and has
// its filters and a way to put a record in its archive.
struct ListWindowCase {
    const char *name;
    ListKind kind;
    bool journal;
    // Builds a fresh window that the caller owns; the journal windows read frmMovimenti when
    // called, so this must run after initTestCase has created the forms.
    std::unique_ptr<QDialog> (*make)();
    // Null for the list windows that no record form tags.
    const char *callerTag = nullptr;
    // Null, with appendHolding, for the lists without a filter panel.
    const SearchedFields *filters = nullptr;
    AppendHolding appendHolding = nullptr;
};

// Five windows: the two searches carry a tag, a filter table and an appender; the three lists
// carry none of these.
const ListWindowCase Windows[] = {
    {"TfrmTrovaAnagrafica", ListKind::TrovaAnagrafica, false,
     [] { return std::unique_ptr<QDialog>(new TfrmTrovaAnagrafica(nullptr)); }, "anagrafica",
     &MemberFilters, appendMemberHolding},
    {"TfrmSospesi", ListKind::Sospesi, false,
     [] { return std::unique_ptr<QDialog>(new TfrmSospesi(nullptr)); }},
    {"TfrmScadute", ListKind::Scadute, false,
     [] { return std::unique_ptr<QDialog>(new TfrmScadute(nullptr)); }},
    {"TfrmTrovaMovimenti", ListKind::TrovaMovimenti, true,
     [] { return std::unique_ptr<QDialog>(new TfrmTrovaMovimenti(frmMovimenti)); }, "movimenti",
     &MovementFilters, appendMovementHolding},
    {"TfrmSospesiMov", ListKind::SospesiMov, true,
     [] { return std::unique_ptr<QDialog>(new TfrmSospesiMov(frmMovimenti)); }},
};

// Linear lookup by class name; an unknown name aborts the run through qFatal, which does not
// return, so the final return is never reached.
const ListWindowCase &windowNamed(const QString &name) {
    for (const ListWindowCase &window : Windows)
        if (name == QLatin1String(window.name))
            return window;
    qFatal("no list window %s", qPrintable(name));
    return Windows[0];
}

void clickButton(QWidget *window, const char *name) {
    QTest::mouseClick(child<QPushButton>(window, QLatin1String(name)), Qt::LeftButton);
}

// Three members and three movements, all fallen due on 01/03/2026 and unsettled; today is
// 15/03/2026. In each list the second record comes first, and "rossi" or "quota" finds the
// first and the third.
void writeFixture(const QString &journal) {
    // Records are numbered 1 to 3 in append order. The second member's name and "Affitto sala"
    // each sort before the other two entries of their area, which puts record 2 first in every
    // list. The clock's 15/03/2026 falls after the due date of 01/03/2026.
    for (const char *name : {"Rossi Mario", "Bianchi Anna", "Rossi Paola"}) {
        TSchedaSocio member;
        member.CognomeNome = QString::fromLatin1(name);
        member.Quota = QStringLiteral("25,00");
        member.DataSca = QStringLiteral("01/03/2026");
        member.Preavviso = QStringLiteral("10");
        MemberArchive::append(member);
    }
    for (const char *reason : {"Quota associativa", "Affitto sala", "Quota sociale"}) {
        TSchedaMovimento movement;
        movement.Entrata = MovementFlag::text(true);
        movement.Uscita = MovementFlag::text(false);
        movement.Data = QStringLiteral("02/01/2026");
        movement.Causale = QString::fromLatin1(reason);
        movement.DataSca = QStringLiteral("01/03/2026");
        movement.Preavviso = QStringLiteral("0");
        movement.Importo = QStringLiteral("25,00");
        movement.Totale = MovementAmount::signedText(true, movement.Importo);
        movement.Pagatore = QStringLiteral("Rossi Mario");
        movement.Beneficiario = QStringLiteral("Circolo");
        movement.Saldato = MovementFlag::text(false);
        JournalArchive::append(journal, movement);
    }
}

// The window made, tagged and shown as its caller does; a search has run with no filter.
std::unique_ptr<QDialog> openList(const ListWindowCase &window) {
    std::unique_ptr<QDialog> made = window.make();
    // The tag is set before show so the window sees its caller at once. Clicking "Cerca" with
    // every filter blank then fills a search's list with the whole archive, while the untagged
    // lists fill themselves when shown.
    if (window.callerTag)
        DialogTargets::setCallerTag(made.get(), QString::fromLatin1(window.callerTag));
    made->show();
    if (window.callerTag)
        clickButton(made.get(), "btnCerca");
    return made;
}

// Text of a record form's position label, taken before and after an action to show the form did
// not move to another record.
QString posizione(QWidget *recordForm) {
    return child<QLabel>(recordForm, QStringLiteral("lblPosizione"))->text();
}

} // namespace

// The forms are created once for the whole run. Each test gets a fresh program folder, and
// frmMovimenti is pointed at that folder's year archive.
class TestListWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void searchWindowOpensOnItsFilters_data();
    void searchWindowOpensOnItsFilters();
    void eachFilterSearchesItsField_data();
    void eachFilterSearchesItsField();
    void searchFailureKeepsFilters_data();
    void searchFailureKeepsFilters();
    void cercaFromKeyboardShowsNoWaitLabel_data();
    void cercaFromKeyboardShowsNoWaitLabel();
    void missingArchiveAndFindOnEmptyList_data();
    void missingArchiveAndFindOnEmptyList();
    void listWithUnreadableArchive_data();
    void listWithUnreadableArchive();
    void findNext_data();
    void findNext();
    void findFromTheKeyboard_data();
    void findFromTheKeyboard();
    void printHandsTheRowsInListOrder_data();
    void printHandsTheRowsInListOrder();
    void doubleClickWithoutSelectionOnlyCloses_data();
    void doubleClickWithoutSelectionOnlyCloses();

private:
    // The archive the window reads: "Redo.pro", or the year archive of the movement form.
    QString archiveOf(const ListWindowCase &window) const {
        // The same path init hands to frmMovimenti, so the journal windows read exactly this file.
        return folder->file(window.journal ? QStringLiteral("2026.eur")
                                           : QStringLiteral("Redo.pro"));
    }
    // A folder of the archive's name: it can be neither opened nor created.
    bool blockArchiveOf(const ListWindowCase &window) const {
        // mkdir fails if the path already exists or cannot be made, so callers check the result
        // before relying on the block.
        return QDir().mkdir(archiveOf(window));
    }
    // Shared data for three tests: the two search windows, each with one of its filter edits.
    void searchWindows();

    std::unique_ptr<TempProgramFolder> folder;
};

void TestListWindows::initTestCase() {
    Startup::prepareApplication(*qApp);
    Startup::createForms();
    // The fixed day falls after the fixture's due date, which the due and pending lists depend on.
    Clock::setFixed(QDateTime(QDate(2026, 3, 15), QTime(11, 0)));
}

void TestListWindows::cleanupTestCase() {
    Clock::setFixed(QDateTime());
}

void TestListWindows::init() {
    folder = std::make_unique<TempProgramFolder>();
    // Without this, the journal windows would read the archive of an earlier test's deleted
    // folder.
    frmMovimenti->setArchivePath(folder->file(QStringLiteral("2026.eur")));
}

void TestListWindows::cleanup() {
    // The handler is reset before the folder is deleted, so no captured test state survives into
    // the next test.
    ReportPrinter::resetHandler();
    folder.reset();
}

void TestListWindows::searchWindows() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("filter");
    QTest::newRow("members") << "TfrmTrovaAnagrafica"
                             << "txtDipendente";
    QTest::newRow("journal") << "TfrmTrovaMovimenti"
                             << "txtCausale";
}

void TestListWindows::searchWindowOpensOnItsFilters_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    // Entries pair by position: highlights[i] is the mark shown while filters[i] holds the focus.
    QTest::addColumn<QStringList>("filters"); // in the Return chain
    QTest::addColumn<QStringList>("highlights");
    QTest::newRow("members") << "TfrmTrovaAnagrafica"
                             << " Trova Redo in archivio"
                             << QStringList{"txtDipendente", "txtCittadinanza", "txtLuogo",
                                            "txtDataNasc",   "txtCodFisc",      "txtPartitaIva",
                                            "txtCitta",      "txtQualifiche",   "txtFamiliari",
                                            "txtNote"}
                             << QStringList{"effCampo01", "effCampo02", "effCampo09", "effCampo10",
                                            "effCampo05", "effCampo06", "effCampo07", "effCampo08",
                                            "effCampo03", "effCampo04"};
    QTest::newRow("journal") << "TfrmTrovaMovimenti"
                             << " Trova movimenti in archivio"
                             << QStringList{"txtData",         "txtDataSca",  "txtCausale",
                                            "txtPromemoria",   "txtPagatore", "txtCategoria",
                                            "txtBeneficiario", "txtRicevuta", "txtTariffa",
                                            "txtNote"}
                             << QStringList{"effData",         "effDataSca",  "effCausale",
                                            "effPromemoria",   "effPagatore", "effCategoria",
                                            "effBeneficiario", "effRicevuta", "effTariffa",
                                            "effNote"};
}

void TestListWindows::searchWindowOpensOnItsFilters() {
    QFETCH(QString, window);
    QFETCH(QString, caption);
    QFETCH(QStringList, filters);
    QFETCH(QStringList, highlights);

    // The window is made without its tag and no search is run, so it must still show its start
    // panel with the filters.
    const auto made = windowNamed(window).make();
    QDialog *w = made.get();
    w->show();
    // Activating the window and waiting for it makes focusWidget reflect real keyboard focus,
    // which the Return chain below depends on.
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(w->size(), QSize(862, 560));
    QVERIFY(child<QWidget>(w, QStringLiteral("panAvvio"))->isVisible());
    QVERIFY(!child<QWidget>(w, QStringLiteral("panContainer"))->isVisible());
    QVERIFY(child<QLabel>(w, QStringLiteral("lblAttendere"))->isHidden());
    // The label still holds its design-time text because nothing has been loaded yet.
    QCOMPARE(child<QLabel>(w, QStringLiteral("lblMemory"))->text(), QStringLiteral("lblMemory"));
    QCOMPARE(w->focusWidget(), child<QLineEdit>(w, filters.first()));

    // Return walks the ten filters in their order and wraps; it never searches. Exactly the
    // focused filter is highlighted.
    QCOMPARE(filters.size(), 10);
    for (int i = 0; i < filters.size(); ++i) {
        // Wraps from the tenth filter back to the first: (9 + 1) % 10 = 0.
        const int next = (i + 1) % filters.size();
        auto *edit = child<QLineEdit>(w, filters[i]);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(w->focusWidget()->objectName(), filters[next]);
        QVERIFY(child<QWidget>(w, highlights[next])->isVisible());
        QVERIFY(child<QWidget>(w, highlights[i])->isHidden());
    }
    // Ten presses of Return ran no search, so the start panel is still shown.
    QVERIFY(child<QWidget>(w, QStringLiteral("panAvvio"))->isVisible());
}

void TestListWindows::eachFilterSearchesItsField_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("field");
    for (const ListWindowCase &window : Windows) {
        if (!window.filters)
            continue;
        // One row per filter of each search window, 20 in all, named like "journal txtCausale";
        // the lists without filters are skipped.
        for (const Filter &filter : *window.filters)
            QTest::addRow("%s %s", window.journal ? "journal" : "members", filter.edit)
                << QString::fromLatin1(window.name) << QString::fromLatin1(filter.edit)
                << filter.field;
    }
}

void TestListWindows::eachFilterSearchesItsField() {
    QFETCH(QString, window);
    QFETCH(QString, edit);
    QFETCH(int, field);
    // Record 1 holds the key in every field a filter searches but this one, record 2 in this
    // one only: the filter finds record 2 alone.
    const ListWindowCase &kind = windowNamed(window);
    QList<int> others;
    for (const Filter &filter : *kind.filters)
        if (filter.field != field)
            others << filter.field;
    // Exactly one filter in the table searches this field, so the other nine hold the decoy key.
    QCOMPARE(others.size(), 9);
    kind.appendHolding(archiveOf(kind), others, QStringLiteral("Zq9"));
    kind.appendHolding(archiveOf(kind), {field}, QStringLiteral("Zq9"));

    const auto made = kind.make();
    made->show();
    // Typed in lower case against the stored "Zq9", so the search also folds A-Z. A filter reading
    // the wrong field would list record 1 instead of, or as well as, record 2.
    typeText(child<QLineEdit>(made.get(), edit), QStringLiteral("zq9"));
    clickButton(made.get(), "btnCerca");
    const ListLinesView *list = child<ListLinesView>(made.get(), QStringLiteral("lstRecords"));
    QCOMPARE(list->rowCount(), 1);
    QCOMPARE(list->line(0).record, 2);
}

void TestListWindows::searchFailureKeepsFilters_data() {
    searchWindows();
}

void TestListWindows::searchFailureKeepsFilters() {
    QFETCH(QString, window);
    QFETCH(QString, filter);
    const ListWindowCase &kind = windowNamed(window);
    // A folder with the archive's name makes the search fail to open it.
    QVERIFY(blockArchiveOf(kind));
    MessageSpy messages;
    const auto made = kind.make();
    QDialog *w = made.get();
    w->show();
    auto *edit = child<QLineEdit>(w, filter);
    typeText(edit, QStringLiteral(" Rossi "));
    auto *wait = child<QLabel>(w, QStringLiteral("lblAttendere"));
    bool waitShownDuringSearch = false;
    // The callback runs while the message is up, so it records whether the wait label was shown
    // during the search rather than after it.
    messages.onShown = [&](const MessageSpy::Shown &) {
        waitShownDuringSearch = wait->isVisible();
    };
    clickButton(w, "btnCerca");

    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].kind, Messages::Kind::Plain);
    QCOMPARE(messages.shown[0].text, AccessFailure);
    QVERIFY(waitShownDuringSearch);
    // The label stays up after the failure, the filters keep their text with its blanks, and the
    // folder standing in for the archive is left as it was.
    QVERIFY(wait->isVisible());
    QVERIFY(child<QWidget>(w, QStringLiteral("panAvvio"))->isVisible());
    QVERIFY(!child<QWidget>(w, QStringLiteral("panContainer"))->isVisible());
    QCOMPARE(edit->text(), QStringLiteral(" Rossi "));
    QVERIFY(QFileInfo(archiveOf(kind)).isDir());
    // "Cerca" again tries again; "Chiudi" closes and hides the wait label.
    clickButton(w, "btnCerca");
    QCOMPARE(messages.shown.size(), 2);
    clickButton(w, "btnAnnulla");
    QVERIFY(!w->isVisible());
    QVERIFY(wait->isHidden());
}

void TestListWindows::cercaFromKeyboardShowsNoWaitLabel_data() {
    searchWindows();
}

void TestListWindows::cercaFromKeyboardShowsNoWaitLabel() {
    QFETCH(QString, window);
    const ListWindowCase &kind = windowNamed(window);
    QVERIFY(blockArchiveOf(kind));
    MessageSpy messages;
    const auto made = kind.make();
    made->show();
    auto *cerca = child<QPushButton>(made.get(), QStringLiteral("btnCerca"));
    cerca->setFocus();
    // Space on a focused push button clicks it. Started this way, the failing search still reports
    // once but leaves the wait label hidden, unlike the mouse click above.
    QTest::keyClick(cerca, Qt::Key_Space);
    QCOMPARE(messages.shown.size(), 1);
    QVERIFY(child<QLabel>(made.get(), QStringLiteral("lblAttendere"))->isHidden());
}

void TestListWindows::missingArchiveAndFindOnEmptyList_data() {
    searchWindows();
}

void TestListWindows::missingArchiveAndFindOnEmptyList() {
    QFETCH(QString, window);
    const ListWindowCase &kind = windowNamed(window);
    // Each test's folder starts without archives, so this proves the file is missing before the
    // search.
    QVERIFY(!QFileInfo::exists(archiveOf(kind)));
    MessageSpy messages;
    const auto made = kind.make();
    QDialog *w = made.get();
    w->show();
    clickButton(w, "btnCerca");
    // The count text is the one ListLines::countText gives for zero.
    QCOMPARE(child<QLabel>(w, QStringLiteral("lblTrovate"))->text(),
             QStringLiteral("Il presente riepilogo contiene 0 schede."));
    // The search made the missing archive, empty.
    QVERIFY(QFileInfo(archiveOf(kind)).isFile());
    QCOMPARE(QFileInfo(archiveOf(kind)).size(), 0);
    // The search leaves the list empty, so "Trova" cannot apply.
    typeText(child<QLineEdit>(w, QStringLiteral("txtTrova")), QStringLiteral("rossi"));
    clickButton(w, "btnTrova");
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].kind, Messages::Kind::Plain);
    QCOMPARE(messages.shown[0].text, Empty);
    // The key of a find that did not apply is not kept.
    QCOMPARE(FindKeys::last(kind.kind), QString());
}

void TestListWindows::listWithUnreadableArchive_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("due members") << "TfrmSospesi";
    QTest::newRow("expired members") << "TfrmScadute";
    QTest::newRow("pending payments") << "TfrmSospesiMov";
}

void TestListWindows::listWithUnreadableArchive() {
    // No message and an empty list; "Trova" then says so, and "Chiudi" still closes.
    QFETCH(QString, window);
    const ListWindowCase &kind = windowNamed(window);
    // These lists fill themselves on show; with the archive blocked they stay silent and empty
    // instead of reporting.
    QVERIFY(blockArchiveOf(kind));
    MessageSpy messages;
    const auto made = kind.make();
    QDialog *w = made.get();
    w->show();
    QVERIFY(messages.shown.isEmpty());
    QCOMPARE(child<ListLinesView>(w, QStringLiteral("lstRecords"))->rowCount(), 0);
    clickButton(w, "btnTrova");
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].text, Empty);
    // These lists close with "Chiudi", where the searches use "Annulla".
    clickButton(w, "btnChiudi");
    QVERIFY(!w->isVisible());
}

void TestListWindows::findNext_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("key");
    QTest::newRow("member search") << "TfrmTrovaAnagrafica"
                                   << "ROSSI";
    QTest::newRow("due members") << "TfrmSospesi"
                                 << "ROSSI";
    QTest::newRow("journal search") << "TfrmTrovaMovimenti"
                                    << "QUOTA";
    QTest::newRow("pending payments") << "TfrmSospesiMov"
                                      << "QUOTA";
}

void TestListWindows::findNext() {
    QFETCH(QString, window);
    QFETCH(QString, key);
    const ListWindowCase &kind = windowNamed(window);
    // The journal windows share one archive, so the SospesiMov entry names it for all of them; the
    // member records go to the member archive whatever the path.
    writeFixture(archiveOf(windowNamed(QStringLiteral("TfrmSospesiMov"))));
    MessageSpy messages;
    // The kept key is set beforehand so the test can show that opening the window clears it.
    FindKeys::last(kind.kind) = key.toLower();
    const auto made = openList(kind);
    // A fresh key for every window, even one equal to the last.
    QCOMPARE(FindKeys::last(kind.kind), QString());
    const ListLinesView *list = child<ListLinesView>(made.get(), QStringLiteral("lstRecords"));
    auto *edit = child<QLineEdit>(made.get(), QStringLiteral("txtTrova"));

    // Return moves to "Trova" and finds nothing by itself.
    typeText(edit, QStringLiteral("rata"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(made->focusWidget(), child<QPushButton>(made.get(), QStringLiteral("btnTrova")));
    // Return only moved the focus, so no row is selected yet.
    QCOMPARE(list->selectedRow(), -1);
    // A key found nowhere selects only the first row, without a message.
    clickButton(made.get(), "btnTrova");
    // "rata" is in no row, so row 0 is selected, with no message.
    QCOMPARE(list->selectedRow(), 0);

    // The two matches in turn, then the first again.
    edit->clear();
    typeText(edit, key);
    QList<int> selected;
    for (int click = 0; click < 3; ++click) {
        clickButton(made.get(), "btnTrova");
        // Records, not rows: record 2 sorts into row 0, so records 1 and 3 are rows 1 and 2. Click
        // 3 wraps back to record 1.
        selected << list->selectedRecord();
    }
    QCOMPARE(selected, QList<int>({1, 3, 1}));
    // The key typed in capitals is kept with A-Z lower-cased.
    QCOMPARE(FindKeys::last(kind.kind), key.toLower());
    QVERIFY(messages.shown.isEmpty());
}

void TestListWindows::findFromTheKeyboard_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("key");
    for (const ListWindowCase &window : Windows)
        QTest::newRow(window.name) << window.name << (window.journal ? "quota" : "rossi");
}

// The key typed where the window puts the focus, Return to "Trova", then Return on "Trova"
// finds each match in turn.
void TestListWindows::findFromTheKeyboard() {
    QFETCH(QString, window);
    QFETCH(QString, key);
    writeFixture(archiveOf(windowNamed(QStringLiteral("TfrmSospesiMov"))));
    MessageSpy messages;
    const auto made = openList(windowNamed(window));
    const ListLinesView *list = child<ListLinesView>(made.get(), QStringLiteral("lstRecords"));
    auto *edit = child<QLineEdit>(made.get(), QStringLiteral("txtTrova"));
    // Each window puts the focus on the find edit once opened, including the searches after
    // "Cerca".
    QCOMPARE(made->focusWidget(), edit);
    typeText(edit, key);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(made->focusWidget(), child<QPushButton>(made.get(), QStringLiteral("btnTrova")));
    QCOMPARE(list->selectedRow(), -1);
    QList<int> selected;
    // Both the Return key and the keypad Enter key (the KeypadModifier marks the keypad one) act
    // on "Trova". Each press goes to whatever holds the focus, so the focus must stay on "Trova"
    // for all three presses to count.
    for (Qt::Key press : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Return}) {
        QTest::keyClick(made->focusWidget(), press,
                        press == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        selected << list->selectedRecord();
    }
    QCOMPARE(selected, QList<int>({1, 3, 1}));
    QVERIFY(messages.shown.isEmpty());
}

void TestListWindows::printHandsTheRowsInListOrder_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    QTest::newRow("member search") << "TfrmTrovaAnagrafica"
                                   << "Riepilogo Redo in archivio";
    QTest::newRow("journal search") << "TfrmTrovaMovimenti"
                                    << "Riepilogo movimenti in archivio";
    QTest::newRow("pending payments") << "TfrmSospesiMov"
                                      << "Riepilogo pagamenti in scadenza o scaduti e non saldati";
}

void TestListWindows::printHandsTheRowsInListOrder() {
    QFETCH(QString, window);
    QFETCH(QString, title);
    writeFixture(archiveOf(windowNamed(QStringLiteral("TfrmSospesiMov"))));
    QList<ReportDocument> printed;
    // Every print must ask for Print output; the document is collected to be checked after the
    // click.
    ReportPrinter::setHandler([&](const ReportDocument &document, ReportPrinter::Output output) {
        QCOMPARE(output, ReportPrinter::Output::Print);
        printed << document;
    });
    const auto made = openList(windowNamed(window));
    clickButton(made.get(), "btnStampa");
    QCOMPARE(printed.size(), 1);
    QStringList texts;
    for (const ReportPage &page : printed[0].pages)
        texts += page.texts();
    // The title opens the printed texts and the footer with the fixed date closes them; what lies
    // between must be the list's rows.
    QCOMPARE(texts.takeFirst(), title);
    QCOMPARE(texts.takeLast(), QStringLiteral("Stampa eseguita in data 15/03/2026"));
    // Sorted: the second record first.
    const ListLinesView *list = child<ListLinesView>(made.get(), QStringLiteral("lstRecords"));
    // The print follows the list's sorted order, in which record 2 comes first, not the archive's
    // order.
    QCOMPARE(list->line(0).record, 2);
    QCOMPARE(texts, list->texts());
    QCOMPARE(texts.size(), 3);
    // Printing leaves the window open.
    QVERIFY(made->isVisible());
}

void TestListWindows::doubleClickWithoutSelectionOnlyCloses_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("due members") << "TfrmSospesi";
    QTest::newRow("journal search") << "TfrmTrovaMovimenti";
    QTest::newRow("pending payments") << "TfrmSospesiMov";
}

void TestListWindows::doubleClickWithoutSelectionOnlyCloses() {
    QFETCH(QString, window);
    writeFixture(archiveOf(windowNamed(QStringLiteral("TfrmSospesiMov"))));
    // Snapshots of both record forms, to show afterwards that neither moved to a record.
    const QString members = posizione(frmAnagrafica);
    const QString movements = posizione(frmMovimenti);
    const auto made = openList(windowNamed(window));
    auto *list = child<ListLinesView>(made.get(), QStringLiteral("lstRecords"));
    QCOMPARE(list->rowCount(), 3);
    QCOMPARE(list->selectedRow(), -1);
    // Below the last row.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                       QPoint(20, list->viewport()->height() - 5));
    // The double-click still closes the window.
    QVERIFY(!made->isVisible());
    // Neither record form was given a record.
    QCOMPARE(posizione(frmAnagrafica), members);
    QCOMPARE(posizione(frmMovimenti), movements);
    // The forms' fields stay empty, so no record was loaded into them.
    QCOMPARE(child<QLineEdit>(frmAnagrafica, QStringLiteral("txtDipendente"))->text(), QString());
    QCOMPARE(child<QLineEdit>(frmMovimenti, QStringLiteral("txtCausale"))->text(), QString());
}

TARVELLO_TEST_MAIN(TestListWindows)
#include "tst_listwindows.moc"
