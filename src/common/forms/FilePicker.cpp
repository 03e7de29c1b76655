#include "common/forms/FilePicker.h"

#include <QFileDialog>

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
    return QFileDialog::getOpenFileName(parent, title, QString(), filter);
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
