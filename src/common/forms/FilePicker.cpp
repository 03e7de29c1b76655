/*
 * Opens the program's file dialogs, or returns a test's substitute answer in their place. When
 * setAnswer has installed an answer, openFile and saveFile return its result without showing
 * anything, until resetAnswer empties it. Otherwise each builds a Qt-drawn QFileDialog whose file
 * list follows patternsOf's reading of the chosen filter entry. Each returns the first selected
 * path, or an empty text on cancel. saveFile also takes a default suffix from the first pattern of
 * the selected entry.
 */
#include "common/forms/FilePicker.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QRegularExpression>

namespace {
// One answer shared by both dialogs, made on first use; while it is an empty function, the real
// dialog is shown.
FilePicker::Answer &answer() {
    static FilePicker::Answer a;
    return a;
}
} // namespace

namespace FilePicker {

QStringList patternsOf(const QString &entry) {
    // The last parentheses are used, so a description that itself contains parentheses still
    // yields the patterns at the end. With no pair, or ')' before '(', every file is listed.
    const qsizetype open = entry.lastIndexOf(QLatin1Char('('));
    const qsizetype close = entry.lastIndexOf(QLatin1Char(')'));
    if (open < 0 || close < open)
        return {QStringLiteral("*")};
    QStringList patterns;
    // Example: "Immagine JPEG (*.jpg; *.jpeg)" gives "*.jpg; *.jpeg", which is split on runs of
    // blanks and semicolons into "*.jpg" and "*.jpeg"; "(*.*)" gives "*".
    for (QString pattern :
         entry.mid(open + 1, close - open - 1)
             .split(QRegularExpression(QStringLiteral("[\\s;]+")), Qt::SkipEmptyParts))
        patterns << (pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
    // Parentheses holding only blanks or semicolons also fall back to "*".
    return patterns.isEmpty() ? QStringList{QStringLiteral("*")} : patterns;
}

QString openFile(QWidget *parent, const QString &title, const QString &filter) {
    if (answer())
        return answer()(title, filter);
    QFileDialog dialog(parent, title, QString(), filter);
    // The Qt-drawn dialog is needed for the QFileSystemModel that listFor looks up; if none is
    // found, the list stays as Qt filters it.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The entries are shown as written; the files listed follow our own reading of them.
    const auto listFor = [&dialog](const QString &entry) {
        if (auto *model = dialog.findChild<QFileSystemModel *>())
            model->setNameFilters(FilePicker::patternsOf(entry));
    };
    // Applied once for the entry shown at the start, because filterSelected only reports later
    // choices.
    listFor(dialog.selectedNameFilter());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, listFor);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString saveFile(QWidget *parent, const QString &title, const QString &filter,
                 const QString &suggestedName) {
    if (answer())
        return answer()(title, filter);
    QFileDialog dialog(parent, title, QString(), filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(suggestedName);
    // A name typed without an extension takes the filter's, before the question about
    // replacing an existing file is asked.
    const QString first = patternsOf(dialog.selectedNameFilter()).constFirst();
    // Example: a first pattern of "*.csv" sets the suffix "csv"; "*" (which is also what "*.*"
    // becomes) sets none.
    if (first.startsWith(QLatin1String("*.")) && first != QLatin1String("*.*"))
        dialog.setDefaultSuffix(first.mid(2));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void setAnswer(Answer a) {
    answer() = std::move(a);
}
void resetAnswer() {
    answer() = nullptr;
}

} // namespace FilePicker
