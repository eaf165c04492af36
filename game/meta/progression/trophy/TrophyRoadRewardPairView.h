/*
 * Describes a pair as references and lists of objects that its tree fills in, with setters that
 * turn them into a visible state. The owner gives each copy its assets and level, calls the
 * setters and subscribes to the two collected events. The pair only reports a claim: it changes no
 * player data itself, and the owner has to put the display right when the claim is refused.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/core/util/tasks/ObservableEvent.h"
#include "game/meta/shop/types/LootBoxReward.h"
#include "kit/core/Disposable.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine
namespace Game::Core::UI {
class AdsButton;
}
namespace Game::Menus {
class FeatureUnlockView;
}
namespace Pellan::PellanKeltaIntegration::Load {
class FeatureUnlockConfig;
}

namespace Game::Meta {

class LootboxAssetsProvider;

// One level on the trophy road: its standard box (claimed with a tap), its
// rewarded-video box (claimed only after a completed video) or its feature
// unlock, each locked, available or collected.
class TrophyRoadRewardPairView : public engine::MonoBehaviour {
public:
    using Objects = std::vector<engine::Ref<engine::GameObject>>;

    engine::Ref<Menus::FeatureUnlockView> featureUnlockView;
    // The container lists choose what the level offers; the available and collected lists choose
    // how an offered box looks.
    Objects featureUnlockContainers;
    Objects lootboxContainers;
    Objects lootboxRvContainers;
    Objects lockedState;
    Objects lootboxAvailable;
    Objects lootboxRvAvailable;
    Objects lootboxCollected;
    Objects lootboxRvCollected;
    // SetReached shows one of these two lists and hides the other.
    Objects reached;
    Objects future;
    engine::Ref<engine::Image> lootboxIcon;
    engine::Ref<engine::Image> lootboxRvIcon;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<Core::UI::AdsButton> claimRvButton;
    engine::Ref<engine::Text> levelText;
    // Has to be set before SetLootbox or SetLootboxRv, which draw the icon at once and do not
    // retry.
    std::shared_ptr<LootboxAssetsProvider> lootboxAssets;

    // Builds a pair's tree on that object (a template's root).
    static TrophyRoadRewardPairView* Build(engine::GameObject& root);

    int32_t Level() const { return _level; }
    const Shop::LootBoxReward& LootBoxReward() const { return _lootBoxReward; }
    bool IsRv() const { return _isRv; }
    Core::ObservableEvent<>& OnLootboxCollected() { return *_onLootboxCollected; }
    Core::ObservableEvent<>& OnLootboxRvCollected() { return *_onLootboxRvCollected; }

    void SetLevel(int32_t level);
    void SetReached(bool value);
    void SetLootbox(const Shop::LootBoxReward& box);
    void SetLootboxRv(const Shop::LootBoxReward& box);
    void SetLootboxAvailability(bool available);
    void SetLootboxRvAvailability(bool available);
    void SetFeatureUnlock(const Pellan::PellanKeltaIntegration::Load::FeatureUnlockConfig* config);
    void SetContainers(bool isLootbox, bool isLootboxRv, bool isFeatureUnlock);
    static void SetVisibility(const Objects& objects, bool value);

    // The two claim handlers, as the buttons call them.
    void OnClaimClicked();
    // False leaves the box claimable and raises no event.
    void OnRewardedResult(bool success);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowIcon(engine::Image* icon, const Shop::LootBoxReward& box);

    int32_t _level = 0;
    // One slot for both kinds of box; _isRv tells which setter filled it last.
    Shop::LootBoxReward _lootBoxReward;
    bool _isRv = false;
    engine::Transient<Core::ObservableEvent<>> _onLootboxCollected;
    engine::Transient<Core::ObservableEvent<>> _onLootboxRvCollected;
    engine::Transient<kit::CompositeDisposable> _buttons;
    // Set in Awake and dropped in OnDestroy; the video callbacks watch it through weak pointers.
    engine::Transient<std::shared_ptr<bool>> _alive;
};

} // namespace Game::Meta
