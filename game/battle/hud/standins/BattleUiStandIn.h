#pragma once

#include <functional>

#include "engine/scene/Transient.h"
#include "game/battle/hud/standins/StandInScreen.h"
#include "game/battle/hud/types/IBattleUi.h"

namespace Game::Core::UI {

// Stands in for the battle HUD: keeps what it is told, so the flow's calls
// can be seen (TargetsCount, IsShowing), and runs the skip callback on Skip().
class BattleUiStandIn final : public StandInScreen<IBattleUi> {
public:
    void OnHideWhenLoseScreenShowing() override { _state->healthBarHidden = true; }
    void ShowSkip(std::function<void()> callback) override { _state->skip = std::move(callback); }
    void SetVisibility(bool isShowing) override { _state->showing = isShowing; }
    void SetVisibilityPerObject(bool visible) override { _state->partsShowing = visible; }
    void SetTargetsCount(int count, bool) override { _state->targets = count; }

    int TargetsCount() const { return _state->targets; }
    bool IsShowing() const { return _state->showing && _state->partsShowing; }
    bool HealthBarHidden() const { return _state->healthBarHidden; }
    // A press on the panel while the skip hint is up.
    void Skip();

protected:
    void OnOpening() override;

private:
    struct State {
        int targets = 0;
        bool showing = true;
        bool partsShowing = true;
        bool healthBarHidden = false;
        std::function<void()> skip;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Core::UI
