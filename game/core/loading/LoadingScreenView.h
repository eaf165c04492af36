#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiFwd.h"

namespace Game::Core {

class LoadingController;

// Draws the loader's progress bar: each frame its fill is the controller's
// progress (the image shows values above 1 as full).
class LoadingScreenView final : public engine::MonoBehaviour {
public:
    // The scene's data: the bar image and the controller it shows.
    void Set(engine::Image* loadingBar, LoadingController* controller);

protected:
    void Update() override;

private:
    engine::Ref<engine::Image> _loadingBar;
    engine::Ref<LoadingController> _controller;
};

} // namespace Game::Core
