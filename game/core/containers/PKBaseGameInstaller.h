#pragma once

#include <utility>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/core/containers/MonoInstaller.h"
#include "game/core/containers/SceneContext.h"
#include "game/core/containers/SceneContextType.h"

namespace Game::Core {

// The base of the scene installers. Its step registers the scene's container
// in PKSceneContext under `_type` once every installer of the context ran, so
// the new container becomes the latest; destroying the installer (its scene
// unloads) removes that entry again. A derived installer calls this
// InstallBindings first.
class PKBaseGameInstaller : public MonoInstaller {
public:
    void InstallBindings(kit::DiContainer& container) override;

    SceneContextType Type() const { return _type; }
    // The scene's context; when unset, the one on this object or its parents.
    void SetContext(SceneContext* context) { _context = context; }

protected:
    explicit PKBaseGameInstaller(SceneContextType type = SceneContextType::None) : _type(type) {}

    // Raised by the context after all its installers ran.
    virtual void OnPostInstall();
    void OnDestroy() override;

    engine::Ref<SceneContext> _context;
    SceneContextType _type;

private:
    engine::Transient<kit::DiContainer*> _installed{std::in_place, nullptr};
};

} // namespace Game::Core
