#pragma once

#include <memory>
#include <stdexcept>

#include "engine/device/Resources.h"
#include "game/core/util/scene/SingletonScriptable.h"
#include "kit/json/Json.h"

namespace Game::Core {

// SingletonScriptable<T>::GetInstance for an asset that is T's JSON form,
// read member by member from the shipped resource: whichever engine asks
// first registers the loader. Damaged text is one logged error (the store's)
// and no instance. Include it in .cpp files only.
template <class T> std::shared_ptr<T> GetJsonSingletonInstance() {
    engine::ResourceStore& store = engine::Resources::Store();
    if (!store.HasLoader<T>()) {
        store.RegisterLoader<T>([](const engine::TextAsset& asset) {
            auto instance = std::make_shared<T>();
            const kit::JsonResult read = kit::Json::Populate(asset.text, *instance, {asset.path});
            if (!read) {
                throw std::runtime_error(read.FirstError());
            }
            return instance;
        });
    }
    return SingletonScriptable<T>::GetInstance();
}

} // namespace Game::Core
