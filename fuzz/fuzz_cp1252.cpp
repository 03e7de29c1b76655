// The Windows-1252 conversion: every byte reads back as itself, and any text encodes to
// one byte per character that decodes to the same length.
#include "FuzzCheck.h"

#include "common/Cp1252.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    const QString decoded = Cp1252::decode(bytes);
    FUZZ_CHECK(decoded.size() == bytes.size());
    FUZZ_CHECK(Cp1252::encode(decoded) == bytes);

    // The same bytes taken as UTF-16 text, as typed into a window.
    const QString typed(reinterpret_cast<const QChar *>(bytes.constData()), bytes.size() / 2);
    const QByteArray encoded = Cp1252::encode(typed);
    FUZZ_CHECK(encoded.size() <= typed.size());
    FUZZ_CHECK(Cp1252::decode(encoded).size() == encoded.size());
    FUZZ_CHECK(Cp1252::encode(Cp1252::decode(encoded)) == encoded);
    return 0;
}
