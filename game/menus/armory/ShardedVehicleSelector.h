/*
 * Declares the armory's vehicle entry as a component whose widgets are public references; the
 * methods skip those left unset. The owner sets OnClicked and calls Initialize, then uses the
 * smaller setters for single changes. Selection is driven from outside, as a click does not change
 * it by itself.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/menus/armory/QualityStarsView.h"
#include "game/menus/common/LevelUI.h"
#include "kit/core/Disposable.h"

namespace Game::Menus {

// One vehicle of the sharded armory's row: name, picture, level (shown from
// 1), stars, and the lock and selection marks. A locked vehicle shows no
// stars and a picture at 85 %.
class ShardedVehicleSelector : public engine::MonoBehaviour {
public:
    static constexpr float LockedTint = 0.85f;

    engine::Ref<engine::Text> vehicleNameTMP;
    engine::Ref<engine::GameObject> _selected;
    engine::Ref<engine::Image> _vehicleImage;
    engine::Ref<QualityStarsView> _unitQuality;
    engine::Ref<Core::UI::LevelUI> _unitLevel;
    engine::Ref<engine::GameObject> _lockedIcon;
    engine::Ref<engine::Button> _button;
    // May stay empty; a click is then ignored.
    std::function<void()> OnClicked;

    void Initialize(const std::string& vehicleNameLocaKey, const std::string& vehicleSprite, uint32_t level,
                    uint32_t qualityLevelCount, uint32_t qualityLevel, bool isUnlocked);
    void SetUnlockState(bool isUnlocked);
    void UpdateLevel(uint32_t level);
    void UpdateQualityLevel(uint32_t qualityLevel);
    void SetSelectionState(bool isSelected);
    // Reads the mark itself instead of a stored flag, so without a mark it is false even after
    // SetSelectionState(true).
    bool IsSelected() const { return _selected && _selected->activeSelf(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Transient<kit::Disposable> _click;
    // Created and destroyed by this entry; the image is merely given a pointer to it.
    engine::Ref<engine::Sprite> _sprite;
};

} // namespace Game::Menus
