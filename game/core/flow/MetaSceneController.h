#pragma once

#include "game/core/flow/IDioramaDisplay.h"
#include "game/core/flow/SceneController.h"

namespace Game::Core {

// The meta (port) scene. It has no context of its own: its members come from
// the meta container, which the menu scene installs.
class MetaSceneController final : public SceneController {
public:
    SceneType ControllerSceneType() const override { return SceneType::Meta; }

    // The scene's DioramaManager (an engine object); without one set, the one
    // registered in the meta container.
    void SetDioramaManager(IDioramaDisplay* dioramaManager) { _dioramaManager = dioramaManager; }

protected:
    void OnAwake() override;
    void OnSceneShow(SceneType origin) override;
    void OnSceneHide(SceneType target) override;

private:
    void FindDioramaManager();

    engine::Ref<IDioramaDisplay> _dioramaManager;
};

} // namespace Game::Core
