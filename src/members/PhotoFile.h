#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QString>

// Picture files read and written as photos: the members' own photo files and the files that
// the user picks anywhere on disk.
namespace PhotoFile {

// The most a photo may take decoded: 1 GiB, over 268 million pixels, room for the
// 200-megapixel photos of today's phones; a file that claims more is no photo. Also the
// largest file read as one.
constexpr qint64 MostBytes = qint64(1) << 30;

// How many first bytes of a file startsAsPhoto() looks at.
constexpr int SignatureBytes = 12;

// Whether a file's first bytes (up to SignatureBytes of them) are those of a format that photos
// come in: JPEG, PNG, BMP, GIF, WebP or TIFF.
bool startsAsPhoto(QByteArrayView head);

// The bytes of the file at path, read whole; false when there is no such file, it cannot be
// read, is larger than MostBytes, its first bytes are those of no photo format (then nothing
// more is read), or the name is not a regular file: a FIFO, a device, a socket or a folder is
// answered at once, never waited on.
bool readBytes(const QString &path, QByteArray &bytes);

// A picture with transparency laid on white, in its own memory where it has that to itself
// (JPEG has no transparency); an opaque picture is left as it is.
void layOnWhite(QImage &picture);

// Writes the picture in the format that the file's extension names (JPEG for ".jpg", at
// Qt's default quality), replacing the file whole or not at all. False when nothing was
// written: no extension, a format that cannot be written, or a failing write.
bool write(const QString &path, const QImage &picture);

} // namespace PhotoFile
