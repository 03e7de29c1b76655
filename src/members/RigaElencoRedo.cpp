#include "members/RigaElencoRedo.h"

#include "common/ListLines.h"
#include "common/TextHelpers.h"

namespace {

using ListLines::column;

QString line(const QString &name, const QString &fiscalCode, const QString &expiry,
             const QString &phone, const QString &notes) {
    QString out;
    out.reserve(100 + notes.size());
    out += column(name, 30);
    out += QLatin1String("  C.F. ");
    out += column(fiscalCode, 16);
    out += QLatin1String("  Scad. ");
    out += column(expiry, 10);
    out += QLatin1String("  Tel. ");
    out += column(phone, 15);
    out += QLatin1String(" Note: ");
    out += TrimProgram(notes);
    return out;
}

} // namespace

QString RigaElencoRedo(const TSchedaSocio &socio) {
    return line(socio.CognomeNome, socio.CodFisc, socio.DataSca, socio.Recapito, socio.Note);
}

QString RigaElencoRedo(QByteArrayView record) {
    const auto field = [record](MemberField::Id id) {
        return TSchedaSocio::decodeField(record, id);
    };
    return line(field(MemberField::CognomeNome), field(MemberField::CodFisc),
                field(MemberField::DataSca), field(MemberField::Recapito),
                field(MemberField::Note));
}
