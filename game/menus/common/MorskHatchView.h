#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animation;
class ParticleSystem;
} // namespace engine

namespace Game::Menus {

// The hatch of the vehicle shown in the menu: it opens with its clip and a
// stream of bubbles, and closes with its other clip. It starts closed; an
// open hatch does not open again, nor a closed one close.
class MorskHatchView : public engine::MonoBehaviour {
public:
    static constexpr const char* OpenClip = "hatch_anim_open";
    static constexpr const char* CloseClip = "hatch_anim_close";

    engine::Ref<engine::Animation> _hatchAnimation;
    engine::Ref<engine::ParticleSystem> _bubbles;

    void SetHatchState(bool open);
    void OpenHatch();
    void CloseHatch();
    bool IsHatchOpen() const { return _isHatchOpen; }

private:
    bool _isHatchOpen = false;
};

} // namespace Game::Menus
