// What the two record forms, members and movements, do alike: every field of the record
// shown and saved back as it was, each edit's highlight, the arrows on an empty archive, an
// archive that cannot be reached, the identifier checks, the keypad's decimal key and a
// pasted line break.
#include "support/Pasting.h"
#include "support/TestSupport.h"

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
#include "journal/forms/TfrmTrovaMovimenti.h"
#include "members/MemberArchive.h"
#include "members/MemberRecord.h"
#include "members/forms/TfrmAnagrafica.h"
#include "members/forms/TfrmTrovaAnagrafica.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QString accessFailure =
    QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio."
                   "\n\r\n\rAccertarsi di possedere i privilegi di scrittura nella "
                   "cartella di installazione del programma.");

// One of the two record forms, as the tests reach it.
struct RecordForm {
    QString name;
    QWidget *(*form)();
    void (*open)();
    QString archiveFile;
    // Adds records whose first text field reads as given.
    void (*append)(const QString &archive, const QStringList &names);
    const char *nameField;
    const char *saveButton;
    // The record field that txtNote holds.
    int noteField;
    // Every data edit of the form; each has a highlight named after it (txtNote, effNote).
    QStringList edits;
    // Appends a record with every field filled, each with a text of its own.
    void (*writeEveryField)(const QString &archive);
    // Reads record 1 of the archive, field by field.
    QStringList (*readFields)(const QString &archive);
    // The area's search window, tagged as its record form tags it.
    QDialog *(*search)();
};

// A text for field id of the given width that no other field holds, as long as the field
// allows, with letters that the code page holds beyond ASCII.
QString distinctText(int id, int width) {
    const QString start = QStringLiteral("F%1àé€").arg(id);
    return start.leftJustified(width, QChar(u'a' + id % 26), true);
}

template <class Record, class FieldId> QStringList fieldsOf(const Record &record) {
    QStringList texts;
    for (int id = 0; id < FieldId::Count; ++id)
        texts << record.text(FieldId(id));
    return texts;
}

void writeEveryMemberField(const QString &) {
    TSchedaSocio record;
    for (int id = 0; id < MemberField::Count; ++id)
        record.text(MemberField::Id(id)) =
            distinctText(id, TSchedaSocio::field(MemberField::Id(id)).width);
    // What a save asks of the fee, the expiry and the days.
    record.Quota = QStringLiteral("1234,5678");
    record.DataSca = QStringLiteral("28/02/2027");
    record.Preavviso = QStringLiteral("123");
    MemberArchive::append(record);
}

void writeEveryMovementField(const QString &archive) {
    TSchedaMovimento record;
    for (int id = 0; id < MovementField::Count; ++id)
        record.text(MovementField::Id(id)) =
            distinctText(id, TSchedaMovimento::field(MovementField::Id(id)).width);
    // What a save asks of the side, the dates, the days and the amount; settled, unlike a
    // new movement.
    record.Entrata = MovementFlag::text(false);
    record.Uscita = MovementFlag::text(true);
    record.Data = QStringLiteral("01/02/2026");
    record.DataSca = QStringLiteral("28/02/2026");
    record.Preavviso = QStringLiteral("123");
    record.Importo = QStringLiteral("1234,56");
    record.Totale = QStringLiteral("-1234,56");
    record.Saldato = MovementFlag::text(true);
    JournalArchive::append(archive, record);
}

void openMembers() {
    frmAvvio->show();
    frmAvvio->imgRedoClick();
}

void openJournal() {
    frmAvvio->show();
    frmAvvio->imgMovimentiClick();
    QTest::mouseClick(child<QPushButton>(frmMenuMovimenti, QStringLiteral("btnApriPreventivi")),
                      Qt::LeftButton);
}

void appendMembers(const QString &, const QStringList &names) {
    for (const QString &name : names) {
        TSchedaSocio record;
        record.CognomeNome = name;
        record.Quota = QStringLiteral("25,00");
        record.DataSca = QStringLiteral("31/12/2026");
        record.Preavviso = QStringLiteral("10");
        MemberArchive::append(record);
    }
}

void appendMovements(const QString &archive, const QStringList &reasons) {
    for (const QString &reason : reasons) {
        TSchedaMovimento record;
        record.Entrata = MovementFlag::text(true);
        record.Uscita = MovementFlag::text(false);
        record.Data = QStringLiteral("02/03/2026");
        record.Causale = reason;
        record.DataSca = QStringLiteral("31/03/2026");
        record.Preavviso = QStringLiteral("5");
        record.Importo = QStringLiteral("10,00");
        record.Totale = MovementAmount::signedText(true, record.Importo);
        record.Pagatore = QStringLiteral("Pagatore");
        record.Beneficiario = QStringLiteral("Circolo");
        record.Saldato = MovementFlag::No;
        JournalArchive::append(archive, record);
    }
}

const RecordForm members{
    QStringLiteral("members"),
    [] { return static_cast<QWidget *>(frmAnagrafica); },
    openMembers,
    QStringLiteral("Redo.pro"),
    appendMembers,
    "txtDipendente",
    "btnSalva",
    int(MemberField::Note),
    {"txtDipendente", "txtCittadinanza", "txtStipendio", "txtLuogo", "txtDataNasc", "txtCodFisc",
     "txtPartitaIva", "txtIndirizzo", "txtCitta", "txtProv", "txtCap", "txtQualifiche",
     "txtFamiliari", "txtIban", "txtNote", "txtDataSca", "txtPreavviso", "txtRecapito", "txtEmail"},
    writeEveryMemberField,
    [](const QString &) { return fieldsOf<TSchedaSocio, MemberField::Id>(MemberArchive::read(1)); },
    [] {
        auto *search = new TfrmTrovaAnagrafica(frmAnagrafica);
        DialogTargets::setCallerTag(search, QStringLiteral("anagrafica"));
        return static_cast<QDialog *>(search);
    }};
const RecordForm movements{
    QStringLiteral("movements"),
    [] { return static_cast<QWidget *>(frmMovimenti); },
    openJournal,
    QStringLiteral("2026.eur"),
    appendMovements,
    "txtCausale",
    "cmdSalva",
    int(MovementField::Note),
    {"txtData", "txtCausale", "txtPromemoria", "txtDataSca", "txtPreavviso", "txtImporto",
     "txtPagatore", "txtRecapitoPag", "txtCodFisc", "txtPartitaIva", "txtCategoria", "txtEmail",
     "txtPagamento", "txtBeneficiario", "txtRecapitoBen", "txtRicevuta", "txtNote", "txtTariffa"},
    writeEveryMovementField,
    [](const QString &archive) {
        return fieldsOf<TSchedaMovimento, MovementField::Id>(JournalArchive::read(archive, 1));
    },
    [] {
        auto *search = new TfrmTrovaMovimenti(frmMovimenti);
        DialogTargets::setCallerTag(search, TfrmTrovaMovimenti::CallerTag);
        return static_cast<QDialog *>(search);
    }};

const RecordForm &formNamed(const QString &name) {
    return name == members.name ? members : movements;
}

} // namespace

class TestRecordForms : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void everyFieldIsShownAndSavedBack_data();
    void everyFieldIsShownAndSavedBack();
    void eachEditShowsItsHighlight_data();
    void eachEditShowsItsHighlight();
    void pastedLineBreakIsStoredAsABlank_data();
    void pastedLineBreakIsStoredAsABlank();
    void copiedCellIsSavedAsItsValue_data();
    void copiedCellIsSavedAsItsValue();
    void pasteOverTextKeepsItsBlank_data();
    void pasteOverTextKeepsItsBlank();
    void copiedLineFindsTheRecord_data();
    void copiedLineFindsTheRecord();
    void arrowsOnEmptyArchive_data();
    void arrowsOnEmptyArchive();
    void archiveFailureKeepsTheForm_data();
    void archiveFailureKeepsTheForm();
    void identifierChecks_data();
    void identifierChecks();
    void keypadDecimalKeyInTheAmount_data();
    void keypadDecimalKeyInTheAmount();

private:
    QWidget *form = nullptr;
    std::unique_ptr<TempProgramFolder> folder;
    std::unique_ptr<MessageSpy> messages;

    // Opens the form of the row as the user does, at its designed size.
    void open(const RecordForm &record);
    template <class T = QLineEdit> T *c(const char *name) {
        return child<T>(form, QLatin1String(name));
    }
    void click(const char *name) { QTest::mouseClick(c<ClickableLabel>(name), Qt::LeftButton); }
    QString posizione() { return c<QLabel>("lblPosizione")->text(); }
};

void TestRecordForms::initTestCase() {
    Startup::prepareApplication(*qApp);
    Startup::createForms();
    Clock::setFixed(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
}

void TestRecordForms::open(const RecordForm &record) {
    folder = std::make_unique<TempProgramFolder>();
    messages = std::make_unique<MessageSpy>();
    record.open();
    form = record.form();
    QVERIFY(form->isVisible());
    // The headless screen is smaller than the forms' design: give them their designed size
    // so that every control can be reached with the mouse.
    form->setWindowState(Qt::WindowNoState);
    form->resize(1016, 713);
    QApplication::setActiveWindow(form);
    QVERIFY(QTest::qWaitForWindowActive(form));
}

void TestRecordForms::cleanup() {
    for (QWidget *window :
         {static_cast<QWidget *>(frmAnagrafica), static_cast<QWidget *>(frmMovimenti),
          static_cast<QWidget *>(frmMenuMovimenti), static_cast<QWidget *>(frmAvvio)})
        window->hide();
    messages.reset();
    folder.reset();
}

void TestRecordForms::everyFieldIsShownAndSavedBack_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("members") << members.name;
    QTest::newRow("movements") << movements.name;
}

// A record with every field filled, each with a text of its own, as long as its field: shown
// by the arrows and saved again, it reads back as it was, so a field that the form neither
// shows nor saves (the third attachment, say) is caught.
void TestRecordForms::everyFieldIsShownAndSavedBack() {
    QFETCH(QString, kind);
    const RecordForm &record = formNamed(kind);
    open(record);
    const QString archive = folder->file(record.archiveFile);
    record.writeEveryField(archive);
    const QStringList written = record.readFields(archive);
    click("cmdPrimo");
    QCOMPARE(posizione(), QStringLiteral("1"));
    click(record.saveButton);
    QCOMPARE(messages->shown.size(), 1);
    QCOMPARE(messages->shown[0].kind, Messages::Kind::Information);
    const QStringList read = record.readFields(archive);
    QCOMPARE(read.size(), written.size());
    QStringList changed;
    for (int id = 0; id < written.size(); ++id)
        if (read[id] != written[id])
            changed << QStringLiteral("field %1 saved as \"%2\"").arg(id).arg(read[id]);
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QStringLiteral("; "))));
}

void TestRecordForms::eachEditShowsItsHighlight_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("edit");
    for (const RecordForm *record : {&members, &movements})
        for (const QString &edit : record->edits)
            QTest::addRow("%s %s", qPrintable(record->name), qPrintable(edit))
                << record->name << edit;
}

// The focused edit's highlight shows, and no other.
void TestRecordForms::eachEditShowsItsHighlight() {
    QFETCH(QString, kind);
    QFETCH(QString, edit);
    const RecordForm &record = formNamed(kind);
    open(record);
    const auto highlightOf = [this](const QString &name) {
        return child<QWidget>(form, QStringLiteral("eff") + name.mid(3));
    };
    // From another edit, so that the highlight must follow the focus.
    const QString from = record.edits[(record.edits.indexOf(edit) + 1) % record.edits.size()];
    c(qPrintable(from))->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(highlightOf(from)->isVisible());
    c(qPrintable(edit))->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), c(qPrintable(edit)));
    for (const QString &other : record.edits)
        QVERIFY2(highlightOf(other)->isVisible() == (other == edit), qPrintable(other));
}

void TestRecordForms::pastedLineBreakIsStoredAsABlank_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("stored");
    const QString address = QStringLiteral("Via Garibaldi 5 00100 Roma");
    for (const RecordForm *record : {&members, &movements}) {
        const QByteArray name = record->name.toLatin1();
        QTest::addRow("%s: LF", name.data())
            << record->name << "Via Garibaldi 5\n00100 Roma" << address;
        QTest::addRow("%s: CR LF", name.data())
            << record->name << "Via Garibaldi 5\r\n00100 Roma" << address;
        QTest::addRow("%s: paragraph separator", name.data())
            << record->name << QStringLiteral("Via Garibaldi 5\u202900100 Roma") << address;
    }
}

// An address block pasted into a one-line edit is stored on one line, and a search with a
// blank in its place finds it; so does the same block pasted into the search's filter.
void TestRecordForms::pastedLineBreakIsStoredAsABlank() {
    QFETCH(QString, kind);
    QFETCH(QString, pasted);
    QFETCH(QString, stored);
    const RecordForm &record = formNamed(kind);
    open(record);
    const QString archive = folder->file(record.archiveFile);
    record.append(archive, {QStringLiteral("Rossi")});
    click("cmdPrimo");
    QLineEdit *note = c("txtNote");
    note->setFocus();
    pasteText(note, pasted);
    QCOMPARE(note->text(), stored);
    click(record.saveButton);
    QCOMPARE(messages->shown.size(), 1);
    QCOMPARE(messages->shown[0].kind, Messages::Kind::Information);
    QCOMPARE(record.readFields(archive)[record.noteField], stored);

    for (const bool paste : {false, true}) {
        std::unique_ptr<QDialog> search(record.search());
        search->show();
        auto *edit = child<QLineEdit>(search.get(), QStringLiteral("txtNote"));
        edit->setFocus();
        if (paste)
            pasteText(edit, QStringLiteral("Garibaldi 5\r\n00100"));
        else
            typeText(edit, QStringLiteral("Garibaldi 5 00100"));
        QTest::mouseClick(child<QPushButton>(search.get(), QStringLiteral("btnCerca")),
                          Qt::LeftButton);
        QCOMPARE(child<ListLinesView>(search.get(), QStringLiteral("lstRecords"))->rowCount(), 1);
    }
}

void TestRecordForms::copiedCellIsSavedAsItsValue_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("how"); // "Ctrl+V", "Incolla" (the edit's own menu) or "drop"
    struct Row {
        const char *name;
        const RecordForm *form;
        const char *edit;
        QString pasted;
        int field;
        QString stored;
    };
    const Row rows[] = {
        {"members: fee, cell with LF", &members, "txtStipendio", "7,25\n", int(MemberField::Quota),
         "7,25"},
        {"members: fee, cell with CR LF", &members, "txtStipendio", "12,40\r\n",
         int(MemberField::Quota), "12,40"},
        {"members: fee, blanks around", &members, "txtStipendio", "  7,25\n",
         int(MemberField::Quota), "7,25"},
        {"members: fee, a plain value", &members, "txtStipendio", "7,25", int(MemberField::Quota),
         "7,25"},
        {"members: warning days", &members, "txtPreavviso", "30\n", int(MemberField::Preavviso),
         "30"},
        {"members: warning days, a tab before", &members, "txtPreavviso", "\t30 \r\n",
         int(MemberField::Preavviso), "30"},
        {"members: name, line with breaks around", &members, "txtDipendente", "\r\nROSSI MARIO\r\n",
         int(MemberField::CognomeNome), "ROSSI MARIO"},
        {"movements: amount", &movements, "txtImporto", "12,40\r\n", int(MovementField::Importo),
         "12,40"},
        {"movements: amount, blanks around", &movements, "txtImporto", "  7,25\n",
         int(MovementField::Importo), "7,25"},
        {"movements: warning days", &movements, "txtPreavviso", "30\n",
         int(MovementField::Preavviso), "30"},
    };
    for (const Row &row : rows)
        for (const char *how : {"Ctrl+V", "Incolla", "drop"})
            QTest::addRow("%s, %s", row.name, how)
                << row.form->name << row.edit << row.pasted << row.field << row.stored << how;
}

// A spreadsheet cell or a line copied ends with a line break: pasted into a field over its
// value, by Ctrl+V, the edit's own "Incolla" or a drop, it is the value copied, and the record
// keeps it. The amount fields, which write their value afresh when left, do not when their menu
// opens.
void TestRecordForms::copiedCellIsSavedAsItsValue() {
    QFETCH(QString, kind);
    QFETCH(QString, edit);
    QFETCH(QString, pasted);
    QFETCH(int, field);
    QFETCH(QString, stored);
    QFETCH(QString, how);
    const RecordForm &record = formNamed(kind);
    open(record);
    const QString archive = folder->file(record.archiveFile);
    record.append(archive, {QStringLiteral("Rossi")});
    click("cmdPrimo");
    QLineEdit *target = c(qPrintable(edit));
    // The copied value replaces the field's.
    target->setFocus();
    target->selectAll();
    if (how == QStringLiteral("Incolla"))
        QCOMPARE(pasteFromEditMenu(target, pasted), QStringLiteral("Incolla\tCtrl+V"));
    else if (how == QStringLiteral("drop"))
        dropText(target, pasted);
    else
        pasteText(target, pasted);
    QCOMPARE(target->text(), stored);
    click(record.saveButton);
    QCOMPARE(messages->shown.size(), 1);
    QCOMPARE(messages->shown[0].kind, Messages::Kind::Information);
    QCOMPARE(record.readFields(archive)[field], stored);
}

void TestRecordForms::pasteOverTextKeepsItsBlank_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("before"); // the note
    QTest::addColumn<bool>("over");      // pasted over the whole note, or after it
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("stored");
    for (const RecordForm *record : {&members, &movements}) {
        const QByteArray name = record->name.toLatin1();
        QTest::addRow("%s: over its own first line", name.data())
            << record->name << "Via Roma 1" << true << "Via Roma 1\n00100 Roma"
            << "Via Roma 1 00100 Roma";
        QTest::addRow("%s: over its own first word", name.data())
            << record->name << "ROSSI" << true << "ROSSI\r\nMARIO"
            << "ROSSI MARIO";
        QTest::addRow("%s: a line after a word", name.data())
            << record->name << "nota" << false << "\nseconda riga"
            << "nota seconda riga";
    }
}

// Text pasted where the edit's text already stands keeps a blank for each line break, and
// Ctrl+Z takes the paste back whole.
void TestRecordForms::pasteOverTextKeepsItsBlank() {
    QFETCH(QString, kind);
    QFETCH(QString, before);
    QFETCH(bool, over);
    QFETCH(QString, pasted);
    QFETCH(QString, stored);
    const RecordForm &record = formNamed(kind);
    open(record);
    const QString archive = folder->file(record.archiveFile);
    record.append(archive, {QStringLiteral("Rossi")});
    click("cmdPrimo");
    QLineEdit *note = c("txtNote");
    note->setFocus();
    note->selectAll();
    typeText(note, before);
    if (over)
        note->selectAll();
    pasteText(note, pasted);
    QCOMPARE(note->text(), stored);
    QTest::keyClick(note, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(note->text(), before);
    QTest::keyClick(note, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(note->text(), stored);
    click(record.saveButton);
    QCOMPARE(messages->shown.size(), 1);
    QCOMPARE(record.readFields(archive)[record.noteField], stored);
}

void TestRecordForms::copiedLineFindsTheRecord_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("pasted");
    QTest::newRow("members: name") << members.name << "txtDipendente"
                                   << "ROSSI MARIO\n";
    QTest::newRow("movements: date") << movements.name << "txtData"
                                     << "02/03/2026\r\n";
    QTest::newRow("movements: reason") << movements.name << "txtCausale"
                                       << "\nROSSI MARIO\n";
}

// A name or a date copied from a line of text, pasted into a search filter, finds the record
// that holds it.
void TestRecordForms::copiedLineFindsTheRecord() {
    QFETCH(QString, kind);
    QFETCH(QString, filter);
    QFETCH(QString, pasted);
    const RecordForm &record = formNamed(kind);
    open(record);
    record.append(folder->file(record.archiveFile),
                  {QStringLiteral("ROSSI MARIO"), QStringLiteral("VERDI ANNA")});
    std::unique_ptr<QDialog> search(record.search());
    search->show();
    auto *edit = child<QLineEdit>(search.get(), filter);
    edit->setFocus();
    pasteText(edit, pasted);
    QTest::mouseClick(child<QPushButton>(search.get(), QStringLiteral("btnCerca")), Qt::LeftButton);
    QCOMPARE(messages->shown.size(), 0);
    auto *list = child<ListLinesView>(search.get(), QStringLiteral("lstRecords"));
    QCOMPARE(list->rowCount(), filter == QStringLiteral("txtData") ? 2 : 1);
}

void TestRecordForms::arrowsOnEmptyArchive_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("members") << members.name;
    QTest::newRow("movements") << movements.name;
}

void TestRecordForms::arrowsOnEmptyArchive() {
    QFETCH(QString, kind);
    const RecordForm &record = formNamed(kind);
    open(record);
    const QString archive = folder->file(record.archiveFile);
    QVERIFY(!QFile::exists(archive));
    c(record.nameField)->setText(QStringLiteral("non salvata"));
    for (const char *arrow : {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"}) {
        click(arrow);
        QCOMPARE(messages->shown.size(), 1);
        QCOMPARE(messages->shown[0].kind, Messages::Kind::Information);
        QCOMPARE(messages->shown[0].text,
                 QStringLiteral("L'archivio non contiene nessuna scheda."));
        QCOMPARE(posizione(), QString());
        messages->shown.clear();
    }
    QCOMPARE(c(record.nameField)->text(), QStringLiteral("non salvata"));
    // The first arrow created the archive, empty.
    QVERIFY(QFile::exists(archive));
    QCOMPARE(QFileInfo(archive).size(), 0);
}

void TestRecordForms::archiveFailureKeepsTheForm_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("actions");
    QTest::newRow("members") << members.name << QStringList{"cmdUltimo", "cmdIndietro", "btnSalva"};
    QTest::newRow("movements") << movements.name
                               << QStringList{"cmdUltimo", "cmdAvanti", "cmdPrimo", "cmdSalva"};
}

void TestRecordForms::archiveFailureKeepsTheForm() {
    QFETCH(QString, kind);
    QFETCH(QStringList, actions);
    const RecordForm &record = formNamed(kind);
    open(record);
    const QString archive = folder->file(record.archiveFile);
    record.append(archive, {QStringLiteral("Uno"), QStringLiteral("Due")});
    click("cmdPrimo");
    // A folder in the archive's place: no user, root included, can open it as a file.
    QFile::remove(archive);
    QVERIFY(QDir().mkdir(archive));
    c("txtNote")->setText(QStringLiteral("non salvata"));
    for (const QString &action : actions) {
        click(qPrintable(action));
        QCOMPARE(messages->shown.size(), 1);
        QCOMPARE(messages->shown[0].text, accessFailure);
        QCOMPARE(messages->shown[0].kind, Messages::Kind::Error);
        messages->shown.clear();
        QCOMPARE(posizione(), QStringLiteral("1"));
        QCOMPARE(c(record.nameField)->text(), QStringLiteral("Uno"));
        QCOMPARE(c("txtNote")->text(), QStringLiteral("non salvata"));
    }
    // Nothing else was written beside the archive either (the member's photo).
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList());
}

void TestRecordForms::identifierChecks_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("edit");
    const struct {
        const char *row;
        const RecordForm &form;
        const char *button, *field, *typed, *dialog, *edit;
    } rows[] = {
        {"members: empty fiscal code", members, "btnCodFisc", "txtCodFisc", "  ", "TfrmCodFisc",
         "txtCodFisc"},
        {"members: fiscal code", members, "btnCodFisc", "txtCodFisc", " RSSMRA85T10A562S ",
         "TfrmCodFisc", "txtCodFisc"},
        {"members: eleven digits in the fiscal code", members, "btnCodFisc", "txtCodFisc",
         "06363391001", "TfrmPartitaIva", "txtPartitaIva"},
        {"members: VAT number", members, "btnPartitaIva", "txtPartitaIva", "00159560366",
         "TfrmPartitaIva", "txtPartitaIva"},
        {"members: IBAN", members, "btnIban", "txtIban", "IT60X0542811101000000123456 ", "TfrmIban",
         "txtIban"},
        {"movements: empty fiscal code", movements, "chkCodFisc", "txtCodFisc", "  ", "TfrmCodFisc",
         "txtCodFisc"},
        {"movements: fiscal code", movements, "chkCodFisc", "txtCodFisc", " RSSMRA85T10A562S ",
         "TfrmCodFisc", "txtCodFisc"},
        {"movements: digits in the fiscal code", movements, "chkCodFisc", "txtCodFisc",
         "06363391001", "TfrmPartitaIva", "txtPartitaIva"},
        {"movements: VAT number", movements, "chkIva", "txtPartitaIva", " 00159560366",
         "TfrmPartitaIva", "txtPartitaIva"},
    };
    for (const auto &row : rows)
        QTest::newRow(row.row) << row.form.name << row.button << row.field << row.typed
                               << row.dialog << row.edit;
}

void TestRecordForms::identifierChecks() {
    QFETCH(QString, kind);
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, dialog);
    QFETCH(QString, edit);
    open(formNamed(kind));
    c(qPrintable(field))->setText(typed);
    QString received;
    QWidget *owner = nullptr;
    DialogSpy checks([&](QDialog *check) {
        owner = check->parentWidget();
        received = child<QLineEdit>(check, edit)->text();
    });
    click(qPrintable(button));
    QCOMPARE(checks.classes, QStringList({dialog}));
    QCOMPARE(owner, form);
    QCOMPARE(received, typed.trimmed());
    // The check changes nothing in the form.
    QCOMPARE(c(qPrintable(field))->text(), typed);
    QVERIFY(messages->shown.isEmpty());
}

void TestRecordForms::keypadDecimalKeyInTheAmount_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("amountField");
    QTest::addColumn<QString>("saved");
    QTest::newRow("members: fee") << members.name << "txtStipendio"
                                  << "25,50";
    QTest::newRow("movements: amount") << movements.name << "txtImporto"
                                       << "+12,50";
}

// The keypad's decimal key sends "." (some layouts ","): in an amount it is the comma.
void TestRecordForms::keypadDecimalKeyInTheAmount() {
    QFETCH(QString, kind);
    QFETCH(QString, amountField);
    QFETCH(QString, saved);
    const RecordForm &record = formNamed(kind);
    open(record);
    const bool isMember = record.name == members.name;
    c(record.nameField)->setText(QStringLiteral("Quota sociale"));
    c("txtDataSca")->setText(QStringLiteral("31/12/2026"));
    if (!isMember) {
        c("txtPagatore")->setText(QStringLiteral("Rossi"));
        c("txtBeneficiario")->setText(QStringLiteral("Circolo"));
    }
    QLineEdit *amount = c(qPrintable(amountField));
    amount->setFocus();
    amount->selectAll();
    const QString whole = isMember ? QStringLiteral("25") : QStringLiteral("12");
    QTest::keyClicks(amount, whole, Qt::KeypadModifier);
    QTest::sendKeyEvent(QTest::Click, amount, Qt::Key_Period, QStringLiteral("."),
                        Qt::KeypadModifier);
    QTest::keyClick(amount, Qt::Key_5, Qt::KeypadModifier);
    // A point from the main keyboard is still no key of an amount.
    QTest::keyClick(amount, Qt::Key_Period);
    QCOMPARE(amount->text(), whole + QStringLiteral(",5"));
    QTest::keyClick(amount, Qt::Key_Return);
    click(isMember ? "btnSalva" : "cmdSalva");
    QCOMPARE(messages->shown.size(), 1);
    QCOMPARE(messages->shown[0].kind, Messages::Kind::Information);
    const QString archive = folder->file(record.archiveFile);
    const QString stored =
        isMember ? MemberArchive::read(1).Quota : JournalArchive::read(archive, 1).Totale;
    QCOMPARE(stored, saved);
}

TARVELLO_TEST_MAIN(TestRecordForms)
#include "tst_recordforms.moc"
