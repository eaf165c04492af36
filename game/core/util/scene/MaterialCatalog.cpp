/*
 * Makes materials on demand and shares each one among its users by counting them. Register stores
 * a factory under an address, Load runs it when no material is held and returns a handle, and
 * Release gives that handle back. Entries stay registered when their material goes, so an address
 * can be loaded again later.
 */
#include "game/core/util/scene/MaterialCatalog.h"

#include <utility>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "kit/core/Log.h"

namespace Game::Core {

namespace {

// The skyboxes a level file may name, with the exposure each is authored at.
struct ShippedSkybox {
    const char* address;
    float exposure;
    engine::Color tint;
};

constexpr ShippedSkybox ShippedSkyboxes[] = {
    {"Skybox_Day", 1.0f, {0.55f, 0.72f, 0.92f, 1.0f}},    {"Skybox_Overcast", 0.85f, {0.62f, 0.66f, 0.70f, 1.0f}},
    {"Skybox_Storm", 0.65f, {0.38f, 0.42f, 0.48f, 1.0f}}, {"Skybox_Arctic", 1.15f, {0.80f, 0.88f, 0.96f, 1.0f}},
    {"Skybox_Dusk", 0.8f, {0.85f, 0.55f, 0.40f, 1.0f}},   {"Skybox_Night", 0.5f, {0.05f, 0.07f, 0.15f, 1.0f}},
};

} // namespace

MaterialCatalog::MaterialCatalog(kit::MainLoop&) {
    for (const ShippedSkybox& skybox : ShippedSkyboxes) {
        // Only the recipe is stored here; the shader and material are created when Load calls the
        // factory.
        Register(skybox.address, [skybox] {
            engine::Shader* shader = engine::Shader::Create(
                SkyboxShaderName, {"_Exposure", "_Tint", "_GradientDefinition", "_HorizonOffset"});
            engine::Material* material = engine::Material::Create(shader);
            material->SetName(skybox.address);
            material->SetFloat("_Exposure", skybox.exposure);
            material->SetColor("_Tint", skybox.tint);
            return material;
        });
    }
}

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
    // Empty before the first load and again after the last release, so a factory can run more than
    // once. A failed one returns before the count or the handles change, and the next Load tries
    // again.
    if (!entry.material) {
        entry.material = entry.factory ? entry.factory() : nullptr;
        if (!entry.material) {
            kit::Log::Error("The material \"" + std::string(address) + "\" could not be made");
            return 0;
        }
    }
    ++entry.users;
    // Numbers only go up, so a released handle does not come to mean a later load.
    const int handle = _nextHandle++;
    _handles.emplace(handle, found->first);
    return handle;
}

engine::Material* MaterialCatalog::Asset(int handle) const {
    const auto open = _handles.find(handle);
    if (open == _handles.end()) {
        return nullptr;
    }
    // Entries are never erased, so an open handle's address is always found.
    return _entries.find(open->second)->second.material.Get();
}

void MaterialCatalog::Release(int handle) {
    const auto open = _handles.find(handle);
    if (open == _handles.end()) {
        return;
    }
    // Looked up before the erase, which destroys the address string that open refers to.
    Entry& entry = _entries.find(open->second)->second;
    _handles.erase(open);
    // With handles 1 and 2 open on one address, releasing 1 lowers users to 1 and keeps the
    // material; releasing 2 reaches 0 and destroys it.
    if (--entry.users == 0 && entry.material) {
        engine::Object::Destroy(entry.material.Get());
        entry.material = nullptr;
    }
}

} // namespace Game::Core
