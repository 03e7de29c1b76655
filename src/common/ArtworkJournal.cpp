/*
 * Supplies the journal pictures as a list returned empty.
 */
#include "common/ArtworkKit.h"

namespace ArtworkKit {

QList<Entry> journalPictures() {
    return {};
}

} // namespace ArtworkKit
