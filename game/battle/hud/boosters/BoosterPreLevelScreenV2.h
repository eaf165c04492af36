#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/battle/hud/boosters/BoosterPreLevelScreen.h"

namespace Game::Core::UI {

// The second design of the booster choice: the first one's, with the level's
// enemy count and its ammunition, and a tinted look for a mission with a
// hard chunk. Shown while UseV2Screen is on.
class BoosterPreLevelScreenV2 : public BoosterPreLevelScreen {
public:
    static constexpr const char* TemplateName = "BoosterPreLevelScreenV2";

    class HardLevelVisualHandler {
    public:
        std::vector<engine::Ref<engine::Image>> _tintedImages;
        std::vector<engine::Ref<engine::GameObject>> _hardLevelObjects;
        engine::Color _tintColor{1.0f, 0.35f, 0.3f, 1.0f};

        void Apply(bool hard);
    };

    // Editor fields.
    engine::Ref<engine::Text> _targetCountText;
    engine::Ref<engine::Text> _torpedoCountText;
    HardLevelVisualHandler _visualHandler;

    bool TestActive() const override;
    void HandleBoosterActivation(const std::shared_ptr<Player::BoosterOptionData>& option) override;

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

protected:
    void OnOpening() override;

private:
    void SetAmmunitionText();
};

} // namespace Game::Core::UI
