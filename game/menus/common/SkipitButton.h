#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "kit/tasks/TasksFwd.h"

namespace engine {
class Text;
}

namespace Game::Menus {

class SkipItFX;

// The button that pays a rewarded video with a skip ticket: it shows how
// many tickets are left and plays the ticket's use.
class SkipitButton : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> _ticketsNumber;
    engine::Ref<SkipItFX> _skipItFX;

    // A count of 0 or less leaves the last number shown.
    void UpdateSkipitCount(int64_t count);
    // The use effect, then the ticket pops in again.
    kit::Task<> PlaySkipitAnimation();

protected:
    void OnEnable() override;
};

} // namespace Game::Menus
