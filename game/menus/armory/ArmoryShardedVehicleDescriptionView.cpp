/*
 * Fills the description page: the text if its label is wired, then the extras' list, which is
 * hidden for an empty reward list and otherwise handed to the injected fill function.
 */
#include "game/menus/armory/ArmoryShardedVehicleDescriptionView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/meta/shop/types/RewardsSprites.h"

namespace Game::Menus {

void ArmoryShardedVehicleDescriptionView::InitView(const std::string& vesselDesc,
                                                   const std::vector<Meta::Shop::AdditionalReward>& additionalRewards) {
    if (engine::Text* text = _description.Get()) {
        text->SetText(vesselDesc);
    }
    engine::GameObject* bundle = _bundle.Get();
    if (!bundle) {
        return;
    }
    if (additionalRewards.empty()) {
        bundle->SetActive(false);
        return;
    }
    // Without a fill function the list keeps its present state.
    if (_fillBundle) {
        _fillBundle(*bundle, additionalRewards);
    }
}

} // namespace Game::Menus
