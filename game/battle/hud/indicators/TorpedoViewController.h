#pragma once

#include "engine/scene/Component.h"

// Shows or hides the torpedo view it sits on.
class TorpedoViewController : public engine::MonoBehaviour {
public:
    void SetVisibility(bool status);
};
