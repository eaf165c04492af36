#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/CoreFwd.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/menus/types/DooberViewType.h"
#include "game/menus/types/GenericDooberTargetType.h"
#include "game/meta/progression/types/ITrophyProgressPanel.h"
#include "game/meta/progression/types/TrophyReward.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IInjectable.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/CancellationToken.h"
#include "kit/tasks/Task.h"
#include "kit/tween/Sequence.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine
namespace Game::Core {
class ProgressBar;
}
namespace Game::Data {
class DataManager;
class TrophyProgressDataContainer;
} // namespace Game::Data
namespace Game::Menus {
class FeatureUnlockView;
class HintView;
} // namespace Game::Menus

namespace Game::Meta {

class ITrophyRewardsProvider;
class LootboxAssetsProvider;

// The trophy road's panel over the main menu: a bar from the last rewarded
// level to the next one, the next reward's picture, and an update sequence
// on the action queue that plays the levels gained since it last played.
// The sequence moves LatestLevelUpdate to the player level before anything
// animates, so a sequence cut short never plays again; a sequence that
// crosses several rewards shows one flight, for the first of them.
class TrophyProgressPanel final : public Lumarth::UIFramework::UIScreen<>,
                                  public ITrophyProgressPanel,
                                  public kit::IInjectable {
public:
    static constexpr std::string_view TemplateName = "TrophyProgressPanel";
    static constexpr int32_t UpdatePriority = 100;
    static constexpr int32_t IntroductionPriority = 300;
    static constexpr float IconFadeDuration = 0.5f;
    static constexpr float FillInterval = 0.5f;
    static constexpr float FillDelay = 0.7f;
    static constexpr float FlightLead = 0.1f;
    static constexpr float FlightWait = 1.5f;
    static constexpr int32_t AmmoFlightCount = 3;

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);
    // Builds the panel's tree under `parent`.
    static TrophyProgressPanel* Create(engine::Transform* parent);
    // Builds the panel onto that object (a template's root).
    static TrophyProgressPanel* Build(engine::RectTransform& root);

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }

    void Inject(kit::DiContainer& container) override;
    // For a panel built by hand.
    void Use(ITrophyRewardsProvider* rewards, kit::SignalBus* bus, Data::DataManager* dataManager);

    void SetTrophyView(const TrophyReward& reward, bool animated);
    kit::Task<> SetProgressView(int32_t lastRewardLevel, int32_t nextRewardLevel, int32_t currentLevel, bool anim);
    kit::Task<> UpdateSequenceAsync(kit::CancellationToken cancellation);
    kit::Task<> ShowLootboxDoober(kit::CancellationToken cancellation = {});
    kit::Task<> ShowAmmoUnlockDoober(kit::CancellationToken cancellation = {});
    void ShowMissionDoober();
    void SwitchHint();

    // The share of the bar at `current` between the two reward levels.
    static float Ratio(int32_t last, int32_t next, int32_t current);

    engine::Ref<Core::ProgressBar> progressBar;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Image> missionImage;
    engine::Ref<Menus::FeatureUnlockView> featureUnlockView;
    engine::Ref<Menus::HintView> hintView;
    engine::Ref<engine::Button> hintButton;
    engine::Ref<engine::GameObject> _seqFillVfx;
    float _fillDuration = 1.0f;
    std::shared_ptr<LootboxAssetsProvider> lootboxAssets;

protected:
    void OnCreated() override;
    void OnOpening() override;
    void OnOpened() override;
    void OnDestroyed() override;

private:
    Data::TrophyProgressDataContainer* Trophy() const;
    int32_t PlayerLevel() const;
    void ApplyTrophyView(const TrophyReward& reward);
    void SetLabel(int32_t last, int32_t next, int32_t current);
    kit::Task<> FlyRewardIcon(Menus::GenericDooberTargetType target, int32_t count, Menus::DooberViewType viewType,
                              kit::CancellationToken cancellation);

    struct State {
        ITrophyRewardsProvider* rewards = nullptr;
        kit::SignalBus* bus = nullptr;
        Data::DataManager* dataManager = nullptr;
        kit::Sequence imageSequence;
        kit::Sequence fillSequence;
        kit::Disposable hintClick;
        // No reward ahead at this opening: the panel stays out of sight.
        bool hidden = false;
        // Gone with the panel, so a sequence still on the queue stops at its
        // next step instead of touching a destroyed panel.
        std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    };
    engine::Transient<State> _state;
};

} // namespace Game::Meta
