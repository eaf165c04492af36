/*
 * Polls the screen for friendly ships and plays the warning banner. SearchForFriendlyShip sets up
 * an endless tween sequence whose callback tests the ships' screen positions; the first hit calls
 * Show, ends the search and sets firstShipFound, which bars later searches on this component. Show
 * can also be called on its own and leaves the search state alone. Both sequences live in the
 * shared state, so OnDestroy can stop them.
 */
#include "game/battle/hud/panel/FriendlyShipHitTutorial.h"

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "kit/tween/Tweens.h"

namespace Game::Core::UI {

void FriendlyShipHitTutorial::OnDestroy() {
    _state->tutorialSequence.Kill();
    _state->searchForShips.Kill();
}

void FriendlyShipHitTutorial::SearchForFriendlyShip(const std::vector<Units::CoreGameUnit*>& ships,
                                                    engine::Camera* camera) {
    State& state = *_state;
    if (state.searchForShips.IsActive() || state.firstShipFound) {
        return;
    }
    // The closure outlives this call, so ships, camera and banner are held as Refs and looked up
    // afresh on each look; one that is gone is skipped, or ends the look.
    std::vector<engine::Ref<Units::CoreGameUnit>> watched(ships.begin(), ships.end());
    engine::Ref<engine::Camera> view = camera;
    engine::Ref<FriendlyShipHitTutorial> self = this;
    auto look = [watched, view, self] {
        FriendlyShipHitTutorial* live = self.Get();
        const engine::Camera* cam = view.Get();
        if (!live || !cam || live->_state->firstShipFound) {
            return;
        }
        const float width = static_cast<float>(engine::Screen::width());
        const float height = static_cast<float>(engine::Screen::height());
        for (const engine::Ref<Units::CoreGameUnit>& ship : watched) {
            const Units::CoreGameUnit* unit = ship.Get();
            if (!unit) {
                continue;
            }
            const engine::Vector3 at = cam->WorldToScreenPoint(unit->transform()->position());
            // The borders are excluded: at a width of 1920, x = 1919.5 counts and x = 1920 does
            // not.
            if (at.x > 0.0f && at.x < width && at.y > 0.0f && at.y < height) {
                live->Show();
                live->_state->searchForShips.Kill();
                live->_state->firstShipFound = true;
                return;
            }
        }
    };
    kit::Sequence search = kit::Tweens::Sequence();
    search.SetTarget(this);
    search.AppendCallback(look);
    search.AppendInterval(SearchInterval);
    search.SetLoops(-1, kit::LoopType::Restart);
    // Stored before the direct look below, which ends the search through the state. Stored
    // afterwards, a search that succeeds at once would loop on, since later looks return before
    // they reach the Kill.
    state.searchForShips = search;
    // At once, not a frame later.
    look();
}

// A banner already up is left to finish, so repeated hits don't restart its hold time.
void FriendlyShipHitTutorial::Show() {
    if (gameObject()->activeSelf()) {
        return;
    }
    _state->tutorialSequence.Kill(true);
    _state->tutorialSequence = HudViews::PopInAndOut(transform(), PopSeconds, HoldSeconds);
}

FriendlyShipHitTutorial* FriendlyShipHitTutorial::Create(engine::Transform* parent) {
    engine::Image* banner = HudViews::Banner("friendlyShipHitTutorial", parent,
                                             engine::Color(0.1f, 0.45f, 0.2f, 0.85f), engine::Vector2(0.0f, 300.0f),
                                             TextKey);
    // Inactive from the start, or the activeSelf test in Show would swallow the first warning.
    banner->gameObject()->SetActive(false);
    return banner->gameObject()->AddComponent<FriendlyShipHitTutorial>();
}

} // namespace Game::Core::UI
