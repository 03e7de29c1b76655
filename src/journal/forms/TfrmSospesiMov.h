#pragma once

#include "common/forms/DueListWindow.h"

#include <memory>

namespace Ui {
class TfrmSospesiMov;
}

// The payments of the open year archive that are not settled and fall due within their
// warning days or have fallen due, in order of reason. A double-click loads the chosen
// movement into the movement form and closes the window.
class TfrmSospesiMov : public DueListWindow {
    Q_OBJECT
public:
    explicit TfrmSospesiMov(QWidget *owner);
    ~TfrmSospesiMov() override;

    static inline const QString PrintTitle =
        QStringLiteral("Riepilogo pagamenti in scadenza o scaduti e non saldati");

protected:
    ListSelection selectLines() override;
    void loadRecord(int number) override;

private:
    void FormCreate();

    std::unique_ptr<Ui::TfrmSospesiMov> ui;
};
