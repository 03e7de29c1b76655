#include "common/forms/DueListWindow.h"

#include "common/AccessFailure.h"
#include "common/forms/ListLinesView.h"
#include "common/forms/MessageBoxes.h"
#include "common/forms/ResultPanel.h"

#include <QLineEdit>

DueListWindow::DueListWindow(QWidget *owner) : ListWindow(owner) {}

void DueListWindow::FormShow() {
    resultPanel()->resetFind();
    // A record that cannot be read is left out and the list goes on; an archive that
    // cannot be read keeps the rows read before, unwidened, without a message. An archive
    // that another copy holds is said, as an empty list would read as nobody being due.
    ListSelection found = selectLines();
    if (!found.complete) {
        resultPanel()->list()->setLines(std::move(found.lines));
        if (found.heldElsewhere)
            Messages::error(this, AccessFailureMessage);
        return;
    }
    resultPanel()->showLines(std::move(found.lines));
    resultPanel()->findEdit()->setFocus();
}
