#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/config/sections/offers/OfferCardType.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Meta::Shop {

// One card template of the chain and the kind of product it shows.
struct InfiniteOfferCardTemplate {
    Pellan::PellanKeltaIntegration::Load::OfferCardType cardType =
        Pellan::PellanKeltaIntegration::Load::OfferCardType::Ammo;
    std::string cardTemplate;

    static void Describe(kit::TypeBuilder<InfiniteOfferCardTemplate>& type);
};

// The shipped asset "InfiniteOfferCardTemplateContainer": the card template
// of each kind of product.
class InfiniteOfferCardTemplateContainer final {
public:
    static constexpr const char* ResourceName = "InfiniteOfferCardTemplateContainer";

    std::vector<InfiniteOfferCardTemplate> cardTemplates;

    // The running engine's asset; null, logged by the resources, when it is
    // missing or does not read.
    static std::shared_ptr<InfiniteOfferCardTemplateContainer> Load();

    // The first template of the kind; null, with the error "{0} is not added
    // to the container.", when there is none.
    const std::string* GetTemplate(Pellan::PellanKeltaIntegration::Load::OfferCardType cardType) const;

    static void Describe(kit::TypeBuilder<InfiniteOfferCardTemplateContainer>& type);
};

} // namespace Game::Meta::Shop
