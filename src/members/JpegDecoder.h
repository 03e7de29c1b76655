#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// JPEG pictures decoded with libjpeg at a reduced scale when a small picture is all that is
// needed, and judged whole or damaged from everything the decoder reports: Qt's own reader
// hands back a picture cut short or damaged in its data as if it were whole, the part it
// could not read painted grey.
namespace JpegDecoder {

// Whether the bytes start as a JPEG file does.
bool isJpeg(const QByteArray &bytes);

// The size of the picture as stored (before any EXIF turn); an invalid size when its header
// cannot be read or holds a quantisation table that no encoder writes (a zero in it). With
// orientation, also the EXIF orientation (1 to 8; 1, upright as stored, when there is none).
QSize storedSize(const QByteArray &jpeg, int *orientation = nullptr);

// The picture decoded at eighths/8 of its stored size in each direction (rounded up), 1 to
// 8, opaque: Format_Grayscale8 for a grey picture, Format_RGB32 for any other. A null image
// when the decoder finds the data damaged or cut short anywhere (it runs out of data inside a
// scan, a progressive picture lacks scans, a scan's data decode wrong), or the picture needs
// more than 1 GiB to decode. Warnings that a whole picture can draw do not count: filler
// between two segments of the header, or after a scan's data before the next marker, as
// some writers leave it; no end marker after the picture's data; a baseline scan header with
// zeros where its fixed values stand; an unknown JFIF revision, an unusual colour transform
// note or a damaged colour profile.
QImage decode(const QByteArray &jpeg, int eighths = 8);

// The smallest scale, in eighths, at which the stored picture is at least target large in
// both directions; 8 when only the whole picture is.
int eighthsFor(const QSize &stored, const QSize &target);

} // namespace JpegDecoder
