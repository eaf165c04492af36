#pragma once

#include <memory>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/hud/types/GuidedMissileScreenProperties.h"
#include "game/battle/hud/types/IGuidedMissileScreen.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UITransition.h"
#include "game/core/util/time/CooldownHandler.h"
#include "kit/core/Disposable.h"

namespace engine {
class Engine;
class FeedbackPlayer;
class Image;
class Material;
class RectTransform;
class Text;
} // namespace engine

namespace Game::Core::UI {

// What the player sees while steering a guided projectile through its own
// camera: the guidance time left as a fuel bar that turns from calm to
// alarming and blinks near the end, the projectile's speed, a narrower view
// and a tighter radial mask the faster it goes, haptic pulses that quicken
// with the speed, and a frame that leans with the stick.
//
// The countdown lives from the first opening to the closing: a second guided
// launch meanwhile keeps it and only restarts its remaining time.
class GuidedMissileScreen final : public Lumarth::UIFramework::UIScreen<GuidedMissileScreenProperties>,
                                  public IGuidedMissileScreen {
public:
    static constexpr std::string_view TemplateName = "GuidedMissileScreen";
    static constexpr const char* RadialMaskProperty = "_RadialMaskSize";
    static constexpr float MaxFov = 90.0f;
    static constexpr float MinFov = 40.0f;
    // Timer ticks between two blinks of a nearly empty bar.
    static constexpr int BlinkTicks = 5;
    static constexpr float BlinkBelow = 0.3f;
    static constexpr float LeanX = 360.0f;
    static constexpr float LeanY = 200.0f;
    static constexpr float LeanSpeed = 5.0f;

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }

    void UpdateMainProjectile(Weapons::IProjectile* projectile) override;
    void UpdateVelocityRatio(float ratio) override;
    // The countdown's tick: the bar, its colour and blink, the speed and the
    // frame's lean.
    void UpdateStatsView(double remaining);

    bool HasActiveTimer() const { return static_cast<bool>(_state->timer); }
    // The countdown's remaining seconds; 0 without one.
    double RemainingTime() const { return _state->timer ? _state->timer->RemainingTime : 0.0; }

    engine::Ref<engine::Text> _velocityTxt;
    engine::Ref<engine::RectTransform> _fuelBar;
    // Above half, between a quarter and half, below a quarter.
    engine::Color LowCol = engine::Color(0.2f, 0.85f, 0.3f, 1.0f);
    engine::Color MidCol = engine::Color(1.0f, 0.75f, 0.1f, 1.0f);
    engine::Color HighCol = engine::Color(0.95f, 0.2f, 0.15f, 1.0f);
    // Bar height when empty (x) and full (y).
    engine::Vector2 BarBounds = engine::Vector2(0.0f, 440.0f);
    engine::Ref<engine::Material> _screenVfxMat;
    // Radial mask at full speed (x) and at rest (y).
    engine::Vector2 SpeedVfxBound = engine::Vector2(0.5f, 2.0f);
    // Seconds between pulses at full speed (x) and at rest (y).
    engine::Vector2 _hapticIntervals = engine::Vector2(0.15f, 0.5f);
    engine::Ref<engine::FeedbackPlayer> _routingHaptics;
    engine::Ref<engine::RectTransform> _container;

protected:
    void OnCreated() override;
    void OnOpening() override;
    void OnClosed() override;

private:
    struct State {
        engine::Image* fuelBarImg = nullptr;
        std::unique_ptr<CooldownHandler> timer;
        kit::Disposable timerUpdate;
        Weapons::IProjectile* projectile = nullptr;
        float guidedAmmoLife = 0.0f;
        float timeElapsedSinceLastHaptic = 0.0f;
        int framesElapsedSinceLastToggle = 0;
    };

    void InitializeView(float fraction);
    void UpdateFov(float ratio);
    void UpdateHaptics(float ratio);

    engine::Transient<State> _state;
};

} // namespace Game::Core::UI
