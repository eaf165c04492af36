#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/Text.h"
#include "game/events/timed/types/IRaidResultUI.h"
#include "kit/tasks/TaskGroup.h"

namespace Game::Events {

// The raid score of a won raid mission: the score with the raid's sprite
// tag after it, counted up when a rewarded video multiplies it.
class RaidResultUI : public engine::MonoBehaviour, public IRaidResultUI {
public:
    static constexpr float CountUpSeconds = 0.5f;
    static constexpr const char* ScoreTag = "<sprite name=raid>";

    engine::Ref<engine::Text> _scoreLabel;

    void Show(int32_t score) override;
    void AnimateScore(int32_t from, int32_t to) override;

protected:
    void OnDestroy() override;

private:
    engine::Transient<std::unique_ptr<kit::TaskGroup>> _countUp;
};

} // namespace Game::Events
