/*
 * Turns a mission's win or lose record into a row of tiles, each a copy of one switched-off
 * template, and builds the tween that reveals them. A show call clears the old tiles first and
 * then adds the new ones one by one. SetRaid and StartTransitions work on the tiles that exist at
 * that moment, so they have to follow the show call, with SetRaid first if the removed tiles are
 * to leave no gap in the timing. The optional tile list tells a controller that has shown nothing
 * from one whose last show made no tile.
 */
#include "game/battle/hud/results/BadgeViewController.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TransformTweens.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/MissionResultData.h"
#include "game/battle/hud/results/BadgeItem.h"
#include "game/battle/hud/results/BadgeViewsData.h"
#include "game/battle/hud/types/LoseScreenProperties.h"
#include "game/battle/hud/types/WinScreenProperties.h"
#include "game/core/util/ui/UIExtensions.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/precision/PrecisionConfiguration.h"
#include "game/data/config/sections/progression/MetaGameConfiguration.h"
#include "game/data/config/sections/progression/PortsConfiguration.h"
#include "kit/core/Log.h"
#include "kit/dotnet/Math.h"
#include "kit/tween/Tweens.h"

namespace Game::Core::UI {

using Pellan::PellanKeltaIntegration::Load::MetaGameConfiguration;
using Pellan::PellanKeltaIntegration::Load::PortsConfiguration;
using Pellan::PellanKeltaIntegration::Load::PrecisionConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

namespace {

// What the tiles ask of the configuration.
struct Rules {
    // The starting values come from default-built configuration sections, so the fallback in
    // ReadRules follows the defaults declared there.
    bool portsOn = PortsConfiguration().PortsOn;
    int32_t torpedoBonus = MetaGameConfiguration().TorpedoBonus;
    bool precisionHitActive = PrecisionConfiguration().PrecisionHitActive;
};

Rules ReadRules(ConfigManager* given) {
    Rules rules;
    ConfigManager* config = given ? given : ConfigManager::Instance();
    // A configuration that is still loading counts as none, even when it was handed in through
    // UseConfiguration.
    if (!config || !config->InitFinished()) {
        kit::Log::Error("BadgeViewController: no configuration yet; the tiles follow the shipped rules");
        return rules;
    }
    rules.portsOn = config->Get<PortsConfiguration>().PortsOn;
    rules.torpedoBonus = config->Get<MetaGameConfiguration>().TorpedoBonus;
    rules.precisionHitActive = config->Get<PrecisionConfiguration>().PrecisionHitActive;
    return rules;
}

} // namespace

// The count-ups run in their own task group, apart from the tween, so they are stopped here before
// the texts they write to go away.
void BadgeViewController::OnDestroy() {
    _state->countUps->KillAll();
}

// Skips tiles that have been destroyed since they were listed, but keeps tiles that are merely
// switched off. The pointers are plain ones for immediate use; hold an engine::Ref across frames,
// as StartTransitions does.
std::vector<BadgeItem*> BadgeViewController::Badges() const {
    std::vector<BadgeItem*> tiles;
    if (_state->badges) {
        for (const engine::Ref<BadgeItem>& badge : *_state->badges) {
            if (BadgeItem* tile = badge.Get()) {
                tiles.push_back(tile);
            }
        }
    }
    return tiles;
}

void BadgeViewController::InitBadges() {
    State& state = *_state;
    if (state.badges) {
        for (engine::Ref<BadgeItem>& badge : *state.badges) {
            if (BadgeItem* tile = badge.Get()) {
                engine::Object::Destroy(tile->gameObject());
            }
        }
    }
    state.countUps->KillAll();
    // This leaves an empty list, not an absent one: a show without tiles then gives
    // StartTransitions an empty sequence of 0.15 s and no error.
    state.badges.emplace();
}

void BadgeViewController::CreateBadge(int count, int point, BadgeType type) {
    // Callers pass raw counts and rely on this check: a record with no planes destroyed simply
    // gets no tile.
    if (count < 1) {
        return;
    }
    BadgeItem* prefab = _badgeItemPrefab.Get();
    if (!prefab) {
        kit::Log::Error("BadgeViewController has no tile template: no badge is shown");
        return;
    }
    if (!_badgeImageData) {
        _badgeImageData = BadgeViewsData::GetInstance();
    }
    engine::GameObject* copy = engine::Object::Instantiate(prefab->gameObject(), transform());
    // The template is switched off, so its copy must be switched on. This comes before Initialize
    // so that a tile hidden while it is filled, such as a mono tile with a sum of 0, stays hidden.
    copy->SetActive(true);
    auto* tile = copy->GetComponent<BadgeItem>();
    // Without any looks the tile still carries its type, which RemoveBadge needs to find it.
    tile->Initialize(_badgeImageData ? _badgeImageData->GetConfig(type) : BadgeViewConfig{.BadgeType = type}, count,
                     point);
    if (!_state->badges) {
        _state->badges.emplace();
    }
    _state->badges->emplace_back(tile);
}

void BadgeViewController::ShowWinBadges(const WinScreenProperties& record) {
    InitBadges();
    const Rules rules = ReadRules(_state->config);
    // The count is a fixed 1, so this tile is made even for 0 points, and likewise the gold one
    // below; the port bonus has its own check instead.
    CreateBadge(1, record.MissionRankPoints, BadgeType::MissionRankPoints);
    if (rules.portsOn && record.PortsRankPoints > 0) {
        CreateBadge(1, record.PortsRankPoints, BadgeType::PortBonus);
    }
    CreateBadge(1, record.GoldLevelCount, BadgeType::MissionMetaPoints);
    CreateBadge(record.ShipDestroyed, record.ShipHitPoint, BadgeType::ShipSunk);
    CreateBadge(record.BossDestroyed, record.BossHitPoint, BadgeType::BossSunk);
    CreateBadge(record.PlanesDestroyed, record.PlaneHitPoint, BadgeType::Planes);
    CreateBadge(record.PeopleKilled, record.PeoplePointReward, BadgeType::PeopleKilled);
    CreateBadge(record.ParatrooperPlaneDestroyed, record.ParatrooperPlanePointReward,
                BadgeType::ParatrooperPlaneDestroyed);
    CreateBadge(record.CargoDestroyed, record.CargoPointReward, BadgeType::CargoDestroyed);
    const MissionResultData* result = record.MissionResultData.get();
    if (result && result->ShowTorpedoesLeft && rules.torpedoBonus > 0) {
        // A vehicle that fires shells gets half the torpedo's points per
        // round left, halves to the even neighbour.
        const MissionVehicleData* vehicle = result->MissionConfig ? result->MissionConfig->VehicleData.get() : nullptr;
        // A result without a mission configuration or vehicle data counts as a shell vehicle:
        // ShellLeft at half the points.
        const bool torpedoes = vehicle && vehicle->IsPrimaryAmmoTorpedoType;
        const float share = torpedoes ? 1.0f : 0.5f;
        const int point = kit::Math::RoundToInt(static_cast<double>(static_cast<float>(record.TorpedoLeftPoint) * share));
        CreateBadge(record.TorpedoLeft, point, torpedoes ? BadgeType::TorpedoLeft : BadgeType::ShellLeft);
    }
    if (rules.precisionHitActive) {
        CreateBadge(record.PerfectHitCount, record.PerfectHitPoints, BadgeType::PerfectHit);
    }
}

void BadgeViewController::ShowLoseBadges(const LoseScreenProperties& record) {
    InitBadges();
    // The points are 0 because a lost mission pays nothing for these; the tile is there for its
    // count, and its sum is 0.
    CreateBadge(record.ShipsLeft, 0, BadgeType::ShipsLeft);
    CreateBadge(record.PlanesLeft, 0, BadgeType::PlanesLeft);
}

void BadgeViewController::SetRaid() {
    // Badges returns a separate list of pointers, so this loop does not depend on the list that
    // RemoveBadge shortens afterwards.
    for (BadgeItem* tile : Badges()) {
        tile->OverwriteCurrency(_raidCurrencyIcon.Get());
    }
    RemoveBadge(BadgeType::PortBonus);
    RemoveBadge(BadgeType::MissionRankPoints);
    RemoveBadge(BadgeType::MissionMetaPoints);
}

// Destroys the tiles of this type and closes the gap while keeping the order of the rest.
// References to tiles that are already gone are dropped in the same pass.
void BadgeViewController::RemoveBadge(BadgeType type) {
    if (!_state->badges) {
        return;
    }
    auto& badges = *_state->badges;
    // The predicate also destroys, which works because remove_if applies it exactly once to each
    // element.
    const auto removed = std::remove_if(badges.begin(), badges.end(), [type](const engine::Ref<BadgeItem>& badge) {
        BadgeItem* tile = badge.Get();
        if (tile && tile->BadgeType() == type) {
            engine::Object::Destroy(tile->gameObject());
            return true;
        }
        return !tile;
    });
    badges.erase(removed, badges.end());
}

Lumarth::UIFramework::TransitionCallbackStruct BadgeViewController::StartTransitions(bool /*isIntro*/) {
    if (!_state->badges) {
        kit::Log::Error("No badges were registered!");
        return {};
    }
    kit::Sequence sequence = kit::Tweens::Sequence();
    const std::vector<BadgeItem*> tiles = Badges();
    engine::Ref<BadgeViewController> self(this);
    for (size_t i = 0; i < tiles.size(); ++i) {
        BadgeItem* tile = tiles[i];
        // Every tile is shrunk at once, before the sequence plays, so that later tiles do not show
        // at full size while they wait.
        tile->transform()->SetLocalScale(engine::Vector3(0.0f));
        // The callback runs later, when a new show or RemoveBadge may have destroyed the tile, so
        // it holds references it can check and not raw pointers.
        engine::Ref<BadgeItem> ref(tile);
        // Start times are absolute: tiles 0, 1 and 2 start at 0, 0.25 and 0.5 s. A switched-off
        // tile in the list still takes up its slot.
        sequence.Insert(static_cast<float>(i) * PopInterval,
                        engine::TransformTweens::DOScale(tile->transform(), 1.0f, PopSeconds).OnComplete([self, ref] {
                            BadgeItem* item = ref.Get();
                            BadgeViewController* controller = self.Get();
                            if (!item || !controller) {
                                return;
                            }
                            item->PlayFlash();
                            // The count-up is not part of the sequence; the group owns it, so
                            // InitBadges and OnDestroy can stop it.
                            controller->_state->countUps->Run(
                                UIExtensions::AddPointsSlowly(item->GetSumText(), 0, item->GetSumValue(),
                                                              CountUpSeconds),
                                "BadgeItem.CountUp");
                        }));
    }
    // Three tiles give 0.9 s. The last one has popped by 0.65 s and counts until 1.15 s, so its
    // count-up outlasts the reported length.
    const float length = PopInterval * static_cast<float>(tiles.size()) + PopSeconds;
    return {sequence, length};
}

BadgeViewController* BadgeViewController::Create(engine::Transform* parent) {
    engine::RectTransform* root = engine::UiFactory::CreateRect(TemplateName, parent);
    // The row stays off until the template, the looks and the raid icon are in place, and is
    // switched on as the last step.
    root->gameObject()->SetActive(false);
    root->SetSizeDelta(engine::Vector2(1000.0f, 280.0f));
    auto* row = root->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    // The layout places the tiles but leaves their own width and height alone.
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    BadgeItem* prefab = BadgeItem::Create(root);
    prefab->gameObject()->SetName("_badgeItemPrefab");
    // The template is a child of the row like the tiles, so it must stay off or it would show up
    // as an extra tile.
    prefab->gameObject()->SetActive(false);
    auto* controller = root->gameObject()->AddComponent<BadgeViewController>();
    controller->_badgeItemPrefab = prefab;
    controller->_badgeImageData = BadgeViewsData::GetInstance();
    controller->_raidCurrencyIcon = engine::Object::Create<engine::Sprite>("Currency_RaidScore");
    root->gameObject()->SetActive(true);
    return controller;
}

} // namespace Game::Core::UI
