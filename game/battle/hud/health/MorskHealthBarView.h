#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/tween/Sequence.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class Transform;
} // namespace engine

namespace Pellan::PellanKeltaIntegration::Load {
class EnemyShootBackConfiguration;
}

namespace Game::Core {

// The player vehicle's health as a horizontal bar: the fill's horizontal
// scale is the health's share, fill and background turn the critical colour
// at a quarter of the health or less, damage flashes a red overlay over the
// screen and pulses the bar, and an armoured look stands for the armour
// booster. Menus set it through SetValues; the battle's MissionHealthBarView
// follows the player's vehicle by itself.
class MorskHealthBarView : public engine::MonoBehaviour {
public:
    // The overlay's alpha at rest.
    static constexpr float DamageEffectIdleAlpha = 0.55f;
    // Critical at a quarter of the base or less; no base is never critical.
    static bool IsCritical(int currentHp, int baseHp);
    // The fill's share; 0 without a base.
    static float Fraction(int currentHp, int baseHp);

    // Editor fields.
    engine::Ref<engine::Transform> _healthBar;
    engine::Ref<engine::Transform> _fill;
    engine::Color _criticalColor{0.86f, 0.12f, 0.1f, 1.0f};
    engine::Ref<engine::Image> _fillBackground;
    engine::Ref<engine::Image> _damageScreenEffect;
    engine::Ref<engine::Sprite> _fillBarSpriteRegular;
    engine::Ref<engine::Sprite> _fillBarSpriteArmored;
    engine::Ref<engine::Image> _armorIcon;

    void SetValues(int currentHp, int baseHp, bool animated) { UpdateProgressHealthBar(currentHp, baseHp, animated); }
    void SetVisibility(bool show);
    void Initialize();
    // The regular fill, no armour icon.
    void ResetHpBarView();
    void SetDamageScreenEffectState(bool active);
    void SetFillColor(bool toCritical);
    void HandlePositioning() {}
    virtual void UpdateProgressHealthBar(int currentHp, int baseHp, bool animated);

    // The health value the fill shows (or is on its way to).
    int PreviousHealthValue() const { return _state->previousHealthVal; }
    // Return fire as the configuration says once it has started, else off;
    // a test hands in its own record (null: the configuration's again).
    void UseShootBackConfiguration(const Pellan::PellanKeltaIntegration::Load::EnemyShootBackConfiguration* config) {
        _state->shootBack = config;
    }

    static constexpr const char* TemplateName = "MorskHealthBarView";
    // The bar's tree under `parent`, each field a child named after it: the
    // bar (background, fill, armour icon) and the screen overlay.
    static MorskHealthBarView* Create(engine::Transform* parent);

protected:
    void Awake() override { OnCreate(); }
    void OnDestroy() override;
    // The creation hook.
    virtual void OnCreate() { Initialize(); }
    const Pellan::PellanKeltaIntegration::Load::EnemyShootBackConfiguration* ShootBack() const;
    bool IsShootBackActive() const;
    void SetPreviousHealthValue(int value) { _state->previousHealthVal = value; }
    // Lays out the children of a bar whose view is on `root` (switched off).
    static void BuildTree(MorskHealthBarView& view, engine::RectTransform& root);

private:
    struct State {
        engine::Ref<engine::Image> fillImage;
        engine::Color defaultFillColor = engine::Color::white();
        float defaultFillAlpha = 1.0f;
        engine::Color defaultBackgroundColor = engine::Color::white();
        int previousHealthVal = 0;
        bool initialized = false;
        kit::Sequence healthBarSeq;
        kit::Sequence colorSeq;
        const Pellan::PellanKeltaIntegration::Load::EnemyShootBackConfiguration* shootBack = nullptr;
    };
    engine::Image* FillImage() const { return _state->fillImage.Get(); }
    void SetFillScale(float x);

    engine::Transient<State> _state;
};

} // namespace Game::Core
