/*
 * Picks the offer for a loss reason within one losing streak's entry, falling back step by step,
 * and describes that entry's JSON form.
 */
#include "game/data/config/sections/economy/EgpOptionsByLoseCount.h"

#include <algorithm>

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

const EgpOptionConfig* EgpOptionsByLoseCount::GetOption(EgpOptionType optionType, Game::LoseType loseType) const {
    if (_options.empty()) {
        return nullptr;
    }
    // Searches from the front, so among duplicate reasons the first listed wins.
    const auto ofReason = [&](Game::LoseType reason) {
        return std::find_if(_options.begin(), _options.end(),
                            [&](const EgpOptionsByLoseType& options) { return options.LoseType == reason; });
    };
    auto chosen = ofReason(loseType);
    if (chosen == _options.end()) {
        chosen = ofReason(Game::LoseType::All);
    }
    if (chosen == _options.end()) {
        chosen = _options.begin();
    }
    // The pointer leads into _options, so it is valid only while this object lives and its list is
    // unchanged.
    return &chosen->GetOption(optionType);
}

void EgpOptionsByLoseCount::Describe(kit::TypeBuilder<EgpOptionsByLoseCount>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.EgpOptionsByLoseCount");
    type.Field("LoseCount", &EgpOptionsByLoseCount::LoseCount).Json("lose_count");
    type.Field("_options", &EgpOptionsByLoseCount::_options, kit::MemberAccess::Private).Json("options");
}

} // namespace Pellan::PellanKeltaIntegration::Load
