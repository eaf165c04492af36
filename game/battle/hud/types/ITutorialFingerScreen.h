#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ui/types/IScreen.h"
#include "game/core/ui/types/ScreenPropertiesBase.h"

namespace Game::Core::UI {

// Opens the pointing finger on the element `Target`; `UseBg` dims the rest
// of the screen around it.
class TutorialFingerScreenProps final : public Lumarth::UIFramework::ScreenPropertiesBase {
public:
    explicit TutorialFingerScreenProps(engine::RectTransform* target, bool useBg = true)
        : Target(target), UseBg(useBg) {}

    engine::Ref<engine::RectTransform> Target;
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
