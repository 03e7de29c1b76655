#pragma once

#include "members/Photo.h"

#include <QImage>
#include <QString>

// A member's photo: the JPEG file named by the record number, beside the archive.
namespace FotoSocio {

// The photo file of a record: program folder + number + ".jpg".
QString path(const QString &recordNumber);

// The record's photo file, read as Photo::fromFile reads any photo file; a null photo when
// there is none or it cannot be read as a picture.
Photo load(const QString &recordNumber);

// Whether the record's photo file is there, readable or not; a link to a file that is gone
// is there too.
bool exists(const QString &recordNumber);

// Writes the picture as the record's photo file, a JPEG, replacing it whole or not at all.
bool save(const QString &recordNumber, const QImage &picture);

} // namespace FotoSocio
