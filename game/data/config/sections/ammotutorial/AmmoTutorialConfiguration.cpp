/*
 * Answers which ammunitions have a tutorial, and what it holds, from the list in the section's
 * deserialized part, and binds the section's own switch to its JSON key. Both queries walk the
 * list on each call and leave AmmoTutorialActive unread, so they answer the same whether it is on
 * or off.
 */
#include "game/data/config/sections/ammotutorial/AmmoTutorialConfiguration.h"

#include <algorithm>

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

std::vector<std::string> AmmoTutorialConfiguration::GetAmmosWithTutorial() {
    std::vector<std::string> ammos;
    for (const AmmoTutorialConfig& entry : GetDeserialized().Tutorials) {
        ammos.push_back(entry.AmmoId);
    }
    return ammos;
}

const AmmoTutorialConfig* AmmoTutorialConfiguration::GetFor(const std::string& ammoId) {
    const std::vector<AmmoTutorialConfig>& tutorials = GetDeserialized().Tutorials;
    const auto entry = std::find_if(tutorials.begin(), tutorials.end(),
                                    [&](const AmmoTutorialConfig& tutorial) { return tutorial.AmmoId == ammoId; });
    // The pointer leads into the section's own vector, so it must not be kept across a change to
    // that list.
    return entry == tutorials.end() ? nullptr : &*entry;
}

void AmmoTutorialConfiguration::Describe(kit::TypeBuilder<AmmoTutorialConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.AmmoTutorialConfiguration")
        .Base<RemoteConfig::DeserializedConfiguration<AmmoTutorialConfigDeserialized>>();
    type.Field("AmmoTutorialActive", &AmmoTutorialConfiguration::AmmoTutorialActive).Json("AmmoTutorialActive");
}

} // namespace Pellan::PellanKeltaIntegration::Load
