#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/core/types/CurrencyType.h"
#include "kit/tasks/TaskGroup.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace Game::Menus {

// A row of currency labels on a result or reward screen: an amount per
// currency, and a label that counts up with its effect shown. Several
// labels may show one currency; every call reaches all of them.
class CurrencyValuesUI : public engine::MonoBehaviour {
public:
    static constexpr float CountUpSeconds = 0.5f;

    struct CurrencyLabel {
        Data::CurrencyType currencyType = Data::CurrencyType::UpgradePoints;
        engine::Ref<engine::Text> label;
        // Shown while the label counts up; optional.
        engine::Ref<engine::GameObject> particle;
        // The number's format for SetValue ("N0" groups thousands); a plain
        // number when empty.
        std::string format;
        // What holds the label and its icon; optional.
        engine::Ref<engine::GameObject> container;
    };

    std::vector<CurrencyLabel> _labels;

    // Hides every label's container; the screen then sets the currencies it
    // shows, whose containers come back.
    void HideContainers();
    CurrencyValuesUI& SetValue(int value, Data::CurrencyType type);
    // Counts the currency's labels from startPoints to startPoints +
    // addPoints in 0.5 s (the abbreviated form, "1.5K"), their effects
    // shown.
    void AnimateAdd(Data::CurrencyType type, int64_t startPoints, int64_t addPoints);
    // The same after `delay` seconds of game time.
    void AnimateAddWithDelay(Data::CurrencyType type, int64_t startPoints, int64_t addPoints, float delay);

    // Count-ups and delayed starts still running.
    size_t RunningRoutines() const { return _state->routines ? _state->routines->Count() : 0; }

protected:
    void OnDestroy() override;

private:
    struct State {
        // Every count-up and delayed start; they stop with the component.
        std::unique_ptr<kit::TaskGroup> routines = std::make_unique<kit::TaskGroup>();
    };
    engine::Transient<State> _state;
};

} // namespace Game::Menus
