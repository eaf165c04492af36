#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/Transient.h"
#include "game/meta/progression/GunProgressUtil.h"
#include "game/meta/progression/UnlockProgressViewBase.h"
#include "kit/di/DiFwd.h"
#include "kit/tasks/Task.h"

namespace engine {
class Transform;
}
namespace Game::Menus {
class XpToRankIconMap;
}

namespace Game::Meta {

class GunProgressHandler;

// The progress towards the next gun: a slider from the gun before it to it,
// and the unlocked look once this update reaches it. Registers with the gun
// progress handler while enabled; its services come from the meta scene's
// container.
class GunProgressView final : public UnlockProgressViewBase {
public:
    static constexpr std::string_view ProgressTextKey = "result_screen_gun_unlock_progress";

    // Builds the view's tree under `parent`, switched off.
    static GunProgressView* Create(engine::Transform* parent);

    void Inject(kit::DiContainer& container);
    // For a view wired by hand.
    void Use(GunProgressHandler* handler, Menus::XpToRankIconMap* rankMap);

    // The state for `xp`; with no gun locked the view switches off, else it
    // shows the next gun's progress and fades in after `delay` seconds.
    void Initialize(int64_t xp, float delay);
    // While active in the scene: the slider runs to the state's end, and an
    // update that unlocks the gun shows it unlocked, then waits 0.2 s.
    kit::Task<> OnRankUpdated(GunProgressState state);

protected:
    void Awake() override;
    void Register() override;
    void Unregister() override;

private:
    struct Links {
        GunProgressHandler* handler = nullptr;
        Menus::XpToRankIconMap* rankMap = nullptr;
        bool linked = false;
    };
    engine::Transient<Links> _links;
};

} // namespace Game::Meta
