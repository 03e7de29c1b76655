#pragma once

#include "common/forms/TargetTable.h"

#include <QString>

#include <functional>

struct TSchedaSocio;

// Where the member list windows deliver the member chosen by a double-click, by the caller
// tag of the window ("anagrafica" for the member form; the due and expired lists always
// deliver there). The receiving form registers its function once and keeps the handle as
// long as it lives; a window whose tag has no function delivers nothing.
namespace MemberTargets {

inline const QString Anagrafica = QStringLiteral("anagrafica");
inline const QString Pagatore = QStringLiteral("movimenti_pagatore");
inline const QString Beneficiario = QStringLiteral("movimenti_beneficiario");

// Receives the whole record and its number in the archive. The member form registers the
// sequence that shows a record as its current one ("anagrafica").
using RecordTarget = std::function<void(const TSchedaSocio &record, int recordNumber)>;
TargetRegistration setRecordTarget(const QString &tag, RecordTarget target);

// The movement form's payer: it copies CognomeNome into txtPagatore, Recapito into
// txtRecapitoPag, CodFisc into txtCodFisc, PartitaIva into txtPartitaIva, Tessera into
// txtCategoria and Email into txtEmail, and changes nothing else.
using MemberTarget = std::function<void(const TSchedaSocio &record)>;
TargetRegistration setPayerTarget(MemberTarget target);
// The movement form's beneficiary: CognomeNome into txtBeneficiario and Recapito into
// txtRecapitoBen, nothing else.
TargetRegistration setBeneficiaryTarget(MemberTarget target);

// Hands the record to the function registered for the tag; false when there is none.
bool deliver(const QString &tag, const TSchedaSocio &record, int recordNumber);

} // namespace MemberTargets
