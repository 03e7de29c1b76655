#include "common/forms/FilePicker.h"

#include <QFileDialog>
#include <QFileSystemModel>

namespace {
FilePicker::Answer &answer() {
    static FilePicker::Answer a;
    return a;
}
} // namespace

namespace FilePicker {

QString openFile(QWidget *parent, const QString &title, const QString &filter) {
    if (answer())
        return answer()(title, filter);
    QFileDialog dialog(parent, title, QString(), filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // "*.*" stands for every file: Qt would only list names that hold a dot.
    if (filter.contains(QLatin1String("(*.*)")))
        if (auto *model = dialog.findChild<QFileSystemModel *>())
            model->setNameFilters({QStringLiteral("*")});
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
