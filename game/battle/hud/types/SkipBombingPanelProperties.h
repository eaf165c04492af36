#pragma once

#include <utility>

#include "engine/scene/Ref.h"
#include "game/core/ui/types/ScreenPropertiesBase.h"

namespace Game {
class VirtualCamera;
}

namespace Game::Core::UI {

// Opens the skip-bombing top view over the ability's own top-view camera,
// which the panel pans.
class SkipBombingPanelProperties final : public Lumarth::UIFramework::ScreenPropertiesBase {
public:
    explicit SkipBombingPanelProperties(engine::Ref<VirtualCamera> topViewCamera)
        : TopViewCamera(std::move(topViewCamera)) {}

    engine::Ref<VirtualCamera> TopViewCamera;
};

} // namespace Game::Core::UI
