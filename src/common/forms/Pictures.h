#pragma once

#include <QString>

class QLabel;

namespace Pictures {

// Shows the program's picture of this name in the label, at its natural size.
void show(QLabel *label, const QString &name);

} // namespace Pictures
