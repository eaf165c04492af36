#pragma once

#include "engine/scene/Component.h"

namespace Game::Meta::Shop {

// Starts the masked-button shine of its object as soon as the object starts.
class AutoplayFlash : public engine::MonoBehaviour {
protected:
    void Start() override;
};

} // namespace Game::Meta::Shop
