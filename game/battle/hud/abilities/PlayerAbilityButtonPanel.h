#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/hud/types/IPlayerAbilityButtonPanel.h"
#include "game/battle/hud/types/PlayerAbilityPanelProperties.h"
#include "game/core/pools/MultiComponentPool.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UITransition.h"

namespace engine {
class Engine;
class LayoutGroup;
} // namespace engine

namespace Game::Core::UI {

class AbilityButton;

// The row of ability buttons, one per ability of the level in the order the
// abilities came. Its buttons are pooled for its lifetime, one template per
// ability type (the ability's own, else the default); a close hands them all
// back for the next opening.
class PlayerAbilityButtonPanel : public Lumarth::UIFramework::UIScreen<PlayerAbilityPanelProperties>,
                                 public IPlayerAbilityButtonPanel {
public:
    static constexpr std::string_view TemplateName = "PlayerAbilityButtonPanel";

    // Editor field: the buttons are placed under it.
    engine::Ref<engine::LayoutGroup> buttonLayoutGroup;

    // Registers the panel's template and the default button's.
    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }

    void AddAbility(AbilityType type) override;
    void RemoveAbility(AbilityType type) override;

    // The buttons shown, in the row's order.
    std::vector<AbilityButton*> Buttons() const;

protected:
    void OnCreated() override;
    void OnOpening() override;
    void OnClosed() override;
    void OnDestroy() override;

private:
    struct State {
        std::unique_ptr<PoolingSystem::source::Pools::MultiComponentPool<AbilityButton>> abilityButtonPool;
        std::map<AbilityType, engine::Ref<AbilityButton>> activeButtonDictionary;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Core::UI
