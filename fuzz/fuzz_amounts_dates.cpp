// The amount and date parsers on any text: no crash, and what they accept reads back.
#include "FuzzCheck.h"

#include "common/Amounts.h"
#include "common/Conversions.h"
#include "common/Cp1252.h"
#include "common/FormatSettings.h"
#include "common/TextHelpers.h"

namespace {

// Each input only has to run these parsers without crashing; floatToTextGeneral, completaDecimali
// and strToInt are called for that alone, and their results are not checked.
void parse(const QString &text) {
    // An amount that amountToCents accepts must print through centsToAmount and parse back to the
    // same cents; text that it refuses is not checked further.
    if (const auto cents = amountToCents(text))
        FUZZ_CHECK(amountToCents(centsToAmount(*cents)) == cents);
    for (int decimals : {2, 4}) {
        // NormalizzaImporto is tried with 2 and with 4 decimals; it must never give empty text,
        // even for empty input, and its result must normalise again to something non-empty.
        const QString normal = NormalizzaImporto(text, decimals);
        FUZZ_CHECK(!normal.isEmpty());
        FUZZ_CHECK(NormalizzaImporto(normal, decimals).size() > 0);
    }
    if (const auto number = textToFloat(text))
        floatToTextGeneral(*number);
    completaDecimali(text);
    // A date that strToDate accepts must be valid, and IsDate must agree on the same text.
    if (const auto date = Conversions::strToDate(text)) {
        FUZZ_CHECK(date->isValid());
        FUZZ_CHECK(IsDate(text));
    }
    Conversions::strToInt(text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // The program's formats are applied once per process, before the first input, so every input
    // is parsed under the same settings.
    static const bool formats = [] {
        FormatSettings::applyProgramFormats();
        return true;
    }();
    (void)formats;
    const QByteArray bytes = fuzzBytes(data, size);
    // Each input is tried twice, read as Windows-1252 and as UTF-8.
    parse(Cp1252::decode(bytes));
    parse(QString::fromUtf8(bytes));
    return 0;
}
