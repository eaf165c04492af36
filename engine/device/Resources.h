#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/device/ResourceStore.h"

namespace engine {

// Game code loads shipped resources through these, as it would through the
// engine's global Resources; they go to the running loop's ResourceStore.
class Resources {
public:
    static std::shared_ptr<const TextAsset> LoadText(std::string_view path);
    static std::vector<std::shared_ptr<const TextAsset>> LoadAllTexts(std::string_view folder,
                                                                      uintmax_t maxBytes = UINTMAX_MAX);

    template <typename T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return Store().Load<T>(path);
    }

    static ResourceStore& Store();
};

} // namespace engine
