/*
 * Keeps a process-wide list of containers by scope type, plus the type that counts as latest.
 * Registration, removal and updates change that one list, and lookups turn Latest into the stored
 * type before searching it. The list holds plain pointers and owns nothing, so a container has to
 * be taken out before it is destroyed.
 */
#include "game/core/containers/PKSceneContext.h"

#include <vector>

namespace Game::Core {
namespace {

struct Entry {
    SceneContextType type;
    kit::DiContainer* container;
};

struct Registry {
    // In registration order; registering a type again keeps its place.
    std::vector<Entry> entries;
    // Either None or a type that has an entry; registering, updating and removing each keep it so.
    SceneContextType latest = SceneContextType::None;
};

Registry& State() {
    static Registry registry;
    return registry;
}

// The result points into the vector, so it is good only until an entry is added or erased.
Entry* Find(SceneContextType type) {
    for (Entry& entry : State().entries) {
        if (entry.type == type) {
            return &entry;
        }
    }
    return nullptr;
}

// The project container while it is there: it outlives every scene, also
// when a reload registered it after scenes that were still listed. Else the
// earliest registered type left, else None.
SceneContextType Fallback() {
    if (Find(SceneContextType::Project)) {
        return SceneContextType::Project;
    }
    const auto& entries = State().entries;
    return entries.empty() ? SceneContextType::None : entries.front().type;
}

} // namespace

void PKSceneContext::InitSceneContext(kit::DiContainer& container, SceneContextType type) {
    if (Entry* entry = Find(type)) {
        entry->container = &container;
    } else {
        State().entries.push_back({type, &container});
    }
    // Also when an entry was only replaced: after Project, Meta and Project again, the latest is
    // Project, while the order stays Project, Meta.
    State().latest = type;
}

void PKSceneContext::RemoveSceneContext(SceneContextType type) {
    Registry& state = State();
    const auto removed = std::erase_if(state.entries, [type](const Entry& entry) { return entry.type == type; });
    if (removed > 0 && state.latest == type) {
        // Chosen after the erase, so the type just removed cannot be picked again.
        state.latest = Fallback();
    }
}

void PKSceneContext::RemoveContainer(const kit::DiContainer& container) {
    // The types are collected first because RemoveSceneContext erases from the very vector this
    // loop walks.
    std::vector<SceneContextType> holding;
    for (const Entry& entry : State().entries) {
        if (entry.container == &container) {
            holding.push_back(entry.type);
        }
    }
    for (SceneContextType type : holding) {
        RemoveSceneContext(type);
    }
}

void PKSceneContext::UpdateLatest(SceneContextType type) {
    if (HasContext(type)) {
        State().latest = type;
    }
}

bool PKSceneContext::HasContext(SceneContextType type) {
    return Find(type) != nullptr;
}

kit::DiContainer* PKSceneContext::GetContainerFor(SceneContextType type) {
    // With nothing registered this yields None, for which the search finds no entry, so the caller
    // gets null.
    if (type == SceneContextType::Latest) {
        type = State().latest;
    }
    const Entry* entry = Find(type);
    return entry ? entry->container : nullptr;
}

SceneContextType PKSceneContext::LatestType() {
    return State().latest;
}

kit::DiContainer& PKSceneContext::Require(SceneContextType type) {
    kit::DiContainer* container = GetContainerFor(type);
    if (!container) {
        // For Latest the message adds the type it stood for, as the requested name alone would not
        // tell which scope was absent.
        throw std::logic_error(
            "No container is registered for the scene context type " + std::string(SceneContextTypeName(type)) +
            (type == SceneContextType::Latest ? " (latest: " + std::string(SceneContextTypeName(LatestType())) + ")"
                                              : std::string()));
    }
    return *container;
}

} // namespace Game::Core
