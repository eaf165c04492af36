#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/hud/types/EMetaTutorialStep.h"
#include "game/core/ui/types/ScreenPropertiesBase.h"

namespace Game::Core::UI {

// One menu tutorial step on the tutorial screen: the step, what to call when
// the player has dismissed its hint, and the controls to lift above the
// dimming (none shows the tap-to-continue hint instead of the finger).
class MetaTutorialScreenProperties final : public Lumarth::UIFramework::ScreenPropertiesBase {
public:
    using StepFinished = std::function<void(EMetaTutorialStep)>;

    MetaTutorialScreenProperties(EMetaTutorialStep step, StepFinished onStepFinished,
                                 std::vector<engine::Ref<engine::RectTransform>> targets)
        : Targets(std::move(targets)), Step(step), OnStepFinished(std::move(onStepFinished)) {}

    std::vector<engine::Ref<engine::RectTransform>> Targets;
    EMetaTutorialStep Step = EMetaTutorialStep::Undefined;
    StepFinished OnStepFinished;
};

} // namespace Game::Core::UI
