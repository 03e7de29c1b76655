#pragma once

#include <QImage>
#include <QString>

// Picture files read and written as photos: the members' own photo files and the files that
// the user picks anywhere on disk.
namespace PhotoFile {

// The picture in the file, turned upright by its EXIF orientation; a null image when the
// file is missing, holds no picture that can be read, or one that would take more than
// 1 GiB read (over 268 million pixels; half that at 16 bits a channel). A picture with
// transparency comes laid on white, as every photo is saved.
QImage read(const QString &path);

// Writes the picture in the format that the file's extension names (JPEG for ".jpg", at
// Qt's default quality), replacing the file whole or not at all. False when nothing was
// written: no extension, a format that cannot be written, or a failing write.
bool write(const QString &path, const QImage &picture);

} // namespace PhotoFile
