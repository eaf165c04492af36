#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/player/types/EAdsPlacementType.h"

namespace engine {
class RectTransform;
class Text;
class Image;
class Sprite;
} // namespace engine

class UpgradeController;

namespace Game::Menus {

// One stat row of the armory's upgrade panel: the type's present value and,
// while it is the selected type below its top level, the gain of the next
// level.
class UpgradeStat : public engine::MonoBehaviour {
public:
    using EAdsPlacementType = Pellan::PellanKeltaIntegration::EAdsPlacementType;

    // Editor fields.
    EAdsPlacementType _upgradeType = EAdsPlacementType::None;
    engine::Ref<engine::Text> _mainValueLabel;
    engine::Ref<engine::Text> _upgradeValueLabel;
    engine::Ref<engine::RectTransform> _upgradeContainer;
    engine::Ref<engine::Text> _titleLabel;
    engine::Ref<engine::Image> _icon;

    EAdsPlacementType UpgradeType() const { return _upgradeType; }
    std::string Title() const;
    engine::Sprite* Icon() const;

    void SetUp();
    void Preview(EAdsPlacementType selected, bool isAnimated);
    // Two decimals, half to even, in the shortest form ("0.12", "45").
    static std::string GetValueString(float value);

private:
    engine::Transient<::UpgradeController*> _upgradeController;
};

// The stat rows of one vehicle.
class UpgradeStats : public engine::MonoBehaviour {
public:
    using EAdsPlacementType = Pellan::PellanKeltaIntegration::EAdsPlacementType;

    // Editor fields.
    engine::Ref<engine::RectTransform> _upgradeButtonRect;
    std::vector<engine::Ref<UpgradeStat>> _stats;

    // The first row's type; None without rows.
    EAdsPlacementType First() const;
    void Initialize();
    void Show(EAdsPlacementType selected, bool isAnimated);
    UpgradeStat* GetStat(EAdsPlacementType type) const;
    // A level of the type was bought.
    void OnUpgrade(EAdsPlacementType type);
};

} // namespace Game::Menus
