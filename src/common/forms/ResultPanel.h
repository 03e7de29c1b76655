#pragma once

#include "common/CercaSuccessivo.h"
#include "common/ListLines.h"

#include <QWidget>

#include <memory>

namespace Ui {
class ResultPanel;
}
class ListLinesView;
class QLineEdit;

// The result panel of the list windows (the searches, the due and expired lists, the
// pending payments): a title banner, the find edit with "Trova", the list, "Chiudi", the
// count of the search windows and "Stampa". The window tells the panel its kind, which
// gives it its find key, and its print title; the panel tells the window when a row is
// double-clicked and when "Chiudi" is pressed.
class ResultPanel : public QWidget {
    Q_OBJECT
public:
    explicit ResultPanel(QWidget *parent = nullptr);
    ~ResultPanel() override;

    // banner names the picture across the top; showsCount is for the search windows only.
    void setup(ListKind kind, const QString &printTitle, const QString &banner, bool showsCount);

    // What the window does each time it is shown: a fresh find key and an empty edit.
    void resetFind();
    // The rows of a freshly built list, sorted and inserted in one step, widened, counted.
    void showLines(LineList lines);
    // What the window does when it closes.
    void clearLines();

    ListLinesView *list() const;
    QLineEdit *findEdit() const;

    void btnTrovaClick();
    void btnStampaClick();

signals:
    // A double-click in the list; the window loads the selected row's record.
    void lstRecordsDblClick();
    void btnChiudiClick();

private:
    std::unique_ptr<Ui::ResultPanel> ui;
    ListKind kind = ListKind::TrovaAnagrafica;
    QString printTitle;
    bool showsCount = false;
};
