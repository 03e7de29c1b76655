#pragma once

#include <QImage>
#include <QString>

// Picture files read and written as photos: the members' own photo files and the files that
// the user picks anywhere on disk.
namespace PhotoFile {

// The most pixels a photo may have: held at 32 bits a pixel it takes at most 1 GiB, and it
// covers the 200-megapixel photos of today's phones (16320 x 12240) with room to spare.
inline constexpr qint64 MaxPixels = qint64(256) * 1024 * 1024;

// The picture in the file, turned upright by its EXIF orientation; a null image when the
// file is missing, holds no picture that can be read, or a picture of more than MaxPixels.
// A picture with transparency comes laid on white, as every photo is saved.
QImage read(const QString &path);

// Writes the picture in the format that the file's extension names (JPEG for ".jpg", at
// Qt's default quality), replacing the file whole or not at all. False when nothing was
// written: no extension, a format that cannot be written, or a failing write.
bool write(const QString &path, const QImage &picture);

} // namespace PhotoFile
