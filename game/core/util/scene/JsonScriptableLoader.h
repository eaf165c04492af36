#pragma once

#include <memory>
#include <stdexcept>

#include "engine/device/Resources.h"
#include "kit/json/Json.h"

namespace Game::Core {

// Gives the running engine's resources the reader of a single-instance data
// asset shipped as T's JSON form (all members described), unless it has one:
// whichever engine asks first gets it. A file that does not read fails the
// load with the first JSON error, which the store logs. Include it from .cpp
// files only: it brings the JSON layer.
template <class T> void UseJsonScriptableLoader() {
    engine::ResourceStore& store = engine::Resources::Store();
    if (store.HasLoader<T>()) {
        return;
    }
    store.RegisterLoader<T>([](const engine::TextAsset& asset) {
        auto container = std::make_shared<T>();
        const kit::JsonResult read = kit::Json::Populate(asset.text, *container, {asset.path});
        if (!read) {
            throw std::runtime_error(read.FirstError());
        }
        return container;
    });
}

} // namespace Game::Core
