// Photo files: any bytes give a photo or none; a photo that decodes gives the size asked of
// it; a JPEG taken for a photo has a header the decoder reads. The structure checks of BMP
// and GIF files and the JPEG decoder's judgement of damaged data run on every input.
#include "FuzzCheck.h"

#include "members/JpegDecoder.h"
#include "members/Photo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray file = fuzzBytes(data, size);
    const Photo photo = Photo::fromBytes(file);
    if (photo.isNull())
        return 0;
    FUZZ_CHECK(!photo.size().isEmpty());
    if (JpegDecoder::isJpeg(file))
        FUZZ_CHECK(JpegDecoder::storedSize(file).isValid());
    const QSize box(64, 48);
    const QImage shown = photo.fitted(box);
    if (!shown.isNull())
        FUZZ_CHECK(shown.size() ==
                   photo.size().scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    return 0;
}
