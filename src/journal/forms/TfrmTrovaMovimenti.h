#pragma once

#include "common/forms/SearchWindow.h"
#include "journal/JournalSearch.h"

#include <memory>

namespace Ui {
class TfrmTrovaMovimenti;
}

// The journal search over the year archive that the movement form has open: ten filters,
// then the list of the movements that match them all. A double-click loads the chosen
// movement into the movement form, when the caller tag in lblMemory is "movimenti", and
// closes the window.
class TfrmTrovaMovimenti : public SearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaMovimenti(QWidget *owner);
    ~TfrmTrovaMovimenti() override;

    static inline const QString CallerTag = QStringLiteral("movimenti");
    static inline const QString PrintTitle = QStringLiteral("Riepilogo movimenti in archivio");

protected:
    LineList searchLines() override;
    void loadRecord(int number) override;

private:
    void FormCreate();

    std::unique_ptr<Ui::TfrmTrovaMovimenti> ui;
};
