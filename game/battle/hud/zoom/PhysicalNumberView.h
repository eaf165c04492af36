#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/hud/zoom/NumberView.h"

namespace engine {
class Text;
class Transform;
} // namespace engine

namespace Game::Core::Panels {

// A number on a row of digit wheels: one label per digit, left to right by
// their place on screen. The value is rounded half to even and padded with
// zeros on the left; a value below 1 shows zeros and one too long for the
// labels shows nines.
class PhysicalNumberView : public NumberView {
public:
    void SetTextFields(float value) override;
    void SetColor(engine::Color colour) override { SetAll(colour); }
    void SetAll(engine::Color colour);
    void SetAll(const std::string& text);
    void CheckIfInitialized();
    // The decimal digits of a value of 1 or more (0 below 1).
    static int FindDigitCount(double value);

    int FieldCount() const { return _state->fieldCount; }

    // A view under `parent` with `digits` labels named "Digit0" ... from the
    // left.
    static PhysicalNumberView* Create(const std::string& name, engine::Transform* parent, int digits);

protected:
    void Awake() override { CheckIfInitialized(); }

private:
    struct State {
        std::vector<engine::Ref<engine::Text>> tmpFields;
        int fieldCount = 0;
        bool isInitialized = false;
    };
    void InitializeVariables();

    engine::Transient<State> _state;
};

} // namespace Game::Core::Panels
