#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/meta/progression/IProgressView.h"
#include "game/meta/progression/types/RankSignals.h"
#include "kit/di/DiFwd.h"
#include "kit/tasks/Task.h"
#include "kit/tween/Tweener.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Slider;
class Transform;
} // namespace engine
namespace Game::Core {
class UIGrayscale;
}
namespace Game::Menus {
class XpToRankIconMap;
}

namespace Game::Meta {

class BonusProgressHandler;
struct UnlockSources;

// The progress towards the next bonus mission: a slider from 0 to 1 that
// shows the previous progress and runs to the new one on the next rank
// update, or the ready look while a bonus mission is waiting. It never shows
// while chapters are on. Registers with the bonus progress handler while
// enabled; its services come from the latest scene's container.
class BonusProgressView final : public engine::MonoBehaviour, public IProgressView {
public:
    static constexpr float SliderDelay = 0.4f;
    // The tween takes this long per whole progress.
    static constexpr float SecondsPerProgress = 0.5f;

    // Builds the view's tree under `parent`, switched off.
    static BonusProgressView* Create(engine::Transform* parent);

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::GameObject> sliderBar;
    engine::Ref<engine::GameObject> unlockedText;
    engine::Ref<engine::GameObject> progressText;
    engine::Ref<Core::UIGrayscale> grayscaleEffect;

    void Inject(kit::DiContainer& container);
    // For a view wired by hand.
    void Use(BonusProgressHandler* handler, Menus::XpToRankIconMap* rankMap);

    // Off while the bonus levels are off; otherwise the slider at the
    // progress before the gain, in the ready look while a bonus mission
    // waits, else in the progress look.
    void Initialize(int64_t currentXp, int64_t prevXp);
    // Shown (alpha 1, switched on) only when asked and chapters are off;
    // stops the running slider tween either way.
    void SetActive(bool active);
    // Stops the slider tween where it is.
    void StopAnimations();
    // Once initialised and switched on: shown; unless a bonus mission waits,
    // the slider jumps to the previous progress and runs, linear, to the new
    // one in 0.5 s per whole progress after 0.4 s.
    kit::Task<> OnRankUpdated(RankUpdateData record);

    bool IsInitialized() const { return _state->initialized; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The final progress; the slider from 0 to 1 at the previous one.
    float SetUpSlider(const RankUpdateData& record);
    void ShowReadyState();
    void ShowProgressState();
    UnlockSources Sources() const;
    bool BonusMissionWaiting() const;

    struct State {
        BonusProgressHandler* handler = nullptr;
        Menus::XpToRankIconMap* rankMap = nullptr;
        bool linked = false;
        bool initialized = false;
        kit::Tweener sequence;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Meta
