/*
 * Forwards each call to the ResourceStore of the current main loop, looked up anew every time, so
 * no store is held between calls.
 */
#include "engine/device/Resources.h"

namespace engine {

ResourceStore& Resources::Store() { return kit::MainLoop::Require().Service<ResourceStore>(); }

std::shared_ptr<const TextAsset> Resources::LoadText(std::string_view path) { return Store().LoadText(path); }

std::vector<std::shared_ptr<const TextAsset>> Resources::LoadAllTexts(std::string_view folder, uintmax_t maxBytes) {
    return Store().LoadAllTexts(folder, maxBytes);
}

} // namespace engine
