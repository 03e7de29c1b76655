#pragma once

#include <QString>

// The publisher's addresses shown on the start menu, the contact and the about windows.
// They lie under a domain reserved for examples, so nothing real is reached by mistake.
namespace Publisher {

inline const QString productName = QStringLiteral("Tarvello");
// Shown without its scheme, opened with it.
inline const QString webHost = QStringLiteral("www.tarvello.example");
inline const QString webLink = QStringLiteral("http://www.tarvello.example");
inline const QString contactMail = QStringLiteral("info@tarvello.example");

} // namespace Publisher
