#include "game/core/containers/PKSceneContext.h"

#include <vector>

#include "kit/dotnet/Dictionary.h"

namespace Game::Core {
namespace {

struct Registry {
    // Iterates like the runtime's dictionary: "the first remaining type"
    // depends on where freed slots are reused.
    kit::Dictionary<SceneContextType, kit::DiContainer*> containers;
    SceneContextType latest = SceneContextType::None;
};

Registry& State() {
    static Registry registry;
    return registry;
}

SceneContextType FirstRegistered() {
    for (const auto& entry : State().containers) {
        return entry.Key;
    }
    return SceneContextType::None;
}

} // namespace

void PKSceneContext::InitSceneContext(kit::DiContainer& container, SceneContextType type) {
    State().containers.GetOrAdd(type) = &container;
    State().latest = type;
}

void PKSceneContext::RemoveSceneContext(SceneContextType type) {
    Registry& state = State();
    if (!state.containers.Remove(type)) {
        return;
    }
    if (state.latest == type) {
        state.latest = FirstRegistered();
    }
}

void PKSceneContext::RemoveContainer(const kit::DiContainer& container) {
    std::vector<SceneContextType> holding;
    for (const auto& entry : State().containers) {
        if (entry.Value == &container) {
            holding.push_back(entry.Key);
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

bool PKSceneContext::HasContext(SceneContextType type) { return State().containers.ContainsKey(type); }

kit::DiContainer* PKSceneContext::GetContainerFor(SceneContextType type) {
    if (type == SceneContextType::Latest) {
        type = State().latest;
    }
    kit::DiContainer* container = nullptr;
    return State().containers.TryGetValue(type, container) ? container : nullptr;
}

SceneContextType PKSceneContext::LatestType() { return State().latest; }

kit::DiContainer& PKSceneContext::Require(SceneContextType type) {
    kit::DiContainer* container = GetContainerFor(type);
    if (!container) {
        throw std::logic_error("No container is registered for the scene context type " +
                               std::string(SceneContextTypeName(type)) +
                               (type == SceneContextType::Latest
                                    ? " (latest: " + std::string(SceneContextTypeName(LatestType())) + ")"
                                    : std::string()));
    }
    return *container;
}

} // namespace Game::Core
