#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/tween/Sequence.h"

namespace engine {
class CanvasGroup;
class Engine;
class GameObject;
class Image;
class Slider;
class Text;
class Transform;
} // namespace engine
namespace Game::Weapons {
class IHaveHealthPoints;
}

namespace Game::Core::UI {

// One enemy health bar of the HUD. A hit shows it and counts it down from
// the health before the hit to the health after it: the label at once, the
// bar after half a second, with a small punch. A toggled bar (and any bar
// whose enemy has no health left) fades out afterwards, a boss bar after
// 3.5 s, another after 1 s; a boss bar that reaches 0 plays its elimination.
class EnemyHealthView : public engine::MonoBehaviour {
public:
    // The plain bar every enemy gets, and the bosses' bar with its portrait.
    static constexpr std::string_view DefaultTemplateName = "EnemyHealthView";
    static constexpr std::string_view BossTemplateName = "EnemyHealthView.Boss";
    static void RegisterTemplates(engine::Engine& engine);

    // Editor fields.
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::GameObject> _cointainer;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Text> _hpTxt;
    bool isToggle = false;
    bool _isBossView = false;
    engine::Ref<engine::GameObject> _bossEliminatedFeedback;
    std::vector<engine::Ref<engine::Image>> _bossImages;
    engine::Ref<engine::Transform> _bossContainer;

    bool IsActive() const { return _isActive; }
    void SetActive(bool visible);
    // The hit's animation; `previousHp` 0 counts as full health.
    void ShowHpBar(int previousHp, const Weapons::IHaveHealthPoints& receiver);
    void UpdateHpText(int fullHp, int currentHp);
    void TryStopAnimation();
    void PlayBossEliminationSequence();

    // The running hit animation (inactive when none runs).
    const kit::Sequence& HealthBarSequence() const { return *_healthBarSequence; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _isActive = true;
    engine::Transient<kit::Sequence> _healthBarSequence;
    engine::Transient<kit::Sequence> _bossSeq;
};

} // namespace Game::Core::UI
