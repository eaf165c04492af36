#include "game/battle/hud/panel/FriendlyShipHitTutorial.h"

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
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
    state.searchForShips = search;
    // At once, not a frame later.
    look();
}

void FriendlyShipHitTutorial::Show() {
    engine::GameObject* banner = gameObject();
    if (banner->activeSelf()) {
        return;
    }
    State& state = *_state;
    state.tutorialSequence.Kill(true);
    banner->SetActive(true);
    transform()->SetLocalScale(engine::Vector3(0.0f));
    kit::Sequence seq = kit::Tweens::Sequence();
    seq.SetTarget(this);
    seq.Append(engine::TransformTweens::DOScale(transform(), 1.0f, PopSeconds).SetEase(kit::Ease::OutBack));
    seq.AppendInterval(HoldSeconds);
    seq.Append(engine::TransformTweens::DOScale(transform(), 0.0f, PopSeconds).SetEase(kit::Ease::InBack));
    engine::Ref<engine::GameObject> hidden = banner;
    seq.OnComplete([hidden] {
        if (engine::GameObject* live = hidden.Get()) {
            live->SetActive(false);
        }
    });
    state.tutorialSequence = seq;
}

FriendlyShipHitTutorial* FriendlyShipHitTutorial::Create(engine::Transform* parent) {
    engine::Image* banner = engine::UiFactory::CreateImage("friendlyShipHitTutorial", parent);
    banner->SetColor(engine::Color(0.1f, 0.45f, 0.2f, 0.85f));
    banner->raycastTarget = false;
    HudViews::Place(banner->rectTransform(), engine::Vector2(0.0f, 300.0f), engine::Vector2(760.0f, 120.0f));
    engine::Text* text = engine::UiFactory::CreateText("Text", banner->transform(), TextKey);
    text->rectTransform()->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
    text->rectTransform()->SetSizeDelta(engine::Vector2(0.0f));
    text->SetFontSize(44.0f);
    text->raycastTarget = false;
    banner->gameObject()->SetActive(false);
    return banner->gameObject()->AddComponent<FriendlyShipHitTutorial>();
}

} // namespace Game::Core::UI
