#pragma once

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ui/types/IScreen.h"
#include "game/core/ui/types/ScreenPropertiesBase.h"

namespace Game::Core::UI {

// Opens the pointing finger on the element `Target`, or without one at
// `TargetPosition`; `UseBg` dims the rest of the screen around it.
class TutorialFingerScreenProps final : public Lumarth::UIFramework::ScreenPropertiesBase {
public:
    TutorialFingerScreenProps() = default;
    explicit TutorialFingerScreenProps(engine::RectTransform* target, bool useBg = true)
        : Target(target), UseBg(useBg) {}
    explicit TutorialFingerScreenProps(engine::Vector3 targetPosition, bool useBg = true)
        : TargetPosition(targetPosition), UseBg(useBg) {}

    engine::Ref<engine::RectTransform> Target;
    engine::Vector3 TargetPosition{0.0f};
    bool UseBg = true;
};

// The pointing-finger overlay of the tutorials.
class ITutorialFingerScreen : public virtual Lumarth::UIFramework::IScreen {
public:
    // Moves the finger to another element.
    virtual void SetTarget(engine::RectTransform* target) = 0;
    // Takes the finger away; the screen stays open.
    virtual void CleanTarget() = 0;

protected:
    ITutorialFingerScreen() = default;
};

} // namespace Game::Core::UI
