/*
 * Reads the asset that pairs each kind of product with the name of a card prefab, and looks a name
 * up by kind. Load sets up the JSON loader for the type and asks the resources for the asset,
 * while the Describe methods tell the reflection which JSON key fills which field.
 */
#include "game/meta/shop/infiniteoffer/cards/InfiniteOfferCardTemplateContainer.h"

#include "engine/device/Resources.h"
#include "game/core/util/scene/JsonScriptableLoader.h"
#include "game/meta/shop/infiniteoffer/InfiniteOffersDebugUtils.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Meta::Shop {

using Pellan::PellanKeltaIntegration::Load::OfferCardType;

void InfiniteOfferCardTemplate::Describe(kit::TypeBuilder<InfiniteOfferCardTemplate>& type) {
    type.Name("Game.Meta.Shop.InfiniteOfferCardTemplate");
    type.Field("cardType", &InfiniteOfferCardTemplate::cardType).Json("cardType");
    type.Field("cardTemplate", &InfiniteOfferCardTemplate::cardTemplate).Json("cardTemplate");
}

std::shared_ptr<InfiniteOfferCardTemplateContainer> InfiniteOfferCardTemplateContainer::Load() {
    // Comes before the load, which relies on this loader to read the asset.
    Core::UseJsonScriptableLoader<InfiniteOfferCardTemplateContainer>();
    return engine::Resources::Load<InfiniteOfferCardTemplateContainer>(ResourceName);
}

const std::string* InfiniteOfferCardTemplateContainer::GetTemplate(OfferCardType cardType) const {
    for (const InfiniteOfferCardTemplate& entry : cardTemplates) {
        // An entry with an empty name counts as absent, so a later entry of the same kind can
        // still be found.
        if (entry.cardType == cardType && !entry.cardTemplate.empty()) {
            // Points into cardTemplates, so it holds only while the container lives and its list
            // is unchanged.
            return &entry.cardTemplate;
        }
    }
    Game::Shop::InfiniteOffersDebugUtils::Log(
        kit::EnumOf<OfferCardType>().ToText(static_cast<uint64_t>(cardType)) + " is not added to the container.", true);
    return nullptr;
}

void InfiniteOfferCardTemplateContainer::Describe(kit::TypeBuilder<InfiniteOfferCardTemplateContainer>& type) {
    type.Name("Game.Meta.Shop.InfiniteOfferCardTemplateContainer");
    type.Field("cardTemplates", &InfiniteOfferCardTemplateContainer::cardTemplates).Json("cardTemplates");
}

} // namespace Game::Meta::Shop
