/*
 * Joins the deserialized section to the interface shared by the infinite offer events, so a caller
 * can read a card chain without knowing its typed form. A section class supplies the typed form as
 * T and its own EventType, and Products goes through GetDeserialized to the form's GetProducts.
 */
#pragma once

#include <type_traits>
#include <vector>

#include "game/data/config/DeserializedConfiguration.h"
#include "game/data/config/sections/offers/IInfiniteOfferConfig.h"
#include "game/data/config/sections/offers/IInfiniteOfferProductProvider.h"

namespace Pellan::PellanKeltaIntegration::Load {

// An infinite offer event's section: its products are its typed form's.
// Each section class names its event type.
template <class T>
class InfiniteOfferConfigBase : public RemoteConfig::DeserializedConfiguration<T>, public IInfiniteOfferConfig {
    // Reports an unsuitable T here, with a readable message.
    static_assert(std::is_base_of_v<IInfiniteOfferProductProvider, T>,
                  "an infinite offer's typed form provides its products");

public:
    // The this-> is needed because the base class depends on T.
    const std::vector<OfferProductConfig>& Products() override { return this->GetDeserialized().GetProducts(); }

    static void Describe(kit::TypeBuilder<InfiniteOfferConfigBase>& type) {
        // T's full name goes in the brackets, which gives each instantiation its own type name.
        type.Name("Pellan.PellanKeltaIntegration.Load.InfiniteOfferConfigBase`1[" + kit::TypeOf<T>().FullName() + "]")
            .template Generic<T>("Pellan.PellanKeltaIntegration.Load.InfiniteOfferConfigBase`1")
            .template Base<RemoteConfig::DeserializedConfiguration<T>>()
            .Abstract();
    }

protected:
    InfiniteOfferConfigBase() = default;
};

} // namespace Pellan::PellanKeltaIntegration::Load
