#pragma once

#include "journal/MovementRecord.h"
#include "members/MemberRecord.h"

#include <QString>

// Records as the forms save them, for the tests to put in an archive: name what the case is
// about, the rest keeps a plain value, for example
//   movementRecord({.reason = "Affitto", .signedAmount = "-25,00", .settled = true})

struct MemberFields {
    QString name = {};
    QString fee = QStringLiteral("25,00");
    QString expiry = QStringLiteral("31/12/2026");
    QString days = QStringLiteral("10"); // notice before the expiry
    QString card = {};
    QString fiscalCode = {};
    QString town = {};
};
TSchedaSocio memberRecord(const MemberFields &fields);

struct MovementFields {
    QString reason = {};
    // Its sign makes it an entry (+) or an exit (-).
    QString signedAmount = QStringLiteral("+10,00");
    QString date = QStringLiteral("10/01/2026");
    QString dueDate = QStringLiteral("31/12/2026");
    QString days = QStringLiteral("0"); // notice before the due date
    bool settled = false;
    QString payer = QStringLiteral("Rossi Maria");
    QString beneficiary = QStringLiteral("Circolo");
};
TSchedaMovimento movementRecord(const MovementFields &fields);
