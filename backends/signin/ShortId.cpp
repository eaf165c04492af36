/*
 * Turns an id into a four-digit hash tag; with 65,536 tags, different ids can share one.
 */
#include "backends/signin/ShortId.h"

#include "backends/signin/Sha256.h"

namespace backends {

std::string ShortId::Of(std::string_view id) {
    if (id.empty()) {
        return "(none)";
    }
    return "\u2026" + Sha256::HexHash(id).substr(0, 4);
}

} // namespace backends
