#include "common/ArtworkKit.h"

namespace ArtworkKit {

QList<Entry> photoPictures() {
    return {};
}

} // namespace ArtworkKit
