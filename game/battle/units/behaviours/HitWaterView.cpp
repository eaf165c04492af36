/*
 * Polls a cargo piece's height in physics steps and plays out its water entry. Init arms the
 * watch, FixedUpdate does the looking, and OnHitsWaterAsync reports the loss, disarms, waits and
 * switches the piece off. _isChecking ties them together: it gates the looks and, after the wait,
 * tells whether the piece was armed again.
 */
#include "game/battle/units/behaviours/HitWaterView.h"

#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/core/containers/PKSceneContext.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/Math.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Waits.h"

namespace Game::Units {

// A copy is a new piece's watch: unarmed, with its own steps.
HitWaterView::HitWaterView(const HitWaterView& other) = default;
HitWaterView::~HitWaterView() = default;

void HitWaterView::Inject(kit::DiContainer& container) {
    _bus = container.TryResolve<kit::SignalBus>();
}

void HitWaterView::SetParts(engine::Rigidbody* rb, engine::GameObject* waterHitFeedback) {
    _rb = rb;
    _waterHitFeedback = waterHitFeedback;
}

void HitWaterView::SetValues(float waterLevelYPos, float sampleRate, float terminationDelay) {
    _waterLevelYPos = waterLevelYPos;
    _sampleRate = sampleRate;
    _terminationDelay = terminationDelay;
}

void HitWaterView::Start() {
    if (Core::PKSceneContext::HasContext(Core::SceneContextType::Mission)) {
        Core::PKSceneContext::Inject(*this, Core::SceneContextType::Mission);
    }
}

void HitWaterView::Init() {
    _isChecking = true;
}

bool HitWaterView::CheckYPos() const {
    return transform()->position().y <= _waterLevelYPos;
}

void HitWaterView::FixedUpdate() {
    // Steps count while unarmed too. At a rate of 15, a piece armed after 8 steps looks 7 steps
    // later, one armed after 60 looks at the very next step.
    _tick += 1.0f;
    if (!_isChecking || _tick < _sampleRate) {
        return;
    }
    _tick = 0.0f;
    if (CheckYPos()) {
        *_waterEntry = OnHitsWaterAsync();
    }
}

kit::Task<> HitWaterView::OnHitsWaterAsync() {
    // Leaves before disarming, so without a body the watch stays armed and reports nothing.
    if (!_rb) {
        co_return;
    }
    if (_bus && _bus->IsSignalDeclared<CoreSignals::CargoDestroyedSignal>()) {
        _bus->Fire(CoreSignals::CargoDestroyedSignal(transform()->position()));
    }
    // Cleared before the wait; otherwise the next look would find the piece still under water and
    // report it again.
    _isChecking = false;
    if (_waterHitFeedback) {
        _waterHitFeedback->SetActive(true);
    }
    // Rounds to whole milliseconds: 2.0004 s waits 2000 ms.
    const double milliseconds = kit::Math::Round(static_cast<double>(_terminationDelay) * 1000.0);
    const kit::CancellationToken token = _cts->Token();
    const bool cancelled =
        co_await kit::Delay(milliseconds / 1000.0, kit::DelayType::Realtime, token).SuppressCancellationThrow();
    // A piece that a later impact threw again is still flying: it stays.
    if (cancelled || _isChecking) {
        co_return;
    }
    gameObject()->SetActive(false);
}

void HitWaterView::OnDestroy() {
    _isChecking = false;
    // Ends a pending wait as cancelled, so the coroutine returns before it touches the game
    // object.
    _cts->Cancel();
}

} // namespace Game::Units
