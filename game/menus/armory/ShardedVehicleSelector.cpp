/*
 * Fills one vehicle entry of the armory and reports its clicks. Initialize sets name and picture,
 * applies lock state and level through the same methods that later updates use, and sets up the
 * stars. The click subscription lives from enable to disable, while the sprite made here lives
 * until its name changes or the entry is destroyed.
 */
#include "game/menus/armory/ShardedVehicleSelector.h"

#include "engine/scene/Object.h"
#include "game/core/services/loca/LocaHelper.h"

namespace Game::Menus {

void ShardedVehicleSelector::Initialize(const std::string& vehicleNameLocaKey, const std::string& vehicleSprite,
                                        uint32_t level, uint32_t qualityLevelCount, uint32_t qualityLevel,
                                        bool isUnlocked) {
    if (vehicleNameTMP) {
        vehicleNameTMP->SetText(Core::LocaHelper::GetText(vehicleNameLocaKey));
    }
    // The same name keeps the sprite, so a refresh creates nothing; an empty name leaves the last
    // picture.
    if (_vehicleImage && !vehicleSprite.empty()) {
        if (!_sprite || _sprite->name() != vehicleSprite) {
            if (_sprite) {
                engine::Object::Destroy(_sprite.Get());
            }
            _sprite = engine::Object::Create<engine::Sprite>(vehicleSprite);
        }
        _vehicleImage->SetSprite(_sprite.Get());
    }
    SetUnlockState(isUnlocked);
    UpdateLevel(level);
    if (_unitQuality) {
        _unitQuality->SetUp(qualityLevelCount, qualityLevel);
    }
}

void ShardedVehicleSelector::SetUnlockState(bool isUnlocked) {
    if (_lockedIcon) {
        _lockedIcon->SetActive(!isUnlocked);
    }
    if (_unitQuality) {
        _unitQuality->gameObject()->SetActive(isUnlocked);
    }
    if (_vehicleImage) {
        // One factor serves red, green, blue and alpha, so a locked picture is darker and slightly
        // see-through.
        const float c = isUnlocked ? 1.0f : LockedTint;
        _vehicleImage->SetColor(engine::Color(c, c, c, c));
    }
}

void ShardedVehicleSelector::UpdateLevel(uint32_t level) {
    if (_unitLevel) {
        // Levels count from 0 inside: level 0 is shown as 1, level 9 as 10.
        _unitLevel->Show(static_cast<int>(level) + 1);
    }
}

void ShardedVehicleSelector::UpdateQualityLevel(uint32_t qualityLevel) {
    if (_unitQuality) {
        _unitQuality->SetStarLevel(qualityLevel);
    }
}

void ShardedVehicleSelector::SetSelectionState(bool isSelected) {
    if (_selected) {
        _selected->SetActive(isSelected);
    }
}

void ShardedVehicleSelector::OnEnable() {
    if (_button) {
        *_click = _button->onClick.Subscribe([this] {
            // Tested at click time, so OnClicked may be set after enabling.
            if (OnClicked) {
                OnClicked();
            }
        });
    }
}

void ShardedVehicleSelector::OnDisable() {
    _click->Dispose();
}

void ShardedVehicleSelector::OnDestroy() {
    _click->Dispose();
    if (_sprite) {
        engine::Object::Destroy(_sprite.Get());
    }
}

} // namespace Game::Menus
