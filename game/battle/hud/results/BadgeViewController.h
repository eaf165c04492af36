#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/hud/results/BadgeType.h"
#include "game/battle/hud/types/HudFwd.h"
#include "game/core/ui/ITransitionable.h"
#include "kit/tasks/TaskGroup.h"

namespace engine {
class Sprite;
class Transform;
} // namespace engine
namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}

namespace Game::Core::UI {

class BadgeItem;
class BadgeViewsData;

// The reward breakdown of a result screen: one tile per kind of deed, made
// from the win or the lose record in a fixed order, and popped in one after
// another by the screen's transition (each tile then shines and counts its
// sum up). The tiles live until the next Show.
class BadgeViewController : public engine::MonoBehaviour, public Lumarth::UIFramework::ITransitionable {
public:
    static constexpr const char* TemplateName = "BadgeViewController";
    static constexpr float PopInterval = 0.25f;
    static constexpr float PopSeconds = 0.15f;
    static constexpr float CountUpSeconds = 0.5f;

    std::shared_ptr<BadgeViewsData> _badgeImageData;
    // The tile copied for every badge; kept switched off.
    engine::Ref<BadgeItem> _badgeItemPrefab;
    engine::Ref<engine::Sprite> _raidCurrencyIcon;

    // In this order, each only when its count is at least 1: the mission's
    // rank points, the port bonus (ports on and a bonus), the gold hammers,
    // ships, bosses, planes, paratroopers, their planes, cargo, the
    // torpedoes (or shells) left where the mission counts them and pays for
    // them, and the precision hits where the feature is on.
    void ShowWinBadges(const WinScreenProperties& record);
    // The ships and planes left.
    void ShowLoseBadges(const LoseScreenProperties& record);
    // A raid mission: the raid's currency on every tile, and no rank, port
    // or gold tile.
    void SetRaid();
    void RemoveBadge(BadgeType type);
    void InitBadges();
    void CreateBadge(int count, int point, BadgeType type);

    // Each tile pops in 0.25 s after the one before, in 0.15 s, then shines
    // and counts its sum up in 0.5 s; the length is 0.25 s a tile and 0.15 s.
    Lumarth::UIFramework::TransitionCallbackStruct StartTransitions(bool isIntro) override;
    void OnTransitionFinished() override {}

    // The tiles in creation order; none before the first Show.
    std::vector<BadgeItem*> Badges() const;
    // For a controller outside a running game: the configuration to read
    // (else the run's newest).
    void UseConfiguration(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* config) {
        _state->config = config;
    }

    // The row with its tile template and the shipped looks under `parent`.
    static BadgeViewController* Create(engine::Transform* parent);

protected:
    void OnDestroy() override;

private:
    struct State {
        std::optional<std::vector<engine::Ref<BadgeItem>>> badges;
        Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* config = nullptr;
        std::unique_ptr<kit::TaskGroup> countUps = std::make_unique<kit::TaskGroup>();
    };
    engine::Transient<State> _state;
};

} // namespace Game::Core::UI
