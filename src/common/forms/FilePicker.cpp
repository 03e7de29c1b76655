#include "common/forms/FilePicker.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QRegularExpression>

namespace {
FilePicker::Answer &answer() {
    static FilePicker::Answer a;
    return a;
}
} // namespace

namespace FilePicker {

QStringList patternsOf(const QString &entry) {
    const qsizetype open = entry.lastIndexOf(QLatin1Char('('));
    const qsizetype close = entry.lastIndexOf(QLatin1Char(')'));
    if (open < 0 || close < open)
        return {QStringLiteral("*")};
    QStringList patterns;
    for (QString pattern :
         entry.mid(open + 1, close - open - 1)
             .split(QRegularExpression(QStringLiteral("[\\s;]+")), Qt::SkipEmptyParts))
        patterns << (pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
    return patterns.isEmpty() ? QStringList{QStringLiteral("*")} : patterns;
}

QString openFile(QWidget *parent, const QString &title, const QString &filter) {
    if (answer())
        return answer()(title, filter);
    QFileDialog dialog(parent, title, QString(), filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The entries are shown as written; the files listed follow our own reading of them.
    const auto listFor = [&dialog](const QString &entry) {
        if (auto *model = dialog.findChild<QFileSystemModel *>())
            model->setNameFilters(FilePicker::patternsOf(entry));
    };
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
    return QFileDialog::getSaveFileName(parent, title, suggestedName, filter);
}

void setAnswer(Answer a) {
    answer() = std::move(a);
}
void resetAnswer() {
    answer() = nullptr;
}

} // namespace FilePicker
