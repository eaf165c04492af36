/*
 * Describes the interface switches to reflection under JSON keys equal to their member names.
 * Every switch is off by default, so a variant appears only where a value turns it on.
 */
#include "game/data/config/sections/ui/UIAndVisualsConfiguration.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

// A new switch needs a line here as well as its member, since the description lists the fields one
// by one.
void UIAndVisualsConfiguration::Describe(kit::TypeBuilder<UIAndVisualsConfiguration>& type) {
    using C = UIAndVisualsConfiguration;
    type.Name("Pellan.PellanKeltaIntegration.Load.UIAndVisualsConfiguration");
    type.Field("GoToTitleOnWinReward", &C::GoToTitleOnWinReward).Json("GoToTitleOnWinReward");
    type.Field("ShowSkipEnd", &C::ShowSkipEnd).Json("ShowSkipEnd");
    type.Field("WaitLeaguesForWinReward", &C::WaitLeaguesForWinReward).Json("WaitLeaguesForWinReward");
    type.Field("UsePostProcessing", &C::UsePostProcessing).Json("UsePostProcessing");
    type.Field("UseCrewMembers", &C::UseCrewMembers).Json("UseCrewMembers");
    type.Field("ComboActive", &C::ComboActive).Json("ComboActive");
    type.Field("V35MenuRedesign", &C::V35MenuRedesign).Json("V35MenuRedesign");
}

} // namespace Pellan::PellanKeltaIntegration::Load
