#pragma once

#include <QByteArray>
#include <QString>

// Writes a file whole or not at all: the data goes to a temporary file beside it, which
// replaces the old file only once everything is written and flushed. On any failure the
// old file stays as it was.
namespace SafeWrite {

// Returns false, with the reason in *error when given, if the file could not be written.
bool writeFile(const QString &path, const QByteArray &data, QString *error = nullptr);

// Tests only: make every write fail (as a full disk or a read-only folder would).
void setFailWrites(bool fail);

} // namespace SafeWrite
