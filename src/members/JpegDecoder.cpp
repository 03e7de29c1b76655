#include "members/JpegDecoder.h"

#include "members/PhotoFile.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <functional>

#include <jerror.h>
#include <jpeglib.h>

namespace JpegDecoder {

namespace {

// What a picture may take decoded, as for any photo, and what libjpeg may take beside it (a
// progressive picture keeps all its coefficients while it is read).
constexpr qint64 MostBytes = PhotoFile::MostBytes;

// Some cameras leave a byte or two after a scan's data.
constexpr int FewStrayBytes = 16;

struct Errors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    // The file being decoded, where libjpeg's source reads it.
    const JOCTET *file = nullptr;
    size_t fileSize = 0;
    // The data ended without an end marker; libjpeg went on as if it had found one.
    bool endMissing = false;
};

Errors &errorsOf(j_common_ptr info) {
    return *reinterpret_cast<Errors *>(info->err);
}

[[noreturn]] void stop(j_common_ptr info) {
    std::longjmp(errorsOf(info).jump, 1);
}

// Bytes that libjpeg skipped before the marker it has just found, its source standing at the
// marker. Before the first scan they lie between two segments of the header, outside the
// picture data: no damage, however many. After a scan's data they are a decoder's leftovers
// when it lost its place in damaged data and finished early, unless they are filler (one
// value repeated, as writers pad) or a few stray bytes, and a real marker follows them. Before
// a restart marker they are always damage: a restart interval's data must end there.
bool fillerSkipped(j_decompress_ptr info) {
    const jpeg_error_mgr &report = *info->err;
    const qsizetype count = report.msg_parm.i[0];
    const int marker = report.msg_parm.i[1];
    if (marker >= JPEG_RST0 && marker <= JPEG_RST0 + 7)
        return false;
    if (info->input_scan_number == 0)
        return true;
    const Errors &errors = errorsOf(reinterpret_cast<j_common_ptr>(info));
    const JOCTET *at = info->src->next_input_byte;
    // Past the file's end the source reads an end marker of libjpeg's own, elsewhere.
    const std::less_equal<const JOCTET *> notAfter;
    if (!notAfter(errors.file + count, at) || !notAfter(at, errors.file + errors.fileSize))
        return false;
    if (count <= FewStrayBytes)
        return true;
    const JOCTET *skipped = at - count;
    return std::all_of(skipped, at, [value = skipped[0]](JOCTET byte) { return byte == value; });
}

bool harmless(j_decompress_ptr info) {
    switch (info->err->msg_code) {
    case JWRN_JFIF_MAJOR:
    case JWRN_ADOBE_XFORM:
    case JWRN_BOGUS_ICC:
    // A baseline scan header with other values where its fixed ones stand: libjpeg uses the
    // fixed ones, as a baseline file can have no others.
    case JWRN_NOT_SEQUENTIAL:
        return true;
    // Judged when the decode ends: the picture data may all be there.
    case JWRN_JPEG_EOF:
        errorsOf(reinterpret_cast<j_common_ptr>(info)).endMissing = true;
        return true;
    case JWRN_EXTRANEOUS_DATA:
        return fillerSkipped(info);
    default:
        return false;
    }
}

// libjpeg's messages: a warning that tells of damaged data or data cut short (the decoder
// ran out of data inside a scan: JWRN_HIT_MARKER) ends the decode as an error does; the
// others, and the trace messages, are dropped (nothing is logged).
void judge(j_common_ptr info, int level) {
    if (level < 0 && !harmless(reinterpret_cast<j_decompress_ptr>(info)))
        stop(info);
}

// Whether the scans read before the data ended hold the whole picture, where its end marker
// is missing. A single scan that held every row did not run out of data (that is damage,
// found above). A progressive picture needs its last scan: every coefficient of every
// component refined to its last bit. Of a sequential picture in several scans nothing tells
// whether one is missing.
bool scansComplete(jpeg_decompress_struct &info) {
    if (!jpeg_has_multiple_scans(&info))
        return true;
    if (!info.progressive_mode || !info.coef_bits)
        return false;
    for (int component = 0; component < info.num_components; ++component)
        for (int coefficient = 0; coefficient < DCTSIZE2; ++coefficient)
            if (info.coef_bits[component][coefficient] != 0)
                return false;
    return true;
}

void silent(j_common_ptr) {}

// Every quantisation table that the header defines holds no zero: a zero multiplies the
// picture's detail away, and only a damaged file has one.
bool tablesSound(const jpeg_decompress_struct &info) {
    for (const JQUANT_TBL *table : info.quant_tbl_ptrs) {
        if (!table)
            continue;
        for (const UINT16 value : table->quantval)
            if (value == 0)
                return false;
    }
    return true;
}

// The EXIF orientation in an APP1 segment: "Exif", two zeros, then a TIFF header and its
// first directory, whose entry 0x0112 holds it; 1 where there is none or it is out of range.
int orientationIn(const jpeg_saved_marker_ptr markers) {
    for (jpeg_saved_marker_ptr marker = markers; marker; marker = marker->next) {
        const QByteArrayView data(marker->data, qsizetype(marker->data_length));
        if (marker->marker != JPEG_APP0 + 1 || !data.startsWith(QByteArrayView("Exif\0\0", 6)))
            continue;
        const QByteArrayView tiff = data.sliced(6);
        if (tiff.size() < 8)
            return 1;
        const bool little = tiff.startsWith("II");
        const auto number = [&](qsizetype at, int bytes) -> quint32 {
            quint32 value = 0;
            for (int i = 0; i < bytes; ++i) {
                const quint32 byte = uchar(tiff[at + (little ? i : bytes - 1 - i)]);
                value |= byte << (8 * i);
            }
            return value;
        };
        const qsizetype directory = number(4, 4);
        if (directory + 2 > tiff.size())
            return 1;
        const qsizetype entries = number(directory, 2);
        for (qsizetype i = 0; i < entries; ++i) {
            const qsizetype entry = directory + 2 + i * 12;
            if (entry + 12 > tiff.size())
                break;
            // Tag 0x0112, one SHORT.
            if (number(entry, 2) == 0x0112 && number(entry + 2, 2) == 3) {
                const quint32 orientation = number(entry + 8, 2);
                return orientation >= 1 && orientation <= 8 ? int(orientation) : 1;
            }
        }
        return 1;
    }
    return 1;
}

// The decode itself, between libjpeg's set-up and tear-down; any error or damage jumps back
// out of it. No object with a destructor lives here: the picture is the caller's.
bool run(jpeg_decompress_struct &info, int eighths, QImage &picture) {
    if (eighths == 0)
        jpeg_save_markers(&info, JPEG_APP0 + 1, 0xFFFF);
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || !tablesSound(info))
        return false;
    if (qint64(info.image_width) * info.image_height * 4 > MostBytes)
        return false;
    if (eighths == 0)
        return true;
    info.scale_num = unsigned(qBound(1, eighths, 8));
    info.scale_denom = 8;
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    // A grey picture stays grey, and is written grey again.
    const bool grey = info.jpeg_color_space == JCS_GRAYSCALE;
    // libjpeg-turbo writes the pixels straight in Format_RGB32's byte order.
    info.out_color_space = grey   ? JCS_GRAYSCALE
                           : cmyk ? JCS_CMYK
                                  : (Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB);
    jpeg_start_decompress(&info);
    picture = QImage(int(info.output_width), int(info.output_height),
                     grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    if (picture.isNull())
        return false;
    while (info.output_scanline < info.output_height) {
        JSAMPROW line = picture.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &line, 1);
    }
    // Asked before the scans' state is freed with the rest of the picture's.
    const bool complete = scansComplete(info);
    // Reads on to the end marker: a file cut after its last row still tells here.
    jpeg_finish_decompress(&info);
    if (errorsOf(reinterpret_cast<j_common_ptr>(&info)).endMissing && !complete)
        return false;
    if (cmyk) {
        // Stored inverted, as the programs that write CMYK JPEGs do.
        for (int y = 0; y < picture.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
            for (int x = 0; x < picture.width(); ++x) {
                const auto *p = reinterpret_cast<const uchar *>(line + x);
                const int k = p[3];
                line[x] = qRgb(p[0] * k / 255, p[1] * k / 255, p[2] * k / 255);
            }
        }
    }
    return true;
}

// Header only with eighths 0, and then the EXIF orientation too; the size as stored goes to
// size either way.
bool decodeInto(const QByteArray &jpeg, int eighths, QImage &picture, QSize &size,
                int &orientation) {
    jpeg_decompress_struct info{};
    Errors errors{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = stop;
    errors.manager.emit_message = judge;
    errors.manager.output_message = silent;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = MostBytes;
    errors.file = reinterpret_cast<const JOCTET *>(jpeg.constData());
    errors.fileSize = size_t(jpeg.size());
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(jpeg.constData()),
                 static_cast<unsigned long>(jpeg.size()));
    const bool done = run(info, eighths, picture);
    size = QSize(int(info.image_width), int(info.image_height));
    if (eighths == 0)
        orientation = orientationIn(info.marker_list);
    jpeg_destroy_decompress(&info);
    return done;
}

} // namespace

bool isJpeg(const QByteArray &bytes) {
    return bytes.startsWith(QByteArrayView("\xFF\xD8\xFF", 3));
}

QSize storedSize(const QByteArray &jpeg, int *orientation) {
    QImage none;
    QSize size;
    int turn = 1;
    if (!isJpeg(jpeg) || !decodeInto(jpeg, 0, none, size, turn))
        return QSize();
    if (orientation)
        *orientation = turn;
    return size;
}

QImage decode(const QByteArray &jpeg, int eighths) {
    QImage picture;
    QSize size;
    int orientation = 1;
    if (!isJpeg(jpeg) || !decodeInto(jpeg, qBound(1, eighths, 8), picture, size, orientation))
        return QImage();
    return picture;
}

int eighthsFor(const QSize &stored, const QSize &target) {
    for (int eighths = 1; eighths < 8; ++eighths) {
        // libjpeg rounds the scaled size up.
        const int width = (stored.width() * eighths + 7) / 8;
        const int height = (stored.height() * eighths + 7) / 8;
        if (width >= target.width() && height >= target.height())
            return eighths;
    }
    return 8;
}

} // namespace JpegDecoder
