/*
 * Keeps two separate caches of fonts, filled on demand. Built-in fonts are made at once, while
 * addressable ones wait a frame and then need an asset in the store. A load that fails throws
 * before anything is cached.
 */
#include "engine/ui/FontAssets.h"

#include <stdexcept>
#include <utility>

#include "engine/device/ResourceStore.h"
#include "kit/tasks/Waits.h"

namespace engine {

FontAssets& FontAssets::Current() {
    return kit::MainLoop::Require().Service<FontAssets>();
}

Font* FontAssets::Builtin(std::string_view name) {
    auto found = _builtin.find(name);
    // An entry whose reference is empty counts as a miss, and a new font takes its place.
    if (found != _builtin.end() && found->second) {
        return found->second.Get();
    }
    Font* font = Object::Create<Font>(std::string(name));
    _builtin[std::string(name)] = font;
    return font;
}

Font* FontAssets::FindLoaded(std::string_view address) const {
    auto found = _addressable.find(address);
    return found == _addressable.end() ? nullptr : found->second.Get();
}

kit::Task<Font*> FontAssets::LoadAddressableAsync(std::string address) {
    // The asset store answers on a later frame even for an asset it holds.
    co_await kit::NextFrame();
    // Looked up only after the wait, so of two overlapping loads the second finds the font the
    // first one stored.
    if (Font* loaded = FindLoaded(address)) {
        co_return loaded;
    }
    const auto asset = _loop.Service<ResourceStore>().LoadText(address);
    if (!asset) {
        throw std::runtime_error("Font asset not found: " + address);
    }
    Font* font = Object::Create<Font>(asset->name);
    _addressable[address] = font;
    co_return font;
}

} // namespace engine
