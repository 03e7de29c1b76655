/*
 * Tells the user, in one information box, whether the save rewrote an existing record or added a
 * new one.
 */
#include "common/forms/RecordSaved.h"

#include "common/forms/MessageBoxes.h"

namespace RecordSaved {

void report(QWidget *form, bool existing) {
    Messages::information(form, existing ? QStringLiteral("Le modifiche apportate alla scheda "
                                                          "corrente sono state salvate in "
                                                          "archivio.")
                                         : QStringLiteral("La scheda corrente è stata inserita "
                                                          "in archivio."));
}

} // namespace RecordSaved
