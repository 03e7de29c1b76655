// The program's open dialog: the all-files filter lists files without an extension too.
#include "support/TestSupport.h"

#include "common/forms/FilePicker.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QTimer>

namespace {
// Runs the action on the file dialog as soon as it is open.
void whenOpen(std::function<void(QFileDialog *)> action) {
    // The timer is started before the picker is called, so its timeouts run in the event loop that
    // turns while the dialog is open; it polls every 20 ms and deletes itself once the dialog is
    // found.
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, action] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *dialog = qobject_cast<QFileDialog *>(window); dialog && dialog->isVisible()) {
                // Stopping before the action matters because the action may wait with
                // QTest::qWait, which runs the event loop; a running timer would find the same
                // dialog again and repeat the action.
                poll->stop();
                poll->deleteLater();
                action(dialog);
                return;
            }
        }
    });
    poll->start(20);
}

// Types the name as the user would and confirms.
void accept(QFileDialog *dialog, const QString &name) {
    // If no edit of that name exists, nothing is typed and the dialog accepts whatever it already
    // holds.
    if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        edit->setText(name);
    // Calling the accept slot by name closes the dialog as the OK button would, which lets the
    // picker call return.
    QMetaObject::invokeMethod(dialog, "accept");
}
} // namespace

class TestFilePicker : public QObject {
    Q_OBJECT

private slots:
    void patternsOfAnEntry_data();
    void patternsOfAnEntry();
    void allFilesFilterListsEveryFile();
    void saveTakesTheFilterExtension();
};

void TestFilePicker::patternsOfAnEntry_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("patterns");
    // The semicolon row expects "*.jpg; *.jpeg" to be split at the semicolon with the blanks
    // dropped, and the "*.*" and bare "Tutti" rows both expect "*", the pattern that also matches
    // names without a dot.
    QTest::newRow("semicolons") << "Immagine JPEG (*.jpg; *.jpeg)"
                                << QStringList({QStringLiteral("*.jpg"), QStringLiteral("*.jpeg")});
    QTest::newRow("one pattern") << "Immagine Bitmap (*.bmp)"
                                 << QStringList({QStringLiteral("*.bmp")});
    QTest::newRow("all files") << "Tutti i file (*.*)" << QStringList({QStringLiteral("*")});
    QTest::newRow("no parentheses") << "Tutti" << QStringList({QStringLiteral("*")});
}

void TestFilePicker::patternsOfAnEntry() {
    QFETCH(QString, entry);
    QFETCH(QStringList, patterns);
    QCOMPARE(FilePicker::patternsOf(entry), patterns);
}

void TestFilePicker::allFilesFilterListsEveryFile() {
    QTemporaryDir folder;
    // Both files are created empty; "ricevuta" has no extension, so it is listed only if "*.*" is
    // not taken literally.
    for (const char *name : {"lettera.txt", "ricevuta"}) {
        QFile file(folder.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QStringList listed;
    QString filterShown;
    whenOpen([&](QFileDialog *dialog) {
        filterShown = dialog->selectedNameFilter();
        dialog->setDirectory(folder.path());
        auto *view = dialog->findChild<QListView *>(QStringLiteral("listView"));
        if (view) {
            // The list may fill only after setDirectory returns, so this waits up to 100 times 20
            // ms, 2 s, for both rows.
            for (int wait = 0; wait < 100 && view->model()->rowCount(view->rootIndex()) < 2; ++wait)
                QTest::qWait(20);
            for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
                listed << view->model()->index(row, 0, view->rootIndex()).data().toString();
        }
        accept(dialog, QStringLiteral("ricevuta"));
    });
    const QString chosen =
        FilePicker::openFile(nullptr, QStringLiteral("Selezionare il file da allegare:"),
                             QStringLiteral("Tutti i file (*.*)"));
    QCOMPARE(filterShown, QStringLiteral("Tutti i file (*.*)"));
    listed.sort();
    QCOMPARE(listed, QStringList({QStringLiteral("lettera.txt"), QStringLiteral("ricevuta")}));
    QCOMPARE(chosen, folder.filePath(QStringLiteral("ricevuta")));
}

void TestFilePicker::saveTakesTheFilterExtension() {
    QTemporaryDir folder;
    QString suggested;
    whenOpen([&](QFileDialog *dialog) {
        // The name is read before anything is typed, so it is the one the picker put in from its
        // last argument.
        suggested = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
        dialog->setDirectory(folder.path());
        accept(dialog, QStringLiteral("ritratto"));
    });
    const QString chosen =
        FilePicker::saveFile(nullptr, QStringLiteral("Salva"), QStringLiteral("File Jpeg (*.jpg)"),
                             QStringLiteral("Foto.jpg"));
    QCOMPARE(suggested, QStringLiteral("Foto.jpg"));
    // The typed name "ritratto" has no extension, so the selected filter's "*.jpg" supplies one
    // and the result is "ritratto.jpg" in the folder.
    QCOMPARE(chosen, folder.filePath(QStringLiteral("ritratto.jpg")));
}

TARVELLO_TEST_MAIN(TestFilePicker)
#include "tst_filepicker.moc"
