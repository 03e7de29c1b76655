#include "members/RigaElencoRedo.h"

#include "common/Cp1252.h"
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
    QByteArray bytes;
    appendRigaElencoRedo(bytes, record);
    return Cp1252::decode(bytes);
}

void appendRigaElencoRedo(QByteArray &out, QByteArrayView record) {
    const auto field = [](MemberField::Id id) { return TSchedaSocio::field(id); };
    ListLines::appendColumn(out, record, field(MemberField::CognomeNome), 30);
    out.append("  C.F. ");
    ListLines::appendColumn(out, record, field(MemberField::CodFisc), 16);
    out.append("  Scad. ");
    ListLines::appendColumn(out, record, field(MemberField::DataSca), 10);
    out.append("  Tel. ");
    ListLines::appendColumn(out, record, field(MemberField::Recapito), 15);
    out.append(" Note: ");
    ListLines::appendTrimmed(out, record, field(MemberField::Note));
}
