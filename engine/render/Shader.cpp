/*
 * Declares shaders by name in the current GraphicsState and maps property names to integer ids.
 * The constructor resolves its property names through PropertyToID, so HasProperty only compares
 * integers.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "engine/render/GraphicsState.h"

namespace engine {

Shader::Shader(std::string name, std::vector<std::string> properties) {
    SetName(std::move(name));
    for (const auto& property : properties) {
        _properties.push_back(PropertyToID(property));
    }
}

Shader* Shader::Create(std::string name, std::vector<std::string> properties) {
    // A repeated name returns the first shader unchanged, and the properties passed this time are
    // ignored.
    if (Shader* existing = Find(name)) {
        return existing;
    }
    Shader* shader = Object::Create<Shader>(std::move(name), std::move(properties));
    // Without a current state the shader is still created, but Find cannot return it.
    if (GraphicsState* state = GraphicsState::Current()) {
        state->shaders.push_back(shader);
    }
    return shader;
}

Shader* Shader::Find(std::string_view name) {
    GraphicsState* state = GraphicsState::Current();
    if (!state) {
        return nullptr;
    }
    for (const auto& shader : state->shaders) {
        if (shader && shader->name() == name) {
            return shader.Get();
        }
    }
    return nullptr;
}

int Shader::PropertyToID(std::string_view name) {
    // Ids are process-wide so that statics resolved once (as the game does)
    // stay valid across engines in one process.
    static std::mutex mutex;
    static std::unordered_map<std::string, int> ids;
    // The lock spans both lookup and insert, so two threads asking for one new name get the same
    // id.
    std::lock_guard lock(mutex);
    auto it = ids.find(std::string(name));
    if (it != ids.end()) {
        return it->second;
    }
    // Ids count up from 1 in order of first use, so the third new name gets 3. Entries are never
    // removed, so no id is handed out twice.
    const int id = static_cast<int>(ids.size()) + 1;
    ids.emplace(std::string(name), id);
    return id;
}

bool Shader::HasProperty(int id) const { return std::find(_properties.begin(), _properties.end(), id) != _properties.end(); }

} // namespace engine
