#include "members/MemberSearch.h"

#include "common/RecordCodec.h"
#include "common/TextHelpers.h"
#include "members/MemberArchive.h"
#include "members/RigaElencoRedo.h"

namespace {

struct Filled {
    FieldSpec field;
    QString key;
};

// The filled filters only: an empty one never matches, so it need not be looked at.
QList<Filled> filledFilters(const MemberSearch::Filters &filters) {
    QList<Filled> filled;
    for (int i = 0; i < MemberSearch::FilterCount; ++i)
        if (MemberSearch::isFilled(filters[i]))
            filled.append({TSchedaSocio::field(MemberSearch::filterFields()[i]), filters[i]});
    return filled;
}

bool matchesAll(QByteArrayView record, const QList<Filled> &filled) {
    for (const Filled &filter : filled)
        if (!ContainsAZ(RecordCodec::readField(record, filter.field), filter.key))
            return false;
    return true;
}

} // namespace

namespace MemberSearch {

const std::array<MemberField::Id, FilterCount> &filterFields() {
    static const std::array<MemberField::Id, FilterCount> fields = {
        MemberField::CognomeNome, MemberField::Tessera,    MemberField::LuogoNasc,
        MemberField::DataNasc,    MemberField::CodFisc,    MemberField::PartitaIva,
        MemberField::Citta,       MemberField::Qualifiche, MemberField::Incarico,
        MemberField::Note,
    };
    return fields;
}

bool isFilled(const QString &filter) {
    return !TrimProgram(filter).isEmpty();
}

int filledCount(const Filters &filters) {
    int count = 0;
    for (const QString &filter : filters)
        count += isFilled(filter) ? 1 : 0;
    return count;
}

bool matches(QByteArrayView record, const Filters &filters) {
    return matchesAll(record, filledFilters(filters));
}

QList<ListLine> search(const Filters &filters) {
    const QList<Filled> filled = filledFilters(filters);
    QList<ListLine> lines;
    MemberArchive::forEach([&](int number, const QByteArray &bytes) {
        if (matchesAll(bytes, filled))
            lines.append({RigaElencoRedo(bytes), number});
    });
    return lines;
}

} // namespace MemberSearch
