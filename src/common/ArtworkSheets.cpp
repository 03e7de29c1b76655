#include "common/ArtworkKit.h"

namespace ArtworkKit {

QList<Entry> sheetPictures() {
    return {};
}

} // namespace ArtworkKit
