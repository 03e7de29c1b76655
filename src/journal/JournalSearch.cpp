#include "journal/JournalSearch.h"

#include "common/ByteFilters.h"
#include "common/FieldFilters.h"
#include "journal/JournalArchive.h"
#include "journal/RigaMovimento.h"

namespace {

const std::array<FieldSpec, JournalSearch::FilterCount> &filterSpecs() {
    static const std::array<FieldSpec, JournalSearch::FilterCount> specs = [] {
        std::array<FieldSpec, JournalSearch::FilterCount> out{};
        for (int i = 0; i < JournalSearch::FilterCount; ++i)
            out[i] = TSchedaMovimento::field(JournalSearch::filterFields()[i]);
        return out;
    }();
    return specs;
}

} // namespace

namespace JournalSearch {

const std::array<MovementField::Id, FilterCount> &filterFields() {
    static const std::array<MovementField::Id, FilterCount> fields = {
        MovementField::Data,         MovementField::DataSca,  MovementField::Causale,
        MovementField::Promemoria,   MovementField::Pagatore, MovementField::Tessera,
        MovementField::Beneficiario, MovementField::Ricevuta, MovementField::Tariffa,
        MovementField::Note,
    };
    return fields;
}

int filledCount(const Filters &filters) {
    return FieldFilters::filledCount(filters);
}

bool matches(QByteArrayView record, const Filters &filters) {
    return ByteFilters::matchesAll(
        record, ByteFilters::prepare(FieldFilters::filled(filters, filterSpecs())));
}

LineList search(const QString &archivePath, const Filters &filters) {
    const QList<ByteFilters::Filter> filled =
        ByteFilters::prepare(FieldFilters::filled(filters, filterSpecs()));
    LineList lines;
    lines.reserveForArchive(archivePath, TSchedaMovimento::RecordSize, 160);
    JournalArchive::forEach(archivePath, [&](int number, const QByteArray &bytes) {
        if (ByteFilters::matchesAll(bytes, filled)) {
            appendRigaMovimento(lines.buffer(), bytes);
            lines.endLine(number);
        }
    });
    return lines;
}

} // namespace JournalSearch
