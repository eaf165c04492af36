/*
 * Builds the submarine hint banner, hides it in Start and plays its pop animation on Show.
 */
#include "game/battle/hud/panel/SubmarineTutorial.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/battle/hud/views/HudViews.h"

namespace Game::Core::UI {

void SubmarineTutorial::Start() {
    gameObject()->SetActive(false);
}

// Unlike the friendly-ship banner, a repeated call restarts the hint. The old sequence is ended
// first, so that two never drive the same transform.
void SubmarineTutorial::Show() {
    _tutorialSequence->Kill();
    *_tutorialSequence = HudViews::PopInAndOut(transform(), PopSeconds, HoldSeconds);
}

SubmarineTutorial* SubmarineTutorial::Create(engine::Transform* parent) {
    engine::Image* banner = HudViews::Banner("_submarineTutorial", parent, engine::Color(0.1f, 0.25f, 0.45f, 0.85f),
                                             engine::Vector2(0.0f, 160.0f), TextKey);
    return banner->gameObject()->AddComponent<SubmarineTutorial>();
}

} // namespace Game::Core::UI
