/*
 * Builds a 64 by 64 icon object under the given parent and connects its label.
 */
#include "game/events/leagues/LeagueIconFactory.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/events/leagues/LeagueIcon.h"

namespace Game::Leagues {

ILeagueIcon* LeagueIconFactory::Create(engine::Transform& parent) const {
    engine::RectTransform* rect = engine::UiFactory::CreateRect(ObjectName, &parent);
    rect->SetSizeDelta(engine::Vector2(64.0f, 64.0f));
    auto* icon = rect->gameObject()->AddComponent<LeagueIcon>();
    // The label starts empty and gets its text from Show, which reaches it only through this
    // reference.
    icon->_label = engine::UiFactory::CreateText("_label", rect, "");
    return icon;
}

} // namespace Game::Leagues
