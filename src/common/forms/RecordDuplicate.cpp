/*
 * Shows the two messages of a record form's duplication. allowed refuses with a warning when the
 * shown record number is empty, and ready tells the user the copy can now be edited and saved.
 */
#include "common/forms/RecordDuplicate.h"

#include "common/forms/MessageBoxes.h"

namespace RecordDuplicate {

bool allowed(QWidget *form, const QString &shownNumber) {
    // Any non-empty number counts as a record already stored.
    if (!shownNumber.isEmpty())
        return true;
    Messages::warning(form, QStringLiteral("Attenzione: la duplicazione di una scheda può "
                                           "avvenire soltanto dopo che questa è stata inserita "
                                           "in archivio."));
    return false;
}

void ready(QWidget *form) {
    Messages::information(form, QStringLiteral("E' ora possibile apportare le proprie modifiche "
                                               "alla scheda corrente.\n\r\n\rAl termine premere "
                                               "Salva per inserire la scheda in archivio."));
}

} // namespace RecordDuplicate
