#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/menus/armory/ProgressView.h"
#include "game/menus/armory/ShardedPurchaseButton.h"
#include "kit/core/Disposable.h"

namespace Game::Menus {

// Recruits a locked vehicle with shards of one id: a bar of the shards held
// over the price, and the recruit button while they suffice, else a way to
// the shop's loot boxes.
class ShardedPurchaseSection : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> mainParent;
    engine::Ref<engine::Image> _shardThumbnail;
    engine::Ref<engine::GameObject> _getMorePanelObject;
    engine::Ref<engine::Button> _getMoreButton;
    engine::Ref<engine::GameObject> _recruitPanelObject;
    engine::Ref<ShardedPurchaseButton> _recruitButton;
    engine::Ref<ProgressView> progressView;

    void SetActive(bool isActive);
    void Initialize(const std::string& shardId, uint32_t shardPrice, ShardedPurchaseButton::RewardList itemsToPurchase,
                    Pellan::PellanKeltaIntegration::AnalyticsPlacement placement,
                    std::optional<Pellan::PellanKeltaIntegration::AnalyticsDictionary> eventContext);
    void SetRecruitState(bool canPurchase);
    void UpdateShardProgress(uint32_t value);
    void OnGetMoreClicked();
    void OnPurchaseComplete();
    void ResetVariables();

protected:
    void OnDestroy() override;

private:
    struct State {
        kit::Disposable canPurchaseHandle;
        kit::Disposable shardBalanceHandle;
        kit::Disposable getMoreClick;
        std::string shardId;
    };
    engine::Transient<State> _state;
    engine::Ref<engine::Sprite> _sprite;
};

} // namespace Game::Menus
