#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/UiFwd.h"
#include "kit/tween/Sequence.h"

namespace engine {
class GameObject;
}

namespace Game::Core::UI {

// What a booster slot's reel shows.
struct BoosterSlotViewProperties {
    bool Accented = false;
    std::string Title;
    engine::Sprite* Icon = nullptr;
    int Index = 0;
    // The icons the reel spins through.
    std::vector<engine::Sprite*> PossibleSprites;
    bool Locked = false;
};

// The slot-machine reel of a booster slot: its reel images, stacked along
// the moving spin target, and the title above. Spin runs the reel: a pause,
// then one tick per reel step, each a little slower than the one before, the
// last easing past and back onto the booster's icon; the slot at Index i
// runs i + 15 ticks after the first, so the reels of a row stop in order.
class BoosterSlotView : public engine::MonoBehaviour {
public:
    static constexpr float SpinPause = 1.0f;
    static constexpr int ExtraTicks = 15;
    static constexpr float FirstTickDuration = 0.02f;
    static constexpr float TickGrowth = 0.01f;
    static constexpr float LastTickExtra = 1.5f;
    static constexpr float TitleRevealDuration = 0.35f;

    // Editor fields.
    engine::Ref<engine::Text> _boosterTitle;
    std::vector<engine::Ref<engine::Image>> _slots;
    engine::Ref<engine::RectTransform> _spinTarget;
    engine::Ref<engine::GameObject> _accentVFX;
    // Only its sign is used: the way the reel images are stacked.
    float _spinSpeed = 1.0f;
    float _spinOffsetY = 0.0f;

    void SetBooster(const BoosterSlotViewProperties& properties);
    void SetTitle(const BoosterSlotViewProperties& properties);
    // Runs the reel, then shows the accent (when accented) and calls
    // `onFinished`. A reel stacked against the sign of _spinSpeed logs a
    // warning and neither spins nor calls back.
    void Spin(const BoosterSlotViewProperties& properties, std::function<void()> onFinished);

    // How long a reel of `index` takes from the call to its stop: the pause,
    // every tick and the slower last one.
    static float SpinDuration(int index);

    // The slot's tree under `parent`, its fields named children: the title
    // and a spin target with three reel images 200 apart, stacked downwards.
    static BoosterSlotView* Create(engine::Transform* parent);

protected:
    void OnDestroy() override;

private:
    engine::Sprite* RandomSprite(const std::vector<engine::Sprite*>& sprites) const;

    engine::Transient<kit::Sequence> _seq;
};

} // namespace Game::Core::UI
