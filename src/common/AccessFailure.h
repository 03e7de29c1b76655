#pragma once

#include <QString>

// What the record forms and the search windows say when an archive cannot be read or
// written (an ArchiveError), and the lists built when shown when another copy holds theirs.
inline const QString AccessFailureMessage =
    QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio."
                   "\n\r\n\r"
                   "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                   "installazione del programma.");
