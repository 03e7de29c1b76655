#include "members/PhotoFile.h"

#include "common/SafeWrite.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace PhotoFile {

namespace {

// Reads up to size bytes into data; how many were read (fewer at the file's end), or -1.
qint64 readUpTo(int fd, char *data, qint64 size) {
    qint64 done = 0;
    while (done < size) {
        const ssize_t got = ::read(fd, data + done, size_t(size - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        done += got;
    }
    return done;
}

} // namespace

bool startsAsPhoto(QByteArrayView head) {
    const auto startsWith = [head](const char *bytes, qsizetype length) {
        return head.startsWith(QByteArrayView(bytes, length));
    };
    return startsWith("\xFF\xD8\xFF", 3) ||                      // JPEG
           startsWith("\x89PNG\r\n\x1A\n", 8) ||                 // PNG
           startsWith("BM", 2) ||                                // BMP
           startsWith("GIF87a", 6) || startsWith("GIF89a", 6) || // GIF
           (startsWith("RIFF", 4) && head.size() >= 12 && head.sliced(8, 4) == "WEBP") ||
           startsWith("II*\0", 4) || startsWith("MM\0*", 4) || // TIFF
           startsWith("II+\0", 4) || startsWith("MM\0+", 4);   // BigTIFF
}

bool readBytes(const QString &path, QByteArray &bytes) {
    bytes.clear();
    if (path.isEmpty())
        return false;
    const QByteArray name = QFile::encodeName(path);
    // Opening a FIFO waits for a writer and a device may answer to being opened: only a
    // regular file is opened, and without waiting, in case the name changed in between.
    struct stat status {};
    if (::stat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    bool read = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= MostBytes;
    // A file of no picture is told by its first bytes: the rest, up to a gigabyte, is not read.
    char head[SignatureBytes];
    const qint64 headSize = read ? readUpTo(fd, head, SignatureBytes) : -1;
    read = headSize >= 0 && startsAsPhoto(QByteArrayView(head, headSize));
    if (read) {
        // A file of a gigabyte on a machine without the memory for it is no photo either.
        try {
            bytes.resize(qMax(qsizetype(status.st_size), qsizetype(headSize)));
        } catch (const std::bad_alloc &) {
            ::close(fd);
            bytes = QByteArray();
            return false;
        }
        std::copy_n(head, headSize, bytes.data());
        const qint64 rest = readUpTo(fd, bytes.data() + headSize, bytes.size() - headSize);
        read = rest >= 0;
        // A file cut short meanwhile is read as it now is: the decoder judges it.
        bytes.truncate(headSize + qMax(rest, qint64(0)));
    }
    ::close(fd);
    if (!read)
        bytes.clear();
    return read;
}

void layOnWhite(QImage &picture) {
    if (!picture.hasAlphaChannel())
        return;
    picture.convertTo(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            // Premultiplied: what the pixel leaves uncovered is white.
            const int white = 255 - qAlpha(line[x]);
            line[x] = qRgb(qRed(line[x]) + white, qGreen(line[x]) + white, qBlue(line[x]) + white);
        }
    }
    picture.reinterpretAsFormat(QImage::Format_RGB32);
}

bool write(const QString &path, const QImage &picture) {
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (picture.isNull() || format.isEmpty() ||
        !QImageWriter::supportedImageFormats().contains(format))
        return false;
    // A picture read from a file comes opaque; one made in memory with transparency (a
    // drawing, a camera frame) is laid on white in a copy.
    QImage image = picture;
    if (format == "jpg" || format == "jpeg")
        layOnWhite(image);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image))
        return false;
    return SafeWrite::writeFile(path, bytes);
}

} // namespace PhotoFile
