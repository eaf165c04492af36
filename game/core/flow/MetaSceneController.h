#pragma once

#include "game/core/flow/SceneController.h"
#include "game/meta/progression/DioramaManager.h"

namespace Game::Core {

// The meta (port) scene. It has no context of its own: its members come from
// the meta container, which the menu scene installs.
class MetaSceneController final : public SceneController {
public:
    SceneType ControllerSceneType() const override { return SceneType::Meta; }

    void SetDioramaManager(Meta::DioramaManager* dioramaManager) { _dioramaManager = dioramaManager; }

protected:
    void OnAwake() override;
    void OnSceneShow(SceneType origin) override;
    void OnSceneHide(SceneType target) override;

private:
    engine::Ref<Meta::DioramaManager> _dioramaManager;
};

} // namespace Game::Core
