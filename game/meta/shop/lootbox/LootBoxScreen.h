#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/CoreFwd.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/meta/shop/lootbox/ILootBoxView.h"
#include "kit/core/Disposable.h"
#include "kit/tasks/Task.h"

namespace backends {
class IPublisherSdk;
}
namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
} // namespace engine
namespace kit {
class EngineRandom;
class TaskGroup;
} // namespace kit
namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}
namespace Game::Core::UI {
class AdsButton;
}
namespace Game::Data {
class DataManager;
}
namespace Game::Menus {
class RankBadge;
}

namespace Game::Meta::Shop {

class IRewardManager;
class IRewardableContainer;
class LootBoxView;
class RandomRewardHandler;

// The popup in which a loot box is shown and opened: the box's own view, a
// header for rank-up and video boxes, and the ways to open it (the open
// button, or a tap anywhere behind it; a video for a video-only box, which
// can also be closed unopened). Opening runs once: the contents are drawn,
// the box opens, the rewards are granted with their cards, the box plays
// its claim and the screen closes.
//
// A video-only box opens after a completed video and in no other way. A box
// id with no configured box is refused with one error: nothing is drawn,
// granted or stamped, and the screen closes at once. A fault inside the
// opening is logged and reported, the opener's callbacks still run once and
// the screen closes, so every opener's wait ends and nothing can be opened
// a second time.
class LootBoxScreen final : public Lumarth::UIFramework::UIScreen<LootBoxViewProperties>, public ILootBoxView {
public:
    static constexpr std::string_view TemplateName = "LootBoxScreen";
    // Stands in for a box without a look of its own.
    static constexpr const char* FallbackViewTemplate = "LootBoxes/Ammo_medium";
    static constexpr const char* ShardViewTemplate = "LootBoxes/Shard";
    static constexpr float ButtonShrinkSeconds = 0.1f;
    // From the box's claim to the screen's close.
    static constexpr float CloseDelaySeconds = 0.2f;
    static constexpr const char* UpgradeError = "needs fixing if lootbox upgrade is enabled again";
    static constexpr const char* RankUpKey = "lootbox_view_rank_up";

    engine::Ref<engine::Transform> _container;
    engine::Ref<engine::Button> _bgButton;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _openButton;
    engine::Ref<Core::UI::AdsButton> _rewardedOpenButton;
    engine::Ref<Core::UI::AdsButton> _bigRewardButton;
    engine::Ref<engine::GameObject> _infoHeader;
    engine::Ref<engine::Text> _infoTxtRank;
    engine::Ref<engine::Text> _infoTxtRewarded;
    engine::Ref<Menus::RankBadge> _rankBadge;

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Popup; }

    void SetButtonsEnabled(bool enabled) override;
    void SetOnLootBoxClosed(std::function<void()> callback) override { *_onLootBoxClosed = std::move(callback); }

    LootBoxView* BoxView() const { return _lootBoxView->Get(); }
    // The header in use for this opening, or none.
    engine::GameObject* HeaderUsed() const { return _headerUsed->Get(); }
    bool OpeningStarted() const { return _openingStarted; }

protected:
    void OnCreated() override;
    void OnOpening() override;
    void OnOpened() override;
    void OnClosing() override;
    void OnClosed() override;
    void OnDestroyed() override;

private:
    void ResolveServices();
    void WireButtons();
    void RemoveListeners();
    void MakeBoxView();
    void SetupHeader();
    void ShowHeader(bool shown);
    void StartOpening();
    kit::Task<> OpeningFlow(std::shared_ptr<LootBoxViewProperties> properties);
    // Each of the opener's callbacks runs at most once per opening.
    void RewardsSaved(const LootBoxViewProperties& properties);
    void ClaimAnimationsAreDone(const LootBoxViewProperties& properties);
    kit::EngineRandom& Random() const;

    Data::DataManager* _dataManager = nullptr;
    IRewardManager* _rewardManager = nullptr;
    const IRewardableContainer* _rewardables = nullptr;
    const RandomRewardHandler* _randomRewards = nullptr;
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _config = nullptr;
    backends::IPublisherSdk* _sdk = nullptr;
    bool _refused = false;
    bool _openingStarted = false;
    bool _rewardsSavedCalled = false;
    bool _claimCalled = false;
    bool _closingFromFlow = false;
    engine::Transient<engine::Ref<LootBoxView>> _lootBoxView;
    engine::Transient<engine::Ref<engine::GameObject>> _headerUsed;
    engine::Transient<std::function<void()>> _onLootBoxClosed;
    engine::Transient<std::vector<kit::Disposable>> _clicks;
    engine::Transient<std::unique_ptr<kit::TaskGroup>> _tasks;
};

} // namespace Game::Meta::Shop
