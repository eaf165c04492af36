/*
 * Fades a highlight from one part of a vehicle model to another with timed tweens on shared
 * materials, and raises a second glow value after an upgrade. ActivateUpgradeView chooses the
 * path: torpedo and core are objects switched on and off, the gun swaps its material, and offFocus
 * clears everything. The fades share one sequence, which is completed before the next is built,
 * while the upgrade glow has its own. SetAllVisualsInactive is the common reset, run at the start,
 * on offFocus and in the middle of each fade. Requests for a category count only after Start.
 */
#include "game/menus/scene/VehicleUpgradesView.h"

#include <functional>
#include <memory>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialTweens.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/containers/SceneContextType.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/tween/Tweens.h"

namespace Game::Menus {

namespace {

// For torpedo and core the fade-out runs from 0 to 0.35 s, and after the pause the fade-in runs
// from 0.85 to 1.35 s. For the gun the pause comes first: fade-out from 0.5 to 0.75 s, fade-in
// from 0.75 to 1.25 s.
constexpr float FadeOutSeconds = 0.35f;
constexpr float GlowSeconds = 0.25f;
constexpr float PauseSeconds = 0.5f;
constexpr float FadeInSeconds = 0.5f;
constexpr float GunFadeOutSeconds = 0.25f;
constexpr float UpgradeGlowDelay = 0.2f;
constexpr float UpgradeGlowSeconds = 2.0f;
constexpr float UpgradeGlowValue = 0.5f;

engine::Color Mix(const engine::Color& from, const engine::Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

// A tween that starts from a fixed value rather than the one it finds when
// it starts: the steps of a sequence are built before any of them has run.
kit::Tweener ColorFromTo(engine::Material* material, const char* property, engine::Color from, engine::Color to,
                         float duration) {
    // The tween holds a Ref and tests it at each step, so a material that has gone away is
    // skipped.
    engine::Ref<engine::Material> ref(material);
    // The tween itself runs a plain number from 0 to 1. Getter and setter share it on the heap
    // because both outlive this call.
    auto progress = std::make_shared<float>(0.0f);
    std::function<float()> getter = [progress] { return *progress; };
    // The property name is kept as a bare pointer, so it must outlive the tween, as the class's
    // string constants do.
    std::function<void(float)> setter = [progress, ref, property, from, to](float t) {
        *progress = t;
        if (ref) {
            ref->SetColor(property, Mix(from, to, t));
        }
    };
    return kit::Tweens::To<float>(std::move(getter), std::move(setter), 1.0f, duration);
}

// The float counterpart of ColorFromTo: from 0 to 0.5, a progress of 0.5 writes 0.25.
kit::Tweener FloatFromTo(engine::Material* material, const char* property, float from, float to, float duration) {
    engine::Ref<engine::Material> ref(material);
    auto progress = std::make_shared<float>(0.0f);
    std::function<float()> getter = [progress] { return *progress; };
    std::function<void(float)> setter = [progress, ref, property, from, to](float t) {
        *progress = t;
        if (ref) {
            ref->SetFloat(property, from + (to - from) * t);
        }
    };
    return kit::Tweens::To<float>(std::move(getter), std::move(setter), 1.0f, duration);
}

} // namespace

void VehicleUpgradesView::Start() {
    State& state = *_state;
    // Opens the view for requests; until then ActivateUpgradeView returns at once and OnDestroy
    // has nothing to undo.
    state.featureIsActive = true;
    SetAllVisualsInactive();
    kit::DiContainer* meta = Core::PKSceneContext::GetContainerFor(Core::SceneContextType::Meta);
    // Without a Meta container or a bus only the glow after an upgrade is lost; the fades between
    // categories still work.
    if (kit::SignalBus* bus = meta ? meta->TryResolve<kit::SignalBus>() : nullptr) {
        state.upgradeChanged = bus->Subscribe<Core::UpgradeLvlChangedSignal>([this] { OnUpgrade(); });
    }
    if (engine::Camera* camera = engine::Camera::main()) {
        state.mainCam = camera->transform();
    }
    if (engine::GameObject* glow = _glowObject.Get()) {
        state.glowTransform = glow->transform();
    }
}

void VehicleUpgradesView::OnDestroy() {
    State& state = *_state;
    if (!state.featureIsActive) {
        return;
    }
    // Kill(true) completes a sequence and so runs its remaining callbacks. They use this, so it
    // has to happen while the view still exists.
    state.seq.Kill(true);
    state.upgradeSeq.Kill(true);
    state.upgradeChanged.Dispose();
}

void VehicleUpgradesView::Update() {
    const State& state = *_state;
    engine::Transform* glow = state.glowTransform.Get();
    engine::Transform* camera = state.mainCam.Get();
    if (!state.glowIsActive || glow == nullptr || camera == nullptr) {
        return;
    }
    // The camera's local position is what the model's authoring took for
    // the point to face; the menu camera has no parent.
    glow->LookAt(camera->localPosition(), engine::Vector3(0.0f, 1.0f, 0.0f));
}

void VehicleUpgradesView::ActivateUpgradeView(UpgradeCategory category) {
    State& state = *_state;
    // Asking for the category already on show must not restart its fade. As offFocus is the
    // initial category, asking for it first does nothing either.
    if (!state.featureIsActive || category == state.currentCategory) {
        return;
    }
    state.glowIsActive = true;
    state.currentCategory = category;
    switch (category) {
    case UpgradeCategory::torpedo:
        ActivateVisuals(_torpedoUpgradeObject.Get());
        break;
    case UpgradeCategory::main:
        ActivateVisuals(_coreUpgradeObject.Get());
        break;
    case UpgradeCategory::gun:
        SwapVisuals(_gunUpgradeObject.Get());
        break;
    case UpgradeCategory::offFocus:
        // The fade is completed before the reset, not after: completing it switches its part on at
        // full highlight, which the reset then clears.
        state.seq.Kill(true);
        SetAllVisualsInactive();
        state.glowIsActive = false;
        break;
    }
}

void VehicleUpgradesView::SetAllVisualsInactive() {
    // The upgrade glow is completed first, which leaves its value at 0.5, and the write of 0 below
    // then clears it. The fade sequence is left alone because this method also runs from inside
    // its callbacks.
    _state->upgradeSeq.Kill(true);
    if (engine::GameObject* torpedo = _torpedoUpgradeObject.Get()) {
        torpedo->SetActive(false);
    }
    if (engine::GameObject* core = _coreUpgradeObject.Get()) {
        core->SetActive(false);
    }
    if (engine::MeshRenderer* gun = _gunUpgradeObject.Get()) {
        // The gun is not hidden like the other parts; it only gets its ordinary material back.
        gun->SetSharedMaterial(_defaultGunMat.Get());
    }
    if (engine::Material* highlight = _upgradeObjectMat.Get()) {
        highlight->SetFloat(ShaderAlpha, 0.0f);
        highlight->SetFloat(ShaderGlowPassVal, 0.0f);
    }
    if (engine::Material* shine = _shineMat.Get()) {
        shine->SetColor(ShaderColorMultiplier, _inactiveColor);
    }
}

kit::Sequence VehicleUpgradesView::NewSequence() {
    State& state = *_state;
    // Completing the old fade puts its part and materials in their final state, so the new one
    // starts from a finished picture instead of a half-faded one.
    state.seq.Kill(true);
    kit::Sequence seq = kit::Tweens::Sequence();
    // The sequence is tied to the state's lifetime token, since its callbacks capture the view.
    seq.SetLink(std::weak_ptr<const void>(state.lifetime));
    // The handle is stored before the caller inserts any tween; a later Kill through it has to
    // reach those tweens too.
    state.seq = seq;
    return seq;
}

void VehicleUpgradesView::ActivateVisuals(engine::GameObject* target) {
    kit::Sequence seq = NewSequence();
    engine::Material* highlight = _upgradeObjectMat.Get();
    engine::Material* shine = _shineMat.Get();
    engine::Ref<engine::GameObject> targetRef(target);
    seq.Insert(
        0.0f,
        engine::MaterialTweens::DOFloat(highlight, ShaderAlpha, 0.0f, FadeOutSeconds).OnComplete([this, targetRef] {
            // By 0.35 s the highlight is at 0 and the shine, done after 0.25 s, is dark, so the
            // old part can be switched off and the glow moved without a visible jump.
            SetAllVisualsInactive();
            engine::Transform* glow = _state->glowTransform.Get();
            if (glow != nullptr && targetRef) {
                glow->SetPosition(targetRef->transform()->position());
            }
        }));
    seq.Insert(0.0f, ColorFromTo(shine, ShaderColorMultiplier, _glowColor, _inactiveColor, GlowSeconds));
    const float fadeIn = FadeOutSeconds + PauseSeconds;
    seq.Insert(fadeIn,
               engine::MaterialTweens::DOFloat(highlight, ShaderAlpha, _maxAlpha, FadeInSeconds).OnStart([targetRef] {
                   // The new part is switched on only when its fade-in starts, while the alpha is
                   // still 0; earlier, the reset at the end of the fade-out would switch it off
                   // again.
                   if (targetRef) {
                       targetRef->SetActive(true);
                   }
               }));
    seq.Insert(fadeIn, ColorFromTo(shine, ShaderColorMultiplier, _inactiveColor, _glowColor, GlowSeconds));
}

void VehicleUpgradesView::SwapVisuals(engine::MeshRenderer* renderer) {
    kit::Sequence seq = NewSequence();
    engine::Material* highlight = _upgradeObjectMat.Get();
    engine::Material* shine = _shineMat.Get();
    engine::Ref<engine::MeshRenderer> rendererRef(renderer);
    // The camera moves to the gun first; the highlight follows once it is there.
    seq.Insert(PauseSeconds, engine::MaterialTweens::DOFloat(highlight, ShaderAlpha, 0.0f, GunFadeOutSeconds)
                                 .OnComplete([this, rendererRef] {
                                     engine::Transform* glow = _state->glowTransform.Get();
                                     if (glow != nullptr && rendererRef) {
                                         glow->SetPosition(rendererRef->transform()->position());
                                     }
                                     SetAllVisualsInactive();
                                 }));
    // The shine's fade-out ends at 0.75 s, just as its fade-in begins. A GlowSeconds longer than
    // GunFadeOutSeconds would make the two tweens write the same colour at once.
    seq.Insert(PauseSeconds, ColorFromTo(shine, ShaderColorMultiplier, _glowColor, _inactiveColor, GlowSeconds));
    const float fadeIn = PauseSeconds + GunFadeOutSeconds;
    seq.Insert(
        fadeIn,
        engine::MaterialTweens::DOFloat(highlight, ShaderAlpha, _maxAlpha, FadeInSeconds).OnStart([this, rendererRef] {
            // This and the reset at the end of the fade-out both fall at 0.75 s. The reset has to
            // come first, or it would put the default material back on the highlighted gun.
            if (rendererRef) {
                rendererRef->SetSharedMaterial(_upgradeObjectMat.Get());
            }
        }));
    seq.Insert(fadeIn, ColorFromTo(shine, ShaderColorMultiplier, _inactiveColor, _glowColor, GlowSeconds));
}

// Works in whatever category is on show, since it touches only the glow value of the highlight
// material and not the alpha or the parts.
void VehicleUpgradesView::OnUpgrade() {
    State& state = *_state;
    // A glow still running is ended first, so that two tweens never write the same value.
    state.upgradeSeq.Kill(true);
    kit::Sequence seq = kit::Tweens::Sequence();
    seq.SetLink(std::weak_ptr<const void>(state.lifetime));
    // After 0.2 s of waiting the value climbs evenly to 0.5 over 2 s; at 1.2 s it stands at 0.25.
    // Nothing brings it down afterwards except SetAllVisualsInactive or the next glow.
    seq.AppendInterval(UpgradeGlowDelay);
    seq.Append(FloatFromTo(_upgradeObjectMat.Get(), ShaderGlowPassVal, 0.0f, UpgradeGlowValue, UpgradeGlowSeconds)
                   .SetEase(kit::Ease::Linear));
    state.upgradeSeq = seq;
}

} // namespace Game::Menus
