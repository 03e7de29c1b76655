#pragma once

#include "members/forms/MemberDueWindow.h"

#include <memory>

namespace Ui {
class TfrmScadute;
}

// The members whose membership is scaduti, in order of name.
class TfrmScadute : public MemberDueWindow {
    Q_OBJECT
public:
    explicit TfrmScadute(QWidget *owner);
    ~TfrmScadute() override;

    static inline const QString PrintTitle =
        QStringLiteral("Riepilogo Redo con abbonamenti scaduti");

private:
    std::unique_ptr<Ui::TfrmScadute> ui;
};
