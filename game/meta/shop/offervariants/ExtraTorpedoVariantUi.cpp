/*
 * Shows the torpedo count and switches on the pictures whose loss reason equals the offer's.
 */
#include "game/meta/shop/offervariants/ExtraTorpedoVariantUi.h"

#include "game/core/services/loca/LocaHelper.h"

namespace Game::Meta::Shop {

void ExtraTorpedoVariantUi::InitializeWith(const ExtraTorpedoOfferData& data) {
    gameObject()->SetActive(data.Count > 0);
    if (_countText) {
        _countText->SetText(Core::LocaHelper::GetText("offer_variant_extra_torpedoes", data.Count));
    }
    for (const AdditionalVisuals& visuals : _additional) {
        for (const engine::Ref<engine::GameObject>& target : visuals.enabledTargets) {
            if (target) {
                // Targets of the other reasons are switched off here, so a view filled again drops
                // the picture of the earlier loss.
                target->SetActive(visuals.loseType == data.LoseType);
            }
        }
    }
}

} // namespace Game::Meta::Shop
