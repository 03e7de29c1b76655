/*
 * Supplies the budget pictures as a list that holds no entries.
 */
#include "common/ArtworkKit.h"

namespace ArtworkKit {

QList<Entry> budgetPictures() { return {}; }

} // namespace ArtworkKit
