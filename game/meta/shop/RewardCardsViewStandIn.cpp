/*
 * Registers a prefab whose root carries a RectTransform and the view component, and returns the
 * screen info that points at it; opening the view only writes a log entry.
 */
#include "game/meta/shop/RewardCardsViewStandIn.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ui/UITransition.h"
#include "game/core/util/StandInLog.h"

namespace Game::Meta::Shop {

Lumarth::UIFramework::ScreenInfo RewardCardsViewStandIn::RegisterTemplate(engine::Engine& engine) {
    // Both Register and Get use this one string as the key, so Get must come second to find the
    // prefab.
    const std::string name(TemplateName);
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<RewardCardsViewStandIn>();
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    info.LoadOnDemand = true;
    return info;
}

void RewardCardsViewStandIn::OnOpening() {
    Core::StandInLog::Once("RewardCardsView",
                           "IRewardCardsView is a stand-in: the cards are kept, not drawn, and close when asked");
}

} // namespace Game::Meta::Shop
