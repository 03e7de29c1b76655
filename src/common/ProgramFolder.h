#pragma once

#include <QString>

// The folder that holds the executable: archives, photos, exports, the password store and
// the manual all live there. Tests point it at a temporary folder.
namespace ProgramFolder {

// The folder with its trailing separator.
QString path();
// path() + name.
QString file(const QString &name);
// Tests only: use this folder instead of the executable's; an empty text restores it.
void setOverride(const QString &folder);

} // namespace ProgramFolder
