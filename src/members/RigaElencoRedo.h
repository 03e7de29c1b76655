#pragma once

#include "members/MemberRecord.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The fixed-column line of a member in the member list windows: name (30), "  C.F. ",
// fiscal code (16), "  Scad. ", expiry (10), "  Tel. ", telephone (15), " Note: ", then the
// notes as stored. Each field is trimmed, then padded with blanks or cut to its width.
QString RigaElencoRedo(const TSchedaSocio &socio);
// The same line straight from a record's bytes, decoding only the five fields it shows.
QString RigaElencoRedo(QByteArrayView record);
// The same line's Windows-1252 bytes, appended to out straight from the record's bytes.
void appendRigaElencoRedo(QByteArray &out, QByteArrayView record);
