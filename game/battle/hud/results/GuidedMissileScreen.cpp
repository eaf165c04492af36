/*
 * Shows a guided projectile's remaining life, speed and steering while the player guides it.
 * UpdateMainProjectile works out the life left and InitializeView starts or adjusts the timer,
 * whose updates call UpdateStatsView to redraw the bar, label, colour, blink and lean.
 * UpdateVelocityRatio is a separate path, driven by its caller, for the field of view, the screen
 * effect and the haptic pulses. OnClosed ends the timer and forgets the projectile, so each
 * opening counts from the start.
 */
#include "game/battle/hud/results/GuidedMissileScreen.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Vectors.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/FeedbackPlayer.h"
#include "engine/render/Material.h"
#include "engine/render/RigCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/battle/weapons/types/IProjectile.h"

namespace Game::Core::UI {

Lumarth::UIFramework::ScreenInfo GuidedMissileScreen::RegisterTemplate(engine::Engine& engine) {
    const std::string name(TemplateName);
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
        rect->SetSizeDelta(engine::Vector2(0.0f));
        // Added before the children because its BarBounds and SpeedVfxBound size the bar and set
        // the effect below.
        auto* screen = root.AddComponent<GuidedMissileScreen>();
        engine::RectTransform* container = engine::UiFactory::CreateRect("_container", rect);
        HudViews::Place(container, engine::Vector2(0.0f), engine::Vector2(1080.0f, 1920.0f));
        screen->_container = container;
        engine::Image* bar = engine::UiFactory::CreateImage("_fuelBar", container);
        auto* barRect = bar->gameObject()->GetComponent<engine::RectTransform>();
        HudViews::Place(barRect, engine::Vector2(-440.0f, 0.0f), engine::Vector2(40.0f, screen->BarBounds.y));
        screen->_fuelBar = barRect;
        engine::Text* speed = engine::UiFactory::CreateText("_velocityTxt", container, "");
        HudViews::Place(speed->gameObject()->GetComponent<engine::RectTransform>(), engine::Vector2(0.0f, -700.0f),
                        engine::Vector2(400.0f, 80.0f));
        screen->_velocityTxt = speed;
        auto* material = engine::Material::Create(nullptr);
        material->SetName("GuidedMissileScreenVfx");
        // The same mask value UpdateFov gives at ratio 0, so the effect starts at rest.
        material->SetFloat(RadialMaskProperty, screen->SpeedVfxBound.y);
        screen->_screenVfxMat = material;
        engine::RectTransform* haptics = engine::UiFactory::CreateRect("_routingHaptics", rect);
        auto* pulse = haptics->gameObject()->AddComponent<engine::FeedbackPlayer>();
        pulse->haptics = true;
        pulse->duration = 0.05f;
        screen->_routingHaptics = pulse;
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    // Made when first opened: only guided weapons need it.
    info.LoadOnDemand = true;
    return info;
}

void GuidedMissileScreen::OnCreated() {
    if (engine::RectTransform* bar = _fuelBar.Get()) {
        // Cached for the colour change on each timer update; if there is no image, that step is
        // skipped.
        _state->fuelBarImg = bar->gameObject()->GetComponent<engine::Image>();
    }
}

void GuidedMissileScreen::OnOpening() {
    if (engine::FeedbackPlayer* pulse = _routingHaptics.Get()) {
        pulse->Initialization();
    }
    // Without properties the projectile is null and its life 0, so the bar reads empty.
    UpdateMainProjectile(Properties ? Properties->MainProjectile : nullptr);
}

void GuidedMissileScreen::OnClosed() {
    State& state = *_state;
    // Unsubscribed before the timer stops, so nothing the stop may emit reaches the view.
    state.timerUpdate.Dispose();
    if (state.timer) {
        state.timer->StopTimer();
        // The timer must go as well: UpdateMainProjectile subtracts an existing timer's elapsed
        // time, which would shorten the next projectile's life.
        state.timer.reset();
    }
    state.projectile = nullptr;
    // A blink may have left the bar hidden; the next guidance starts full.
    if (engine::RectTransform* bar = _fuelBar.Get()) {
        bar->gameObject()->SetActive(true);
    }
    state.framesElapsedSinceLastToggle = 0;
}

// Can be called again during guidance to change projectile. The time already flown then counts
// against the new one's life: 10 s of life with 4 s elapsed leaves 6 s, a fraction of 0.6.
void GuidedMissileScreen::UpdateMainProjectile(Weapons::IProjectile* projectile) {
    State& state = *_state;
    state.projectile = projectile;
    const Weapons::IProjectileData* data = projectile ? projectile->ObjectData() : nullptr;
    const float life = data ? data->LifeTime() : 0.0f;
    float remaining = life;
    if (state.timer) {
        remaining = life - static_cast<float>(state.timer->Elapsed());
    }
    // More time elapsed than the new life allows would give a negative rest, so it stops at 0. The
    // next line avoids dividing by a life of 0.
    state.guidedAmmoLife = std::max(remaining, 0.0f);
    InitializeView(life > 0.0f ? state.guidedAmmoLife / life : 0.0f);
}

void GuidedMissileScreen::InitializeView(float fraction) {
    State& state = *_state;
    if (state.timer) {
        // A spent or lifeless projectile keeps the current length: the bar
        // simply reads empty.
        if (fraction > 0.0f) {
            // Recovers the full life from the rest and its share: 6 s at 0.6 gives 10 s.
            state.timer->TotalTime = state.guidedAmmoLife / fraction;
        }
        state.timer->UpdateRemainingTime(state.guidedAmmoLife);
        return;
    }
    state.timer = std::make_unique<CooldownHandler>();
    // Subscribed before the timer runs, so that its first update is not missed.
    state.timerUpdate = state.timer->OnUpdate.Subscribe([this](double remaining) { UpdateStatsView(remaining); });
    state.timer->RunTimer(state.guidedAmmoLife);
}

void GuidedMissileScreen::UpdateVelocityRatio(float ratio) {
    UpdateFov(ratio);
    UpdateHaptics(ratio);
}

void GuidedMissileScreen::UpdateFov(float ratio) {
    const float r = std::clamp(ratio, 0.0f, 1.0f);
    if (Properties) {
        if (VirtualCamera* camera = Properties->GuidanceCamera.Get()) {
            if (engine::RigCamera* rig = camera->VCam()) {
                // Narrows as the ratio rises: MaxFov at 0, MinFov at 1, halfway between them at
                // 0.5.
                rig->lens.fieldOfView = MaxFov - (MaxFov - MinFov) * r;
            }
        }
    }
    if (engine::Material* vfx = _screenVfxMat.Get()) {
        // The bounds run the other way round: y belongs to ratio 0 and x to ratio 1.
        vfx->SetFloat(RadialMaskProperty, SpeedVfxBound.y + r * (SpeedVfxBound.x - SpeedVfxBound.y));
    }
}

void GuidedMissileScreen::UpdateHaptics(float ratio) {
    State& state = *_state;
    const float r = std::clamp(ratio, 0.0f, 1.0f);
    // Also from y at ratio 0 to x at ratio 1, so the ratio sets how long to wait between pulses.
    const float interval = _hapticIntervals.y + r * (_hapticIntervals.x - _hapticIntervals.y);
    if (state.timeElapsedSinceLastHaptic >= interval) {
        if (engine::FeedbackPlayer* pulse = _routingHaptics.Get()) {
            pulse->PlayFeedbacks();
        }
        // Reset even when there is no player, and any time beyond the interval is dropped. This
        // frame's time is added after the check, so it counts towards the next pulse.
        state.timeElapsedSinceLastHaptic = 0.0f;
    }
    state.timeElapsedSinceLastHaptic += engine::Time::deltaTime();
}

void GuidedMissileScreen::UpdateStatsView(double remaining) {
    State& state = *_state;
    engine::RectTransform* bar = _fuelBar.Get();
    // Without the bar the whole update ends here, the speed label and the lean included.
    if (!bar) {
        return;
    }
    // Counts timer updates, whether or not the bar is blinking yet.
    state.framesElapsedSinceLastToggle += 1;
    // A life of 0 reads as empty instead of dividing by zero.
    const float f = state.guidedAmmoLife > 0.0f ? static_cast<float>(remaining) / state.guidedAmmoLife : 0.0f;
    const float height = BarBounds.x + (BarBounds.y - BarBounds.x) * std::clamp(f, 0.0f, 1.0f);
    // Only the height follows the fuel; the width stays as it was laid out.
    bar->SetSizeDelta(engine::Vector2(bar->sizeDelta().x, height));

    if (engine::Text* label = _velocityTxt.Get()) {
        // Stays 0 when there is no projectile or it has no body, so the label still shows a
        // number.
        float speed = 0.0f;
        if (state.projectile) {
            if (engine::Rigidbody* body = state.projectile->Rigidbody()) {
                speed = engine::Vectors::Magnitude(body->velocity());
            }
        }
        char text[32];
        std::snprintf(text, sizeof text, "%.2fkm/h", static_cast<double>(speed));
        label->SetText(text);
    }

    if (state.fuelBarImg) {
        // HighCol marks the emptiest bar: 0.2 gives HighCol, 0.25 and 0.5 both give MidCol, and
        // 0.51 gives LowCol.
        state.fuelBarImg->SetColor(f < 0.25f ? HighCol : (f <= 0.5f ? MidCol : LowCol));
    }

    // The counter also runs above the threshold, so the first toggle can come as soon as the bar
    // drops below it. Later ones are at least BlinkTicks updates apart.
    if (f < BlinkBelow && state.framesElapsedSinceLastToggle >= BlinkTicks) {
        engine::GameObject* barObject = bar->gameObject();
        barObject->SetActive(!barObject->activeSelf());
        state.framesElapsedSinceLastToggle = 0;
    }

    if (engine::RectTransform* frame = _container.Get()) {
        // With no input the target is the centre, so the frame drifts back there.
        engine::Vector2 input(0.0f);
        if (Properties && Properties->InputProvider) {
            input = Properties->InputProvider->Input();
        }
        const engine::Vector3 target(input.x * LeanX, input.y * LeanY, 0.0f);
        // Limited to 1 so that a long frame lands on the target and doesn't overshoot it.
        const float step = std::clamp(engine::Time::deltaTime() * LeanSpeed, 0.0f, 1.0f);
        frame->SetLocalPosition(engine::Vectors::Lerp(frame->localPosition(), target, step));
    }
}

} // namespace Game::Core::UI
