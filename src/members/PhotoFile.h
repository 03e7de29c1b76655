#pragma once

#include <QImage>
#include <QString>

// Picture files that the user picks anywhere on disk, outside the members' own photo files.
namespace PhotoFile {

// The picture in the file, turned upright by its EXIF orientation; a null image when the
// file is missing or holds no picture that can be read.
QImage read(const QString &path);

// Writes the picture in the format that the file's extension names (JPEG for ".jpg"),
// replacing the file whole or not at all. False when nothing was written: no extension,
// a format that cannot be written, or a failing write.
bool write(const QString &path, const QImage &picture);

} // namespace PhotoFile
