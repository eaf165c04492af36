#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/meta/progression/TorpedoProgressUtil.h"
#include "game/meta/progression/UnlockProgressViewBase.h"
#include "kit/di/DiFwd.h"
#include "kit/tasks/Task.h"

namespace engine {
class Text;
class Transform;
} // namespace engine
namespace Game::Menus {
class XpToRankIconMap;
}
namespace Game::Weapons {
class AmmoHandler;
}

namespace Game::Meta {

class TorpedoProgressHandler;

// The progress towards the next premium torpedo: its short name, a slider
// from the torpedo before it to it, and the unlocked look once this update
// reaches it. Registers with the torpedo progress handler while enabled;
// its services come from the meta scene's container.
class TorpedosProgressView final : public UnlockProgressViewBase {
public:
    static constexpr std::string_view ProgressTextKey = "result_screen_ torpedo_unlock_progress";
    static constexpr std::string_view UnlockedTextKey = "result_screen_ torpedo_unlock_result";

    // Builds the view's tree under `parent`, switched off.
    static TorpedosProgressView* Create(engine::Transform* parent);

    engine::Ref<engine::Text> torpedoNameText;

    void Inject(kit::DiContainer& container);
    // For a view wired by hand.
    void Use(TorpedoProgressHandler* handler, Menus::XpToRankIconMap* rankMap, const Weapons::AmmoHandler* ammo);

    // Disabled: hidden and switched off. Otherwise the state for `xp`; with no
    // torpedo locked the view switches off, else it shows the next torpedo
    // and fades in after `delay` seconds.
    void Initialize(bool isEnabled, int64_t xp, float delay);
    // While active in the scene: the slider runs to the state's end, and an
    // update that unlocks the torpedo shows it unlocked, then waits 0.2 s.
    kit::Task<> OnRankUpdated(TorpedoProgressState state);

protected:
    void Awake() override;
    void Register() override;
    void Unregister() override;

private:
    struct Links {
        TorpedoProgressHandler* handler = nullptr;
        Menus::XpToRankIconMap* rankMap = nullptr;
        const Weapons::AmmoHandler* ammo = nullptr;
        bool linked = false;
    };
    engine::Transient<Links> _links;
};

} // namespace Game::Meta
