#pragma once

#include <memory>

#include "game/core/containers/MonoInstaller.h"
#include "game/core/util/scene/INeedEditorInitialization.h"
#include "kit/di/DiFwd.h"

namespace Game::Weapons {

class BlueprintContainer;

// The blueprint system, on the project context: the blueprint signals with
// their interfaces, the shared pool of scene components (ObjectSpawner as the
// IMultiMonoPool) and the blueprint list, indexed when the container starts.
class BlueprintSystemInstaller final : public Core::MonoInstaller, public Core::INeedEditorInitialization {
public:
    // The blueprint list; without one the shipped list is read.
    std::shared_ptr<BlueprintContainer> blueprintContainer;

    void InstallBindings(kit::DiContainer& container) override;
    void EditorInitialization() override {}

    // The two blueprint signals, each with its interfaces.
    static void DeclareSignals(kit::DiContainer& container);
};

} // namespace Game::Weapons
