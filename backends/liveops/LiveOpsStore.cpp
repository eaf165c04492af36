/*
 * Filters a store's linked pages and describes the store's JSON fields.
 */
#include "backends/liveops/LiveOpsStore.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeBuilder.h"

namespace backends {

std::vector<const LiveOpsPage*> LiveOpsStore::ActivePages() const {
    std::vector<const LiveOpsPage*> pages;
    for (const auto& link : Pages) {
        // A link that yields no page is skipped like an inactive one, so the result holds no nulls
        // and keeps the order of Pages.
        if (const LiveOpsPage* page = link.Get(); page && page->Active) {
            pages.push_back(page);
        }
    }
    return pages;
}

void LiveOpsStore::Describe(kit::TypeBuilder<LiveOpsStore>& type) {
    type.Name("Backends.LiveOps.Store").Base<LiveOpsModel>();
    type.Json("Name", &LiveOpsStore::Name);
    type.Json("Pages", &LiveOpsStore::Pages);
    type.Json("Default", &LiveOpsStore::Default);
}

} // namespace backends
