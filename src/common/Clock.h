#pragma once

#include <QDate>
#include <QDateTime>

// Today's date and the time of day, fixed by tests when they need a known "today".
namespace Clock {

QDate today();
QDateTime now();
// Tests only: freeze the clock at this moment; an invalid value lets it run again.
void setFixed(const QDateTime &moment);

} // namespace Clock
