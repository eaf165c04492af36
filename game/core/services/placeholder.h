#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/tween/Sequence.h"

namespace Game::Core {

// Reveals its objects one after another each time it is enabled: object i
// appears i * delay + 1 seconds later. Enabling it again mid-way first shows
// them all (the running reveal is completed), then starts over.
class placeholder : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> objects;
    float delay = 0.0f;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Transient<kit::Sequence> _sequence;
};

} // namespace Game::Core
