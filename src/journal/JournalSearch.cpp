#include "journal/JournalSearch.h"

#include "common/FieldSearch.h"
#include "journal/JournalArchive.h"
#include "journal/RigaMovimento.h"

namespace {

const std::array<FieldSpec, JournalSearch::FilterCount> &filterSpecs() {
    static const std::array<FieldSpec, JournalSearch::FilterCount> specs =
        FieldSearch::fieldsOf<TSchedaMovimento>(JournalSearch::filterFields());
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

bool matches(QByteArrayView record, const Filters &filters) {
    return FieldSearch::matches(record, filters, filterSpecs());
}

LineList search(const QString &archivePath, const Filters &filters) {
    LineList lines;
    lines.reserveForArchive(archivePath, TSchedaMovimento::RecordSize, 160);
    return FieldSearch::search(
        filters, filterSpecs(),
        [&archivePath](const auto &visit) { JournalArchive::forEach(archivePath, visit); },
        appendRigaMovimento, std::move(lines));
}

} // namespace JournalSearch
