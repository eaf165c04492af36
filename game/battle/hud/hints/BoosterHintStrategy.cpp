/*
 * Waits for the booster screen, then pauses the level and shows the hint until it closes.
 */
#include "game/battle/hud/hints/BoosterHintStrategy.h"

#include <memory>

#include "game/battle/hud/types/IBoosterPreLevelScreen.h"
#include "game/battle/hud/types/IHintScreen.h"
#include "game/core/ui/UIManager.h"
#include "kit/core/Disposable.h"
#include "kit/tasks/Waits.h"

namespace Game {

bool BoosterHintStrategy::CanHandle(const Config& config) const {
    return config.Placement == Config::PlacementType::Booster;
}

kit::Task<> BoosterHintStrategy::ShowHint(Config config, kit::CancellationToken token,
                                         std::shared_ptr<MissionHintSequence> sequence) {
    static_cast<void>(token);
    static_cast<void>(sequence);
    Core::UIManager* ui = _uiManager;
    if (!ui) {
        co_return;
    }
    // Across the level's end too: the booster screen comes before the level.
    auto boosterScreenOpen = [ui] { return ui->IsOpen<Core::UI::IBoosterPreLevelScreen>(); };
    // The token is not consulted, so cancelling does not end this wait.
    co_await kit::WaitUntil(boosterScreenOpen);
    auto closeHint = [ui] { ui->TryClose<Core::UI::IHintScreen>(); };
    // Subscribed before the hint is shown, because the await below lasts as long as the hint. The
    // local keeps the subscription until the coroutine ends.
    kit::Disposable withTheBoosterScreen = ui->AddEventForScreen<Core::UI::IBoosterPreLevelScreen>(
        Lumarth::UIFramework::OnScreenEvent::Closed, closeHint);
    SetPauseState(true);
    kit::Task<> screen = ShowHintScreen(config);
    co_await screen;
    // Reached once the hint has closed, however that came about.
    SetPauseState(false);
}

} // namespace Game
