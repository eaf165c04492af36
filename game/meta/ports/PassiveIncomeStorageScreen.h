#pragma once

#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/meta/ports/IPassiveIncomeScreen.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/Task.h"

namespace engine {
class Button;
class Engine;
class GameObject;
class Text;
} // namespace engine
namespace Game::Core::UI {
class AdsButton;
}

namespace Game::Meta {

class PassiveIncomeManager;

// The collect popup of the passive income's storage: the stored amount, a
// collect button, and a rewarded video that multiplies the collection. A
// collection flies a few coins to the counter and closes the popup a moment
// later.
class PassiveIncomeStorageScreen final
    : public Lumarth::UIFramework::UIScreen<PassiveIncomeStorageScreenProperties>,
      public IPassiveIncomeScreen {
public:
    static constexpr std::string_view TemplateName = "PassiveIncomeStorageScreen";
    static constexpr float CloseDelaySeconds = 1.5f;
    // The coins of a collection are only its animation: the amount added
    // is the storage's.
    static constexpr int32_t DooberAmount = 10;

    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _collectButton;
    engine::Ref<Core::UI::AdsButton> _multiplyButton;
    engine::Ref<engine::Text> _multiplyLabel;
    engine::Ref<engine::Text> _valueLabel;
    // Optional: shown when a collection succeeds.
    engine::Ref<engine::GameObject> _successEffect;

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Popup; }

    // The services, when the popup is made outside the meta scene (tests).
    void Use(PassiveIncomeManager* manager, kit::SignalBus* bus);
    void Inject(kit::DiContainer& container);

    // The multiply button's answer: a granted video collects multiplied; a
    // failed one leaves both buttons off until the popup opens again.
    void HandleMultiply(bool success);
    float Multiplier() const { return _state->multiplier; }

protected:
    void OnCreated() override;
    void OnOpening() override;
    void OnDestroyed() override;

private:
    void Collect();
    void CollectWith(float multiplier);
    void SetButtonsEnabled(bool enabled);
    void ShowValue(int32_t value);
    void Unsubscribe();
    kit::Task<> CloseLater();

    struct State {
        PassiveIncomeManager* manager = nullptr;
        kit::SignalBus* bus = nullptr;
        bool injected = false;
        float multiplier = 1.0f;
        bool collected = false;
        kit::CompositeDisposable subscriptions;
        kit::Disposable storage;
        kit::Task<> closing;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Meta
