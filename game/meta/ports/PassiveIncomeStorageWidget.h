#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Transform;
} // namespace engine
namespace Game::Core {
class UIManager;
}

namespace Game::Meta {

class PassiveIncomeManager;

// The gauge of the passive income's storage: the amount against the cap, a
// bar, and a button that opens the collect popup. It asks the storage to
// catch up every few seconds of play, so the gauge grows while it is shown.
// It hides itself while no port pays (the cap below one), and while the
// storage is empty when the configuration says so; the component stays on,
// so it keeps asking and shows again.
class PassiveIncomeStorageWidget : public engine::MonoBehaviour {
public:
    // Editor fields.
    // What is shown and hidden; the component's own object when unset.
    engine::Ref<engine::GameObject> _content;
    engine::Ref<engine::Text> _valuesLabel;
    engine::Ref<engine::Text> maxValueLabel;
    engine::Ref<engine::Image> _fillBar;
    engine::Ref<engine::Button> _collectButton;
    engine::Ref<engine::CanvasGroup> _collectLabel;
    engine::Ref<engine::GameObject> _capBadge;
    engine::Ref<engine::GameObject> _claimReadyEffect;
    engine::Ref<engine::GameObject> _barContainer;
    engine::Ref<engine::GameObject> hideIfShown;
    float updateWidgetTickRate = 5.0f;
    bool hideBarOnCompletion = true;
    bool useNumbersShortForm = false;
    bool _showOnlyCapValueIfReached = false;

    static constexpr float EmptyLabelAlpha = 0.25f;
    static constexpr const char* ObjectName = "PassiveIncomeStorageWidget";

    // The gauge with all its parts under a canvas, woken as it is made.
    static PassiveIncomeStorageWidget* Create(engine::Transform* parent);

    // The services, when the widget is made outside the meta scene (tests):
    // before it first wakes.
    void Use(PassiveIncomeManager* manager, Core::UIManager* uiManager);
    void Inject(kit::DiContainer& container);

    void Refresh(int32_t value);
    bool IsShown() const;
    bool IsDisabledForGood() const { return _state->disabled; }
    std::string ValuesText(int32_t value, int32_t cap) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetShown(bool shown);
    std::string Number(int32_t value) const;

    struct State {
        PassiveIncomeManager* manager = nullptr;
        Core::UIManager* uiManager = nullptr;
        bool injected = false;
        bool disabled = false;
        float sinceRefresh = 0.0f;
        kit::Disposable storage;
        kit::Disposable click;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Meta
