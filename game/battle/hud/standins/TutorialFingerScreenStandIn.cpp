/*
 * Takes target and background flag afresh at each opening; without properties of the finger's
 * type, no target and a background.
 */
#include "game/battle/hud/standins/TutorialFingerScreenStandIn.h"

#include <memory>

#include "engine/ui/RectTransform.h"

namespace Game::Core::UI {

void TutorialFingerScreenStandIn::OnOpening() {
    StandInScreen<ITutorialFingerScreen>::OnOpening();
    auto props = std::dynamic_pointer_cast<TutorialFingerScreenProps>(PropertiesBase());
    _target = props ? props->Target.Get() : nullptr;
    _useBg = props ? props->UseBg : true;
}

} // namespace Game::Core::UI
