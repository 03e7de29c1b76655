// The attachments dialog: three paths with their descriptions, taken from a record window's
// hidden labels and written back into them.
#include "support/TestSupport.h"

#include "common/forms/ClickableLabel.h"
#include "common/forms/DialogRunner.h"
#include "common/forms/FilePicker.h"
#include "dialogs/forms/DialogTargets.h"
#include "dialogs/forms/TfrmAllegaCartella.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <stdexcept>

namespace {
// The six labels of one record window, in the order lblFile01, lblDesc01, lblFile02, ...
struct RecordLabels {
    // Filled in initTestCase with labels owned by the window, interleaved as path, description,
    // path, description, path, description, so index 2*slot-2 is a slot's path and 2*slot-1 its
    // description.
    std::array<QLabel *, 6> labels{};

    // Splits the interleaved labels into the three paths (even indices 0, 2, 4) and the three
    // descriptions (odd indices 1, 3, 5), the shape loadFrom and the registered targets take.
    DialogTargets::Attachments attachments() const {
        return {{labels[0], labels[2], labels[4]}, {labels[1], labels[3], labels[5]}};
    }
    // Reads the labels back in the same interleaved order, so a snapshot can be compared whole
    // before and after a dialog runs.
    QStringList texts() const {
        QStringList list;
        for (const QLabel *label : labels)
            list << label->text();
        return list;
    }
    // QStringList::value gives an empty string past the end, so a shorter list blanks the
    // remaining labels instead of failing; the labels must already exist, hence initTestCase runs
    // first.
    void setTexts(const QStringList &texts) {
        for (int i = 0; i < 6; ++i)
            labels[i]->setText(texts.value(i));
    }
};

// Builds a control name from a slot number, e.g. prefix "txtFile" and slot 2 give "txtFile02"; the
// leading zero is fixed, so it only fits slots 1 to 9.
QString slotName(const char *prefix, int slot) {
    return QString::fromLatin1(prefix) + QStringLiteral("0%1").arg(slot);
}
} // namespace

class TestAttachments : public QObject {
    Q_OBJECT

private slots:
    // initTestCase runs once to create the labels and register both targets; init resets the label
    // texts before each test; cleanup drops any FilePicker answer a test installed.
    void initTestCase();
    void init();
    void cleanup();

    void openButtonsFollowPaths_data();
    void openButtonsFollowPaths();
    void clearingPathKeepsDescription();
    void applyWritesTrimmedTexts_data();
    void applyWritesTrimmedTexts();
    void unknownTagAppliesNothing_data();
    void unknownTagAppliesNothing();
    void annullaAfterEditingKeepsLabels();
    void browsing();
    void openHandsPathAsOneArgument();
    void windowShape();

private:
    // Stand-ins for the member window and the movement window.
    QWidget owner;
    RecordLabels member;
    RecordLabels movement;
    // Kept as members so both tag registrations last as long as the test object; their lambdas
    // capture this and read the labels at the moment the dialog applies.
    TargetRegistration memberTarget;
    TargetRegistration movementTarget;

    // The caller's steps: fresh dialog, tag, its labels copied in; shown.
    std::unique_ptr<TfrmAllegaCartella> open(const QString &tag, const RecordLabels &from);
};

// Each label is parented to owner, so Qt deletes them with it; both records get six labels before
// either tag is registered.
void TestAttachments::initTestCase() {
    for (RecordLabels *record : {&member, &movement})
        for (QLabel *&label : record->labels)
            label = new QLabel(&owner);
    // "anagrafica" routes applied texts to the member labels and "movimenti" to the movement
    // labels.
    memberTarget = DialogTargets::setAttachmentTarget(QStringLiteral("anagrafica"),
                                                      [this] { return member.attachments(); });
    movementTarget = DialogTargets::setAttachmentTarget(QStringLiteral("movimenti"),
                                                        [this] { return movement.attachments(); });
}

// Member has a path and description only in slot 1; movement has a path in slot 2 and a
// description without a path in slot 3, which gives the tests a slot with no path to check.
void TestAttachments::init() {
    member.setTexts({"/soci/tessera.pdf", "Tessera", "", "", "", ""});
    movement.setTexts({"", "", "/cassa/ricevuta 12.jpg", "Ricevuta", "", "Senza file"});
}

void TestAttachments::cleanup() {
    FilePicker::resetAnswer();
}

std::unique_ptr<TfrmAllegaCartella> TestAttachments::open(const QString &tag,
                                                          const RecordLabels &from) {
    // Owned by the unique_ptr, and parented to owner as well, so it is gone at the end of each
    // test.
    auto dialog = std::make_unique<TfrmAllegaCartella>(&owner);
    // The tag is set before loadFrom and before show, the same order as the runner's caller uses
    // in annullaAfterEditingKeepsLabels.
    DialogTargets::setCallerTag(dialog.get(), tag);
    dialog->loadFrom(from.attachments());
    dialog->show();
    // qFatal ends the whole run, because every later check needs a visible dialog.
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        qFatal("The attachments dialog was not shown");
    return dialog;
}

void TestAttachments::openButtonsFollowPaths_data() {
    // Each row gives the six movement label texts and whether Apri is enabled in slots 1, 2 and 3.
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QList<bool>>("openEnabled");
    QTest::newRow("no attachments")
        << QStringList{"", "", "", "", "", ""} << QList<bool>{false, false, false};
    QTest::newRow("a path in slot 2 only")
        << QStringList{"", "Senza file", "/a/b.pdf", "", "", ""} << QList<bool>{false, true, false};
    // Paths made only of spaces or a tab count as empty: "   " and "\t" leave Apri disabled, while
    // "/c.txt" in slot 3 enables it.
    QTest::newRow("a path of blanks")
        << QStringList{"   ", "", "\t", "", "/c.txt", ""} << QList<bool>{false, false, true};
    QTest::newRow("three paths") << QStringList{"/1", "uno", "/2", "due", "/3", "tre"}
                                 << QList<bool>{true, true, true};
}

void TestAttachments::openButtonsFollowPaths() {
    QFETCH(QStringList, labels);
    QFETCH(QList<bool>, openEnabled);
    movement.setTexts(labels);

    auto dialog = open(QStringLiteral("movimenti"), movement);
    for (int slot = 1; slot <= 3; ++slot) {
        // The path edit shows the label trimmed, e.g. "   " becomes empty, while the description
        // edit gets the label text unchanged; Sfoglia stays enabled whatever the path.
        QCOMPARE(child<QLineEdit>(dialog.get(), slotName("txtFile", slot))->text(),
                 labels[2 * slot - 2].trimmed());
        QCOMPARE(child<QLineEdit>(dialog.get(), slotName("txtDesc", slot))->text(),
                 labels[2 * slot - 1]);
        QCOMPARE(child<QPushButton>(dialog.get(), slotName("btnApri", slot))->isEnabled(),
                 openEnabled[slot - 1]);
        QVERIFY(child<QPushButton>(dialog.get(), slotName("btnSfoglia", slot))->isEnabled());
    }
}

// Clearing slot 2 empties only its path: the description, slot 1's Apri and the other slots stay,
// and Applica writes the empty path into label index 2.
void TestAttachments::clearingPathKeepsDescription() {
    member.setTexts({"/soci/tessera.pdf", "Tessera", "/soci/foto.png", "Foto", "/x", "Altro"});
    auto dialog = open(QStringLiteral("anagrafica"), member);
    auto *path = child<QLineEdit>(dialog.get(), "txtFile02");
    auto *openButton = child<QPushButton>(dialog.get(), "btnApri02");
    QVERIFY(openButton->isEnabled());

    QTest::mouseClick(child<ClickableLabel>(dialog.get(), "imgCancella02"), Qt::LeftButton);
    QCOMPARE(path->text(), QString());
    QVERIFY(!openButton->isEnabled());
    QCOMPARE(child<QLineEdit>(dialog.get(), "txtDesc02")->text(), QStringLiteral("Foto"));
    QVERIFY(child<QPushButton>(dialog.get(), "btnApri01")->isEnabled());

    QTest::mouseClick(child<QPushButton>(dialog.get(), "btnApplica"), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(member.texts(),
             QStringList({"/soci/tessera.pdf", "Tessera", "", "Foto", "/x", "Altro"}));
}

void TestAttachments::applyWritesTrimmedTexts_data() {
    QTest::addColumn<QString>("tag");
    // Each row gives the tag handed to the dialog and whether the member or the movement record
    // should receive the texts.
    QTest::addColumn<bool>("toMember");
    QTest::newRow("anagrafica") << "anagrafica" << true;
    // Unlike the calendar, this dialog trims its tag.
    QTest::newRow("anagrafica between blanks") << " anagrafica  " << true;
    QTest::newRow("movimenti with a tab") << "\tmovimenti" << false;
}

void TestAttachments::applyWritesTrimmedTexts() {
    QFETCH(QString, tag);
    QFETCH(bool, toMember);
    RecordLabels &target = toMember ? member : movement;
    RecordLabels &other = toMember ? movement : member;
    // A snapshot of the record that must not change, checked at the end to show the tag picks a
    // single target.
    const QStringList otherBefore = other.texts();
    target.setTexts({"", "", "", "", "", ""});

    auto dialog = open(tag, target);
    FilePicker::setAnswer([](const QString &, const QString &) {
        return QStringLiteral("  /home/u/Scansione carta.pdf \t");
    });
    // Sfoglia in slot 1 asks FilePicker, which here returns a path with blanks on both sides.
    QTest::mouseClick(child<QPushButton>(dialog.get(), "btnSfoglia01"), Qt::LeftButton);
    // The chosen path goes into the edit as the file dialog gave it.
    QCOMPARE(child<QLineEdit>(dialog.get(), "txtFile01")->text(),
             QStringLiteral("  /home/u/Scansione carta.pdf \t"));
    typeText(child<QLineEdit>(dialog.get(), "txtDesc01"), QStringLiteral("  Carta d'identità  "));
    // No length limit on a description: a long one reaches the label whole.
    const QString longDescription(40000, QLatin1Char('d'));
    child<QLineEdit>(dialog.get(), "txtDesc03")->setText(longDescription);
    // Only codes up to 32 are trimmed: a no-break space stays.
    child<QLineEdit>(dialog.get(), "txtDesc02")->setText(QStringLiteral("\u00A0nota "));

    QTest::mouseClick(child<QPushButton>(dialog.get(), "btnApplica"), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    // Applied texts are trimmed: the padded path and description lose their blanks, slot 2 keeps
    // its leading no-break space but loses its trailing space, the unset slot 2 path and slot 3
    // path stay empty, and the 40000-character description arrives intact.
    QCOMPARE(target.texts(), QStringList({"/home/u/Scansione carta.pdf", "Carta d'identità", "",
                                          "\u00A0nota", "", longDescription}));
    QCOMPARE(other.texts(), otherBefore);
}

void TestAttachments::unknownTagAppliesNothing_data() {
    // Tags that must match no target: a different case, the calendar's tag, a trailing no-break
    // space that trimming keeps, and blanks that trim to nothing.
    QTest::addColumn<QString>("tag");
    QTest::newRow("other case") << "Anagrafica";
    QTest::newRow("calendar's tag") << "datasca";
    QTest::newRow("no-break space after") << "movimenti\u00A0";
    QTest::newRow("blanks only") << "   ";
}

void TestAttachments::unknownTagAppliesNothing() {
    QFETCH(QString, tag);
    const QStringList memberBefore = member.texts();
    const QStringList movementBefore = movement.texts();

    // Even after a description edit and a clear, Applica with such a tag leaves the dialog open
    // and writes to neither record; Annulla then closes it, still writing nothing.
    auto dialog = open(tag, member);
    child<QLineEdit>(dialog.get(), "txtDesc01")->setText(QStringLiteral("Cambiata"));
    QTest::mouseClick(child<ClickableLabel>(dialog.get(), "imgCancella01"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(dialog.get(), "btnApplica"), Qt::LeftButton);
    QVERIFY(dialog->isVisible());
    QCOMPARE(member.texts(), memberBefore);
    QCOMPARE(movement.texts(), movementBefore);

    QTest::mouseClick(child<QPushButton>(dialog.get(), "btnAnnulla"), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(member.texts(), memberBefore);
}

// Every slot is browsed, described and partly cleared, then Annulla is pressed, and the movement
// labels must match their state from before the run.
void TestAttachments::annullaAfterEditingKeepsLabels() {
    const QStringList before = movement.texts();
    FilePicker::setAnswer(
        [](const QString &, const QString &) { return QStringLiteral("/nuovo"); });
    // Through the dialog runner, as the movement window opens it.
    DialogSpy spy([](QDialog *dialog) {
        dialog->show();
        for (int slot = 1; slot <= 3; ++slot) {
            QTest::mouseClick(child<QPushButton>(dialog, slotName("btnSfoglia", slot)),
                              Qt::LeftButton);
            typeText(child<QLineEdit>(dialog, slotName("txtDesc", slot)), QStringLiteral(" x"));
        }
        QTest::mouseClick(child<ClickableLabel>(dialog, "imgCancella02"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(dialog, "btnAnnulla"), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
    });
    // The runner's set-up callback sets the tag before loading the labels, as open() does.
    DialogRunner::run<TfrmAllegaCartella>(&owner, [this](TfrmAllegaCartella &dialog) {
        DialogTargets::setCallerTag(&dialog, QStringLiteral("movimenti"));
        dialog.loadFrom(movement.attachments());
    });
    QCOMPARE(spy.classes, QStringList{"TfrmAllegaCartella"});
    QCOMPARE(movement.texts(), before);
}

void TestAttachments::browsing() {
    auto dialog = open(QStringLiteral("anagrafica"), member);
    auto *path = child<QLineEdit>(dialog.get(), "txtFile01");
    auto *description = child<QLineEdit>(dialog.get(), "txtDesc01");
    auto *browse = child<QPushButton>(dialog.get(), "btnSfoglia01");
    auto *openButton = child<QPushButton>(dialog.get(), "btnApri01");

    // Cancelled: nothing changes.
    QStringList asked;
    // The answer records the title and filter it is asked with and returns an empty string, which
    // counts as cancelling the file dialog.
    FilePicker::setAnswer([&asked](const QString &title, const QString &filter) {
        asked << title << filter;
        return QString();
    });
    QTest::mouseClick(browse, Qt::LeftButton);
    QCOMPARE(asked, QStringList({"Selezionare il file da allegare:", "Tutti i file (*.*)"}));
    QCOMPARE(path->text(), QStringLiteral("/soci/tessera.pdf"));
    QVERIFY(openButton->isEnabled());

    // Chosen in an empty slot: its "Apri" becomes usable.
    FilePicker::setAnswer([](const QString &, const QString &) { return QStringLiteral("/b"); });
    // A chosen path fills an empty slot and enables its Apri but leaves its description empty.
    QTest::mouseClick(child<QPushButton>(dialog.get(), "btnSfoglia03"), Qt::LeftButton);
    QCOMPARE(child<QLineEdit>(dialog.get(), "txtFile03")->text(), QStringLiteral("/b"));
    QVERIFY(child<QPushButton>(dialog.get(), "btnApri03")->isEnabled());
    QCOMPARE(child<QLineEdit>(dialog.get(), "txtDesc03")->text(), QString());

    // A file dialog that fails empties the path and leaves the description.
    FilePicker::setAnswer(
        [](const QString &, const QString &) -> QString { throw std::runtime_error("no dialog"); });
    // A thrown exception from the file dialog is absorbed: the path is emptied and Apri disabled,
    // yet the description stays "Tessera".
    QTest::mouseClick(browse, Qt::LeftButton);
    QCOMPARE(path->text(), QString());
    QVERIFY(!openButton->isEnabled());
    QCOMPARE(description->text(), QStringLiteral("Tessera"));
}

void TestAttachments::openHandsPathAsOneArgument() {
    // The spy records each open request as a list of arguments, and calls(n) yields the first n of
    // them.
    OpenerSpy opener;
    QTemporaryDir scratch;
    const QString marker = scratch.filePath(QStringLiteral("ran"));
    // The path holds quotes, a semicolon and $(...), each of which, if a shell read the path,
    // would run touch and create the marker file; the check at the end shows that never happened.
    const QString path = scratch.path() + QStringLiteral("/Le mie \"carte\"; touch ") + marker +
                         QStringLiteral("/ricevuta $(touch ") + marker + QStringLiteral(").pdf");
    member.setTexts({"", "", "", "", "  " + path + " ", "Documento"});
    auto dialog = open(QStringLiteral("anagrafica"), member);
    QList<QStringList> expected;
    // Each call is awaited before the next, so that the calls arrive in order.
    const auto openSlot = [&](int slot, const QString &shown, const QString &handed) {
        // A null shown string leaves the text loaded from the labels, here the padded path in slot
        // 3.
        if (!shown.isNull())
            child<QLineEdit>(dialog.get(), slotName("txtFile", slot))->setText(shown);
        QTest::mouseClick(child<QPushButton>(dialog.get(), slotName("btnApri", slot)),
                          Qt::LeftButton);
        // Each open must hand over exactly one argument, the trimmed path, e.g. " /tmp/fine\" "
        // becomes "/tmp/fine\"".
        expected << QStringList{handed};
        QCOMPARE(opener.calls(int(expected.size())), expected);
    };
    openSlot(3, QString(), path);
    // A path that ends with a quote, or starts and ends with one, keeps its quotes.
    openSlot(1, QStringLiteral(" /tmp/fine\" "), QStringLiteral("/tmp/fine\""));
    openSlot(2, QStringLiteral("\"/tmp/tra virgolette\""),
             QStringLiteral("\"/tmp/tra virgolette\""));

    QVERIFY(!QFile::exists(marker));
    QVERIFY(dialog->isVisible());
}

void TestAttachments::windowShape() {
    auto dialog = open(QStringLiteral("anagrafica"), member);
    QCOMPARE(dialog->windowTitle(), QStringLiteral(" Allega file"));
    // Equal minimum and maximum sizes fix the window at 634 by 534.
    QCOMPARE(dialog->minimumSize(), QSize(634, 534));
    QCOMPARE(dialog->maximumSize(), QSize(634, 534));
    QVERIFY(!(dialog->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(child<QLabel>(dialog.get(), "lblRigo01")->text(),
             QStringLiteral("Selezionare i file da allegare alla scheda corrente servendosi del "
                            "pulsante Sfoglia."));
    QCOMPARE(child<QLabel>(dialog.get(), "lblRigo02")->text(),
             QStringLiteral("Quindi fare clic su Applica e chiudi e poi sul pulsante Salva per "
                            "salvare le modifiche."));
    QCOMPARE(child<QLabel>(dialog.get(), "lblRigo03")->text(),
             QStringLiteral("Per aprire un file è sufficiente premere il pulsante Apri."));
    QVERIFY(!child<QLabel>(dialog.get(), "imgLogo")->pixmap().isNull());
    auto *memory = child<QLabel>(dialog.get(), "lblMemory");
    QVERIFY(!memory->isVisible());

    QStringList expectedOrder;
    for (int slot = 1; slot <= 3; ++slot) {
        const QString n = QString::number(slot);
        QCOMPARE(
            child<QLabel>(dialog.get(), QStringLiteral("lblCampo0%1").arg(2 * slot - 1))->text(),
            QStringLiteral("Percorso %1° file allegato:").arg(n));
        QCOMPARE(child<QLabel>(dialog.get(), QStringLiteral("lblCampo0%1").arg(2 * slot))->text(),
                 QStringLiteral("Descrizione %1° file allegato:").arg(n));
        auto *path = child<QLineEdit>(dialog.get(), slotName("txtFile", slot));
        QVERIFY(path->isReadOnly());
        QVERIFY(path->font().bold());
        QVERIFY(child<QLineEdit>(dialog.get(), slotName("txtDesc", slot))->font().bold());
        auto *clear = child<ClickableLabel>(dialog.get(), slotName("imgCancella", slot));
        QCOMPARE(clear->focusPolicy(), Qt::NoFocus);
        QCOMPARE(clear->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(!clear->pixmap().isNull());
        // The slot's controls lie on its box.
        auto *box = child<QWidget>(dialog.get(), slotName("shpFile", slot));
        // The box and each control are compared in global coordinates, so the containment holds
        // whichever widget parents the controls.
        const QRect boxArea(box->mapToGlobal(QPoint()), box->size());
        const QStringList controls{QStringLiteral("lblCampo0%1").arg(2 * slot - 1),
                                   QStringLiteral("lblCampo0%1").arg(2 * slot),
                                   slotName("txtFile", slot),
                                   slotName("imgCancella", slot),
                                   slotName("btnSfoglia", slot),
                                   slotName("btnApri", slot),
                                   slotName("txtDesc", slot)};
        for (const QString &name : controls) {
            auto *control = child<QWidget>(dialog.get(), name);
            QVERIFY2(boxArea.contains(QRect(control->mapToGlobal(QPoint()), control->size())),
                     qPrintable(name));
        }
        QCOMPARE(child<QPushButton>(dialog.get(), slotName("btnSfoglia", slot))->text(),
                 QStringLiteral("Sfoglia..."));
        QCOMPARE(child<QPushButton>(dialog.get(), slotName("btnApri", slot))->text(),
                 QStringLiteral("Apri"));
        // Every "Apri" usable, so that the tab order below passes through it.
        path->setText(QStringLiteral("/f"));
        expectedOrder << slotName("txtFile", slot) << slotName("btnSfoglia", slot)
                      << slotName("btnApri", slot) << slotName("txtDesc", slot);
    }
    expectedOrder << "btnApplica"
                  << "btnAnnulla";
    QCOMPARE(child<QPushButton>(dialog.get(), "btnApplica")->text(),
             QStringLiteral("Applica e chiudi"));
    QCOMPARE(child<QPushButton>(dialog.get(), "btnAnnulla")->text(), QStringLiteral("Annulla"));
    for (QPushButton *button : dialog->findChildren<QPushButton *>())
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);

    child<QLineEdit>(dialog.get(), "txtFile01")->setFocus();
    QStringList order;
    // The focus name is recorded before each Tab, once per expected entry: three slots of four
    // controls plus the two buttons, 14 in all.
    for (int i = 0; i < expectedOrder.size(); ++i) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(order, expectedOrder);

    // Neither Esc nor Return closes it or presses a button.
    const QStringList before = member.texts();
    // Esc and Return are both sent to the dialog; it must stay visible and the member labels must
    // stay untouched, so neither key cancels or applies.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    QVERIFY(dialog->isVisible());
    QCOMPARE(member.texts(), before);
}

// The test class is declared in this .cpp with Q_OBJECT, so its moc output is included after the
// main macro.
TARVELLO_TEST_MAIN(TestAttachments)
#include "tst_attachments.moc"
