#include "game/menus/armory/UpgradeStats.h"

#include <cmath>
#include <cstdio>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/player/UpgradeController.h"
#include "game/menus/armory/UpgradeSelector.h"
#include "game/menus/main/MenuServices.h"

namespace Game::Menus {

using Pellan::PellanKeltaIntegration::EAdsPlacementType;

std::string UpgradeStat::Title() const {
    const engine::Text* title = _titleLabel.Get();
    return title ? title->text() : std::string();
}

engine::Sprite* UpgradeStat::Icon() const {
    const engine::Image* icon = _icon.Get();
    return icon ? icon->sprite() : nullptr;
}

void UpgradeStat::SetUp() { *_upgradeController = FindMenuService<::UpgradeController>(); }

std::string UpgradeStat::GetValueString(float value) {
    const double rounded = std::nearbyint(static_cast<double>(value) * 100.0) / 100.0;
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", rounded == 0.0 ? 0.0 : rounded);
    return text;
}

void UpgradeStat::Preview(EAdsPlacementType selected, bool /*isAnimated*/) {
    engine::RectTransform* container = _upgradeContainer.Get();
    ::UpgradeController* upgrades = *_upgradeController;
    if (!container || !upgrades) {
        return;
    }
    const bool active = selected == _upgradeType;
    container->gameObject()->SetActive(active);
    const float present = upgrades->GetUpgradeValue(_upgradeType, -1);
    if (engine::Text* main = _mainValueLabel.Get()) {
        main->SetText(GetValueString(present));
    }
    if (!active) {
        return;
    }
    const int32_t level = upgrades->GetUpgradeLevel(_upgradeType);
    const float next = upgrades->GetUpgradeValue(_upgradeType, level + 1);
    const float gain = next - present;
    std::string gainText = GetValueString(gain);
    if (gain > 0.0f) {
        gainText = "+" + gainText;
    }
    if (upgrades->IsUpgradeMaxLevel(_upgradeType)) {
        container->gameObject()->SetActive(false);
    }
    if (engine::Text* label = _upgradeValueLabel.Get()) {
        label->SetText(gainText);
    }
}

EAdsPlacementType UpgradeStats::First() const {
    for (const engine::Ref<UpgradeStat>& stat : _stats) {
        if (const UpgradeStat* row = stat.Get()) {
            return row->UpgradeType();
        }
    }
    return EAdsPlacementType::None;
}

void UpgradeStats::Initialize() {
    for (const engine::Ref<UpgradeStat>& stat : _stats) {
        if (UpgradeStat* row = stat.Get()) {
            row->SetUp();
        }
    }
}

void UpgradeStats::Show(EAdsPlacementType selected, bool isAnimated) {
    Initialize();
    for (const engine::Ref<UpgradeStat>& stat : _stats) {
        if (UpgradeStat* row = stat.Get()) {
            row->Preview(selected, isAnimated);
        }
    }
}

UpgradeStat* UpgradeStats::GetStat(EAdsPlacementType type) const {
    for (const engine::Ref<UpgradeStat>& stat : _stats) {
        if (UpgradeStat* row = stat.Get(); row && row->UpgradeType() == type) {
            return row;
        }
    }
    return nullptr;
}

void UpgradeStats::OnUpgrade(EAdsPlacementType type) {
    // Until the points' icons fly in, the row takes its new value at once.
    UpgradeStat* stat = GetStat(type);
    if (stat && UpgradeSelector::CurrentlySelectedUpgrade(*this) == type) {
        stat->Preview(type, true);
    }
}

} // namespace Game::Menus
