#include "game/core/util/scene/MaterialCatalog.h"

#include <utility>

#include "engine/render/Material.h"
#include "kit/core/Log.h"

namespace Game::Core {

MaterialCatalog::MaterialCatalog(kit::MainLoop&) {}

MaterialCatalog::~MaterialCatalog() = default;

MaterialCatalog& MaterialCatalog::Instance() {
    return kit::MainLoop::Current()->Service<MaterialCatalog>();
}

bool MaterialCatalog::Register(std::string address, Factory factory) {
    if (Contains(address)) {
        kit::Log::Error("The material address \"" + address + "\" is registered already; the first one stays");
        return false;
    }
    _entries.emplace(std::move(address), Entry{std::move(factory), nullptr, 0});
    return true;
}

bool MaterialCatalog::Contains(std::string_view address) const {
    return _entries.find(address) != _entries.end();
}

int MaterialCatalog::Load(std::string_view address) {
    const auto found = _entries.find(address);
    if (found == _entries.end()) {
        kit::Log::Error("No material is registered under the address \"" + std::string(address) + "\"");
        return 0;
    }
    Entry& entry = found->second;
    if (!entry.material) {
        entry.material = entry.factory ? entry.factory() : nullptr;
        if (!entry.material) {
            kit::Log::Error("The material \"" + std::string(address) + "\" could not be made");
            return 0;
        }
    }
    ++entry.users;
    const int handle = _nextHandle++;
    _handles.emplace(handle, found->first);
    return handle;
}

engine::Material* MaterialCatalog::Asset(int handle) const {
    const auto open = _handles.find(handle);
    if (open == _handles.end()) {
        return nullptr;
    }
    return _entries.find(open->second)->second.material.Get();
}

void MaterialCatalog::Release(int handle) {
    const auto open = _handles.find(handle);
    if (open == _handles.end()) {
        return;
    }
    Entry& entry = _entries.find(open->second)->second;
    _handles.erase(open);
    if (--entry.users == 0 && entry.material) {
        engine::Object::Destroy(entry.material.Get());
        entry.material = nullptr;
    }
}

} // namespace Game::Core
