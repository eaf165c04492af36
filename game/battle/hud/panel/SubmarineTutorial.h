#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transient.h"
#include "kit/tween/Sequence.h"

namespace engine {
class Transform;
}

namespace Game::Core::UI {

// The hint that some enemy submarines dive: the banner pops in, stays five
// seconds and pops out. It is the banner itself, hidden on its first frame.
class SubmarineTutorial : public engine::MonoBehaviour {
public:
    static constexpr float PopSeconds = 0.25f;
    static constexpr float HoldSeconds = 5.0f;
    static constexpr const char* TextKey = "core_submarine_dive_hint";

    void Show();

    static SubmarineTutorial* Create(engine::Transform* parent);

protected:
    void Start() override;
    void OnDestroy() override { _tutorialSequence->Kill(); }

private:
    engine::Transient<kit::Sequence> _tutorialSequence;
};

} // namespace Game::Core::UI
