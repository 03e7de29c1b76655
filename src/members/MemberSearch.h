#pragma once

#include "common/ListLines.h"
#include "members/MemberRecord.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <array>

// The member search: ten free-text filters, each matched against one field of the member
// record.
namespace MemberSearch {

constexpr int FilterCount = 10;
using Filters = std::array<QString, FilterCount>;

// The field each filter is matched against, in the order of the search window's filters:
// name, card number, place and date of birth, fiscal code, VAT number, town,
// qualifications, office held, notes.
const std::array<MemberField::Id, FilterCount> &filterFields();

// A record is listed when every filled filter occurs in its field as typed (not trimmed),
// the letters A-Z folded on both sides; with no filled filter every record is listed.
bool matches(QByteArrayView record, const Filters &filters);

// Every matching member of the archive as its RigaElencoRedo line and record number, in
// file order. Throws ArchiveError when the archive cannot be read.
LineList search(const Filters &filters);

} // namespace MemberSearch
