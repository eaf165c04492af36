#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/hud/types/ICoreBonusRewardPanel.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UITransition.h"
#include "kit/core/Disposable.h"

namespace engine {
class Engine;
class GameObject;
class RectTransform;
} // namespace engine
namespace kit {
class SignalBus;
}
namespace Game::Menus {
class IRewardReceiver;
}

namespace Game::Core::UI {

// The bonus level's reward panel: every destroyed bonus target (a plane, a
// paratrooper, a reward target, two cargos in three) sends three upgrade
// points flying from the target's screen position to the panel's counter.
class CoreBonusRewardPanel final : public Lumarth::UIFramework::UIScreen<>, public ICoreBonusRewardPanel {
public:
    static constexpr std::string_view TemplateName = "CoreBonusRewardPanel";
    static constexpr int32_t PointsPerTarget = 3;

    // The game adds the counter's reward receiver to "_dooberTarget".
    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine,
                                                             std::function<void(engine::GameObject&)> receiver = {});

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }

    engine::Ref<engine::GameObject> _dooberTarget;
    engine::Ref<engine::GameObject> _extraFeedbackObj;

    void OnRewardTarget(engine::Vector3 position, bool hasExtraFeedback, bool isCargo);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    struct State {
        kit::SignalBus* bus = nullptr;
        Menus::IRewardReceiver* receiver = nullptr;
        engine::RectTransform* canvasRect = nullptr;
        std::vector<kit::Disposable> subscriptions;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Core::UI
