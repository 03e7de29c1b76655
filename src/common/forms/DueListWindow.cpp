#include "common/forms/DueListWindow.h"

#include "common/AccessFailure.h"
#include "common/forms/ListLinesView.h"
#include "common/forms/MessageBoxes.h"
#include "common/forms/ResultPanel.h"

#include <QLineEdit>

DueListWindow::DueListWindow(QWidget *owner) : ListWindow(owner) {}

bool DueListWindow::readyToShow() {
    built = selectLines();
    if (built->complete || !built->heldElsewhere)
        return true;
    built.reset();
    Messages::error(parentWidget() ? parentWidget() : this, AccessFailureMessage);
    return false;
}

void DueListWindow::FormShow() {
    resultPanel()->resetFind();
    // A record that cannot be read is left out and the list goes on; an archive that
    // cannot be read keeps the rows read before, unwidened, without a message. An archive
    // that another copy holds is said (a window shown through DialogRunner does not open
    // then: readyToShow).
    ListSelection found = built ? std::move(*built) : selectLines();
    built.reset();
    if (!found.complete) {
        resultPanel()->list()->setLines(std::move(found.lines));
        if (found.heldElsewhere)
            Messages::error(this, AccessFailureMessage);
        return;
    }
    resultPanel()->showLines(std::move(found.lines));
    resultPanel()->findEdit()->setFocus();
}
