#pragma once

#include <vector>

#include "engine/render/ParticleSystem.h"
#include "game/core/flow/SceneController.h"

namespace Game::Core {

// The menu scene. The meta scene shows part of the menu behind it: on the way
// to the meta scene the shared objects stay visible and the particles freeze;
// on the way back they play on from where they stopped.
class MenuSceneController final : public SceneController {
public:
    SceneType ControllerSceneType() const override { return SceneType::Menu; }

    void SetObjectsSharedWithMeta(const std::vector<engine::GameObject*>& objects);
    void SetParticlesToPauseOnMeta(const std::vector<engine::ParticleSystem*>& particles);

protected:
    void OnSceneChange(const SceneChangedSignal& signal) override;
    void OnSceneShow(SceneType origin) override;
    void OnSceneHide(SceneType target) override;

private:
    void SetSharedActive(bool active);

    std::vector<engine::Ref<engine::GameObject>> _objectsSharedWithMeta;
    std::vector<engine::Ref<engine::ParticleSystem>> _particlesToPauseOnMeta;
};

} // namespace Game::Core
