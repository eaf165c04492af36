#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Game::Core::Panels {

// A number shown on the HUD's panels, whatever its look.
class NumberView : public engine::MonoBehaviour {
public:
    virtual void SetTextFields(float value) = 0;
    virtual void SetColor(engine::Color colour) = 0;
};

} // namespace Game::Core::Panels
