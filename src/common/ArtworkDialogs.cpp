#include "common/ArtworkKit.h"

namespace ArtworkKit {

QList<Entry> dialogPictures() {
    return {};
}

} // namespace ArtworkKit
