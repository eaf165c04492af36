#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/flow/types/LoseType.h"
#include "game/battle/hud/types/ILoseScreen.h"
#include "game/battle/hud/types/LoseScreenProperties.h"
#include "game/core/flow/types/MissionProgressType.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UITransition.h"
#include "game/events/timed/types/TimedFwd.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/tasks/CancellationTokenSource.h"

namespace engine {
class Button;
class Engine;
class GameObject;
class Text;
} // namespace engine
namespace Game {
class CoreGameplayLevelStreakController;
class MissionConfig;
class MissionManager;
} // namespace Game
namespace Game::Menus {
class CurrencyValuesUI;
}
namespace Pellan::PellanKeltaIntegration::Load {
class IEgpOptionProvider;
}

namespace Game::Core::UI {

class AdsButton;
class BadgeViewController;
class EgpButtonConfigurator;

// Tells why a level was lost, what it would have paid and the enemies left,
// and offers the ways on: continue by a paid offer (basic or premium, a
// rewarded video or upgrade points) or the lose reason's rewarded video,
// restart, abort to the armory, give up, or cancel a raid run. It answers
// the mission flow only through its record's three events; the flow takes
// the first.
class LoseScreen final : public Lumarth::UIFramework::UIScreen<LoseScreenProperties>, public ILoseScreen {
public:
    static constexpr std::string_view TemplateName = "LoseScreen";
    static constexpr const char* DestroyedKey = "game_lost_message_destroyed";
    static constexpr const char* HospitalKey = "game_lost_message_hospital";
    static constexpr const char* AmmoKey = "game_lost_message_ammo";
    static constexpr const char* TorpedoesKey = "game_lost_button_torpedos";
    static constexpr const char* ShellsKey = "game_lost_button_shells";
    static constexpr const char* GunAmmoKey = "content_shared_gunAmmo_7.62x51mm";

    // What the screen reads of the configuration when it opens.
    struct Rules {
        bool egpEconomyEnabled = true;
        int32_t shellMultiplier = 2;
        int32_t noAmmoAdsRewards = 10;
        Pellan::PellanKeltaIntegration::Load::IEgpOptionProvider* regularOptions = nullptr;
        Pellan::PellanKeltaIntegration::Load::IEgpOptionProvider* raidOptions = nullptr;
    };

    // The game adds the raid's score view to "_raidPossibleRewards"; left
    // out, the block stays empty.
    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine,
                                                             std::function<void(engine::GameObject&)> raidResult = {});

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }

    void Inject(kit::DiContainer& container);

    // Scene references, in the template's order.
    engine::Ref<engine::Text> _headerText;
    engine::Ref<engine::Text> _bonusLabel;
    engine::Ref<engine::Text> _bonusTorpedoesText;
    engine::Ref<engine::GameObject> _buttonsContainer;
    engine::Ref<Menus::CurrencyValuesUI> _possibleRewards;
    engine::Ref<engine::GameObject> _raidPossibleRewards;
    engine::Ref<BadgeViewController> _enemiesLeft;
    engine::Ref<engine::Button> _buttonRestart;
    engine::Ref<engine::Button> _buttonArmory;
    engine::Ref<engine::Button> _buttonRaidCancel;
    engine::Ref<AdsButton> _bonusTorpedoes;
    engine::Ref<AdsButton> _friendlyShip;
    engine::Ref<AdsButton> _repair;
    engine::Ref<EgpButtonConfigurator> egpButtonConfigurator;
    engine::Ref<engine::Button> egpGiveUpButton;

    MissionProgressType ProgressType() const;
    bool IsRaid() const { return ProgressType() == MissionProgressType::RaidEvent; }
    bool EgpEconomyEnabled() const { return _state->egpEconomyEnabled; }

    void ConfigureArmoryButton();
    void ConfigureRestartButtons();
    void ConfigureRaidCancelButton();
    void ConfigureEgpButtons(bool isTorpedoType);
    void SetState(::Game::LoseType loseType);
    void OpenRestartButtons();
    void ShowRewardVariant(const engine::Ref<AdsButton>& target, int32_t rewardedTorpedoes, int32_t healPercent);

protected:
    void OnCreated() override;
    void OnOpening() override;
    void OnOpened() override;
    void OnClosing() override;
    void OnDestroyed() override;

private:
    void TakeServices();
    Rules ReadRules() const;
    const MissionConfig* Mission() const;
    bool IsBonusMission() const;
    bool PrimaryAmmoIsTorpedo() const;
    void OnClick(const engine::Ref<engine::Button>& button, std::function<void()> action);
    void CancelOffers();
    void RaiseAbort(bool toArmory);
    // Asks the raid's cancel confirmation, which gives the raid up on a yes.
    void OpenRaidCancelScreen();
    void RaiseRestart();
    void RaiseReward(const EgpReward& reward);

    struct State {
        std::optional<Rules> boundRules;
        Rules rules;
        MissionManager* missionManager = nullptr;
        CoreGameplayLevelStreakController* streaks = nullptr;
        const ::Game::Events::IRaidProgressHandler* raidHandler = nullptr;
        bool egpEconomyEnabled = true;
        std::optional<kit::CancellationTokenSource> offers;
        // The click handlers this opening added.
        std::vector<kit::Disposable> clicks;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Core::UI
