/*
 * Shows an upgrade's value at its current level and at the next, with its icon and name. The
 * levels and values come from the menu scene's upgrade controller, the icon and name from the
 * offer data. The view creates the icon's sprite and destroys it when it is replaced or when the
 * view goes.
 */
#include "game/meta/shop/offervariants/UpgradeVariantUi.h"

#include "game/battle/player/UpgradeController.h"
#include "game/core/containers/PKSceneContext.h"
#include "kit/core/Log.h"
#include "kit/dotnet/NumberFormat.h"

namespace Game::Meta::Shop {

void UpgradeVariantUi::InitializeWith(const UpgradeVariantData& data) {
    ::UpgradeController* upgrades = nullptr;
    // A missing controller does not end the method: the icon and name below need only the data.
    if (!Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Meta, upgrades) || !upgrades) {
        kit::Log::Error("UpgradeVariantUi: there is no upgrade controller in the menu scene; the values stay empty");
    } else {
        const int32_t level = upgrades->GetUpgradeLevel(data.UpgradeType);
        // Numbers as the game writes them everywhere, whatever the language.
        if (_prevValue) {
            _prevValue->SetText(kit::NumberFormat::Format(upgrades->GetUpgradeValue(data.UpgradeType, level), "G"));
        }
        if (_nextValue) {
            // At level 3, for example, the previous value is that of level 3 and this one that of
            // level 4.
            _nextValue->SetText(
                kit::NumberFormat::Format(upgrades->GetUpgradeValue(data.UpgradeType, level + 1), "G"));
        }
    }
    if (_icon && !data.Sprite.empty()) {
        if (_sprite) {
            engine::Object::Destroy(_sprite.Get());
        }
        _sprite = engine::Object::Create<engine::Sprite>(data.Sprite);
        _icon->SetSprite(_sprite.Get());
    }
    if (_name) {
        _name->SetText(data.Name);
    }
}

void UpgradeVariantUi::OnDestroy() {
    if (_sprite) {
        engine::Object::Destroy(_sprite.Get());
    }
}

} // namespace Game::Meta::Shop
