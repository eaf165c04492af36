#pragma once

#include "engine/scene/Ref.h"
#include "game/battle/hud/standins/StandInScreen.h"
#include "game/battle/hud/types/ITutorialFingerScreen.h"

namespace engine {
class RectTransform;
}

namespace Game::Core::UI {

// Stands in for the tutorials' pointing finger: it draws nothing and keeps
// the element it points at (none once cleaned), which tests and the runner
// read. Each opening points at its properties' target.
class TutorialFingerScreenStandIn final : public StandInScreen<ITutorialFingerScreen> {
public:
    void SetTarget(engine::RectTransform* target) override { _target = target; }
    void CleanTarget() override { _target = nullptr; }
    engine::RectTransform* Target() const { return _target.Get(); }
    bool UsesBackground() const { return _useBg; }

protected:
    void OnOpening() override;

private:
    engine::Ref<engine::RectTransform> _target;
    bool _useBg = true;
};

} // namespace Game::Core::UI
