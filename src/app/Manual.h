#pragma once

#include <QString>

// Writes the user's manual "Guida.pdf": a title page with the contents, then every guide
// text of the program under its title, A4, with page numbers. The file is replaced only
// once the new one is complete. Returns false when it cannot be written.
bool writeManual(const QString &pdfPath);
