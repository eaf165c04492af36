#include "game/battle/hud/standins/BoosterScreensStandIn.h"

namespace Game::Core::UI {

void BoosterPreLevelScreenStandIn::OnOpening() {
    StandInScreen<IBoosterPreLevelScreen>::OnOpening();
    _continuePending = true;
}

void BoosterPreLevelScreenStandIn::Update() {
    if (!_continuePending) {
        return;
    }
    _continuePending = false;
    auto props = std::dynamic_pointer_cast<BoostersPreLevelScreenProperties>(PropertiesBase());
    // Opened by hand (a crawl, a test) it stays open as any screen would.
    if (props && props->OnContinue) {
        props->OnContinue();
    }
}

kit::Task<bool> HardLevelScreenStandIn::HandleHardLevelTorpedoes(kit::CancellationToken cancellationToken) {
    static_cast<void>(cancellationToken);
    UI_Close();
    co_return false;
}

} // namespace Game::Core::UI
