#include "game/battle/hud/weapons/AmmoDisplayRules.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/battle/hud/weapons/HintBox.h"
#include "game/battle/hud/zoom/NumberView.h"
#include "game/data/player/AmmoTutorialData.h"
#include "game/data/player/InventoryChangedData.h"

namespace Game::Core::UI {

AmmoDisplayRules::AmmoDisplayRules(Views views, Sources sources, Tutorial::Ammo::AmmoTutorialData& tutorial)
    : _views(std::move(views)), _sources(std::move(sources)), _tutorial(&tutorial) {}

void AmmoDisplayRules::Display(const std::string& type, int32_t owned) {
    if (type.empty() || type == _displayed) {
        return;
    }
    _displayed = type;
    ShowCount(owned);
    CheckDescriptionHint(type);
}

void AmmoDisplayRules::ShowCount(int32_t count) {
    if (Panels::NumberView* view = _views.count.Get()) {
        view->SetColor(count > WarningCount ? _views.activeColor : _views.warningColor);
        view->SetTextFields(static_cast<float>(count));
    }
}

void AmmoDisplayRules::OnInventoryChanged(const Data::InventoryChangedData& change) {
    if (!_displayed.empty() && change.Type != _displayed) {
        return;
    }
    ShowCount(change.NewValue);
    if (change.IsReward) {
        if (engine::Text* floater = _views.floater.Get()) {
            floater->gameObject()->SetActive(true);
            floater->SetText("+" + std::to_string(change.Difference()));
        }
    }
}

bool AmmoDisplayRules::HasNewAmmoTypes(const std::vector<std::string>& gunAmmoTypes) const {
    for (const std::string& type : gunAmmoTypes) {
        if (_sources.isPremium(type) && _sources.isAvailable(type) && !_tutorial->IsHintShown(type)) {
            return true;
        }
    }
    return false;
}

void AmmoDisplayRules::CheckDescriptionHint(const std::string& type) {
    if (!_sources.isPremium(type)) {
        return;
    }
    if (_tutorial->IsHintShown(type) || !_sources.isUnlocked(type)) {
        HideHint();
        return;
    }
    const std::string text = _sources.description(type);
    if (text.empty()) {
        return;
    }
    if (HintBox* hint = _views.hint.Get()) {
        hint->SetActive(true);
        hint->SetText(text);
        hint->SetArrowPosition(true);
    }
    SetIndicator(true);
    _tutorial->SetHintShown(type);
}

void AmmoDisplayRules::ShowSwitchHint(const std::vector<std::string>& gunAmmoTypes) {
    const bool hasNew = HasNewAmmoTypes(gunAmmoTypes);
    if (HintBox* hint = _views.hint.Get()) {
        hint->SetActive(hasNew);
        if (hasNew) {
            hint->SetText(_sources.switchHint());
            hint->SetArrowPosition(false);
        }
    }
    SetIndicator(hasNew);
}

void AmmoDisplayRules::HideHint() {
    if (HintBox* hint = _views.hint.Get()) {
        hint->SetActive(false);
    }
    SetIndicator(false);
}

void AmmoDisplayRules::SetIndicator(bool active) {
    if (engine::Image* indicator = _views.indicator.Get()) {
        indicator->SetSprite(active ? _views.activeSprite.Get() : _views.inactiveSprite.Get());
    }
}

} // namespace Game::Core::UI
