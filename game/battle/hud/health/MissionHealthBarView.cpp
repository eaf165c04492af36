/*
 * Keeps the player's health bar in step with battle signals. The vehicle is looked up at level
 * start, and its health is then read afresh on each change and passed to UpdateProgressHealthBar,
 * which lets the base class draw it and adds the camera shake. The previous health value held by
 * the base class links one change to the next, so the order of reading and setting it matters. A
 * separate flag carries the armoured look across the gap between a level's unload and the next
 * start.
 */
#include "game/battle/hud/health/MissionHealthBarView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/flow/camera/CameraShakeHandler.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/battle/player/vehicle/PlayerVehicle.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/data/config/sections/gameplay/EnemyShootBackConfiguration.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/signals/SignalBus.h"

using Game::Core::UI::HudViews;

void MissionHealthBarView::Inject(kit::DiContainer& container) {
    _mission->signalBus = container.TryResolve<kit::SignalBus>();
    _mission->playerVehicleInitializationHandler =
        container.TryResolve<Game::Weapons::PlayerVehicleInitializationHandler>();
    _mission->shakeHandler = container.TryResolve<Game::CameraShakeHandler>();
}

int MissionHealthBarView::CurrentHp() const {
    const Game::Player::PlayerVehicle* player = _mission->player.Get();
    return player ? player->CurrentHealthPoints() : 0;
}

// Returns the base health, the full amount the bar is measured against, not what is left.
int MissionHealthBarView::PlayerHp() const {
    const Game::Player::PlayerVehicle* player = _mission->player.Get();
    return player ? player->BaseHealthPoints() : 0;
}

void MissionHealthBarView::OnCreate() {
    MorskHealthBarView::OnCreate();
    // The bus read on the next line comes from Inject, so injection must precede it. Without a bus
    // the view subscribes to nothing.
    HudViews::InjectFromMission(*this, TemplateName);
    kit::SignalBus* bus = _mission->signalBus;
    if (!bus) {
        return;
    }
    auto& subscriptions = _mission->subscriptions;
    subscriptions.Add(bus->Subscribe<Game::LevelStartedSignal>([this] { OnLevelStarted(); }));
    subscriptions.Add(bus->Subscribe<Game::Weapons::IPlayerHealthChangedSignal>([this] { OnPlayerHealthChanged(); }));
    subscriptions.Add(bus->Subscribe<Game::CoreSignals::ApplyBoosterSignal>(
        [this](const Game::CoreSignals::ApplyBoosterSignal& signal) {
            OnBoosterApplied(signal.BoosterType() == Game::BoosterType::Armor);
        }));
    // Boosters last until their level is unloaded, and a chunk transition
    // applies them again before the next level starts.
    subscriptions.Add(bus->Subscribe<Game::LevelUnloadRequestSignal>([this] { _mission->armorApplied = false; }));
}

void MissionHealthBarView::OnDestroy() {
    // The callbacks capture this view, so they are dropped before the base class tears its part
    // down.
    _mission->subscriptions.Dispose();
    MorskHealthBarView::OnDestroy();
}

void MissionHealthBarView::OnLevelStarted() {
    auto* handler = _mission->playerVehicleInitializationHandler;
    // A missing handler, an empty vehicle pointer or another vehicle type all end as null, and the
    // bar then reads 0 of 0.
    _mission->player = handler ? dynamic_cast<Game::Player::PlayerVehicle*>(handler->PlayerVehicle) : nullptr;
    // The armoured look belongs to the level its booster was applied in.
    if (!_mission->armorApplied) {
        ResetHpBarView();
    }
    // Starts the level's comparison at the current health, so a difference left from the previous
    // level does not count as a hit.
    SetPreviousHealthValue(CurrentHp());
    UpdateProgressHealthBar(CurrentHp(), PlayerHp(), false);
}

void MissionHealthBarView::OnPlayerHealthChanged() {
    // Runs before the previous value is replaced. The other way round, before and current would be
    // equal and no drop would ever shake the camera.
    UpdateProgressHealthBar(CurrentHp(), PlayerHp(), true);
    // The next change animates from here, even while the fill still moves.
    SetPreviousHealthValue(CurrentHp());
}

void MissionHealthBarView::OnBoosterApplied(bool isArmor) {
    if (!isArmor) {
        return;
    }
    // Remembered because the booster can be applied before the level starts; OnLevelStarted then
    // skips the reset and keeps this look.
    _mission->armorApplied = true;
    Initialize();
    if (engine::Transform* fill = _fill.Get()) {
        if (auto* image = fill->gameObject()->GetComponent<engine::Image>()) {
            image->SetSprite(_fillBarSpriteArmored.Get());
        }
    }
    if (engine::Image* icon = _armorIcon.Get()) {
        icon->gameObject()->SetActive(true);
    }
}

void MissionHealthBarView::UpdateProgressHealthBar(int currentHp, int baseHp, bool animated) {
    // Read before the base class moves it on.
    const int before = PreviousHealthValue();
    MorskHealthBarView::UpdateProgressHealthBar(currentHp, baseHp, animated);
    // Healing, unchanged health and redraws without animation stop here, before a random number is
    // drawn.
    if (!animated || currentHp >= before) {
        return;
    }
    float impact = 1.0f;
    if (IsShootBackActive()) {
        // A strongest gun of no damage would make the shake endless.
        const float strongest = ShootBack()->GetMaximumGunDamage();
        // Scales the shake by the loss relative to the strongest gun: losing 30 against 60 gives
        // 0.5. The result is not capped, so losing 90 gives 1.5.
        impact = strongest > 0.0f ? static_cast<float>(before - currentHp) / strongest : 1.0f;
    }
    // The draw comes first in the condition, so the shared generator advances even without a shake
    // handler. Swapping the two tests would change the later numbers of a seeded run.
    if (kit::EngineRandom::Shared().Value() < ShakeChance && _mission->shakeHandler) {
        _mission->shakeHandler->Shake(_impulseDef, engine::Vector3(1.0f), impact);
    }
}

MissionHealthBarView* MissionHealthBarView::Create(engine::Transform* parent) {
    engine::RectTransform* root = HudViews::BeginView(TemplateName, parent);
    auto* view = root->gameObject()->AddComponent<MissionHealthBarView>();
    // Needs the component from the line above, since it takes both the view and its root. EndView
    // follows once the tree stands.
    BuildTree(*view, *root);
    HudViews::EndView(root);
    return view;
}
