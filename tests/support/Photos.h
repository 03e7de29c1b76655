#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>

// Pictures and picture files for the photo tests: made as Qt, cameras and phones write them,
// and damaged as an interrupted copy or a failing card leaves them.

QImage filled(int width, int height, const QColor &colour);
// A photo with detail and grain in every part, as a camera's has, so that a file cut at any
// point is cut in its picture data.
QImage detailed(int width, int height);

// Pictures compared pixel by pixel, whatever format each is held in.
bool samePicture(const QImage &a, const QImage &b);
// JPEG changes colours a little: near enough is the same colour.
bool near(QRgb pixel, const QColor &colour);
// How far a picture read back from a JPEG is from the one written, on average per channel;
// 255 when their sizes differ.
double meanDifference(const QImage &a, const QImage &b);

// The picture in the format given, as Qt writes it.
QByteArray fileOf(const QImage &picture, const char *format);
// The JPEG of a picture at the quality given (Qt's default when -1), baseline or progressive
// (the whole picture coarse first, then finer: the rest of a file cut short comes blurred).
QByteArray jpegOf(const QImage &picture, int quality = -1, bool progressive = false);
// The JPEG with an EXIF block (APP1) right after its start marker: a TIFF header, big-endian
// as Apple's phones write it or little-endian as many others do, and one IFD entry,
// Orientation (0x0112) = the value given.
QByteArray withExif(const QByteArray &jpeg, char orientation, bool littleEndian = false);
// A bitmap of 4 x 2 pixels, run-length encoded at 8 bits a pixel, the top row red and the
// bottom one blue, closed by its end code.
QByteArray runLengthBitmap();
// A run-length encoded bitmap of 32 x 16 pixels with a palette of two colours (red, blue) whose
// bottom half uses the colour numbers past them, 2 to 255, as a damaged file can.
QByteArray bitmapPastItsPalette();
// The picture as a 24-bit bitmap with its rows stored from the top: a negative height in its
// header, as some scanners and programs write it.
QByteArray topDownBitmap(const QImage &picture);
// A GIF of width x height, the left half red and the right half blue, its data written as
// 8-bit codes that the decoder reads one pixel each (a clear code every 100 keeps the codes
// at 8 bits), in blocks of up to 255 bytes. With a screen, the GIF's screen (its whole area,
// red where no picture covers it) is that size and the picture stands on it at at.
QByteArray gifOf(int width, int height, QSize screen = QSize(), QPoint at = QPoint());

// The file's first bytes, up to fraction of them.
QByteArray cutAt(const QByteArray &file, double fraction);
// length bytes from at on read back as zeros, as from a failing card.
QByteArray zeroed(QByteArray file, qsizetype at, qsizetype length);
// Where the segment of a JPEG starts that begins with the marker given (0xFF, then code).
qsizetype segment(const QByteArray &jpeg, char code);
// The JPEG with its first scan header's last three bytes (the spectral selection's end and the
// approximation, 63 and 0 in a baseline file) written as zeros, as some encoders leave them.
QByteArray scanHeaderEndingInZeros(const QByteArray &jpeg);
