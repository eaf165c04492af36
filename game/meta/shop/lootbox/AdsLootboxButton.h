#pragma once

#include <memory>

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/menus/common/AdsButton.h"
#include "kit/core/Disposable.h"
#include "kit/tween/Sequence.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
} // namespace engine

namespace Game::Meta::Shop {

class LootBoxRewardable;
class MenuLootBoxController;

// The main menu's video crate: shown while the menu's rewarded loot box is on
// offer and the trophy road is off; a completed video (or a skipit) opens the
// box. A light streak runs over it every few seconds while it shows.
class AdsLootboxButton final : public Core::UI::AdsButton {
public:
    static constexpr float FlashPauseSeconds = 3.0f;
    static constexpr float FlashEndWidth = 400.0f;
    static constexpr float FlashEndHeight = 100.0f;

    // The box it gives.
    std::shared_ptr<const LootBoxRewardable> _lootBoxRewardable;
    engine::Ref<engine::Image> _crateImage;
    engine::Ref<engine::RectTransform> _flash;
    engine::Ref<engine::Image> _flashImage;
    engine::Vector2 _flashEndPos{0.0f, 0.0f};
    float _flashSpeed = 0.8f;

    // The offer, or the trophy road, may have changed.
    void UpdateButtonState();
    // For a button built outside a scene with the project's controller.
    void UseController(MenuLootBoxController& controller);
    bool IsIdleEffectPlaying() const { return _idleSeq->IsActive(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartIdleEffect();
    void StopIdleEffect();
    bool TrophyRoadEnabled() const;
    void Listen();

    MenuLootBoxController* _menuLootBoxController = nullptr;
    bool _enabledNow = false;
    bool _awaitingResult = false;
    bool _updating = false;
    engine::Transient<kit::Sequence> _idleSeq;
    engine::Transient<kit::Disposable> _listener;
    engine::Transient<engine::Ref<engine::Sprite>> _shopSprite;
};

} // namespace Game::Meta::Shop
