#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// A photo as the program holds it: the bytes of the picture file it came from, decoded each
// time at the size that its use needs (the form's box, the zoom, the sheet, the whole
// picture for a file), or a picture made in memory (the default picture, a camera frame).
// A phone's photo of a hundred million pixels is thus never held whole while it is only
// shown, and what is written is always decoded whole, never from a reduced picture.
class Photo {
public:
    Photo() = default;
    // A picture made in memory; a null picture makes a null photo.
    explicit Photo(const QImage &picture);

    // The picture file at path, read into memory at once, so that what is shown, printed
    // and saved is the same picture even when the file changes afterwards. A null photo
    // when the file cannot be read (see PhotoFile::readBytes), is in a format other than
    // JPEG, PNG, BMP, GIF, WebP or TIFF (told by its first bytes, before it is read whole),
    // its header cannot be read, its picture would take more than 1 GiB decoded, or its data
    // end before the picture does where the format tells that from its structure (BMP, GIF).
    // Damage that only the decoder finds (a JPEG cut short or damaged in its data) shows at
    // the first decode: fitted() or whole() gives a null image. A GIF is the whole of its
    // screen, its first picture on it, as Qt reads it.
    static Photo fromFile(const QString &path);
    // The same for the bytes of a picture file in hand.
    static Photo fromBytes(const QByteArray &bytes);

    bool isNull() const { return uprightSize.isEmpty(); }
    // The picture's size as shown, turned upright by its EXIF orientation.
    QSize size() const { return uprightSize; }

    // The picture scaled to fit box keeping its proportions, larger or smaller, as a picture
    // box shows it; decoded at about that size. Null when it cannot be decoded whole.
    QImage fitted(const QSize &box) const;
    // As fitted(), but never larger than the picture itself.
    QImage atMost(const QSize &box) const;
    // The whole picture, upright and opaque; Format_Grayscale8 for a grey picture (a grey
    // JPEG, a grey palette), so that it is written grey. Null when it cannot be decoded whole.
    QImage whole() const;

private:
    // The picture at target (upright), or whole when target is not valid.
    QImage decoded(const QSize &target) const;

    QImage inMemory;
    QByteArray encoded;
    QByteArray format;
    QSize storedSize;
    QSize uprightSize;
    int transformation = 0;
};
