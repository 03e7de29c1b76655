#pragma once

#include "members/forms/MemberDueWindow.h"

#include <memory>

namespace Ui {
class TfrmSospesi;
}

// The members whose membership is in scadenza o scaduti, in order of name.
class TfrmSospesi : public MemberDueWindow {
    Q_OBJECT
public:
    explicit TfrmSospesi(QWidget *owner);
    ~TfrmSospesi() override;

    static inline const QString PrintTitle =
        QStringLiteral("Riepilogo Redo con abbonamenti in scadenza o scaduti");

private:
    std::unique_ptr<Ui::TfrmSospesi> ui;
};
