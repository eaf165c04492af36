/*
 * Describes the event state to reflection and JSON under the same names; these keys are the saved
 * format, so renaming one would leave the values in existing saves unread.
 */
#include "game/core/services/EventInfo.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Core {

void EventInfo::Describe(kit::TypeBuilder<EventInfo>& type) {
    type.Name("Game.Core.EventInfo");
    type.Field("StartingTime", &EventInfo::StartingTime).Json("StartingTime");
    type.Field("StoppingTime", &EventInfo::StoppingTime).Json("StoppingTime");
    type.Field("IsOngoing", &EventInfo::IsOngoing).Json("IsOngoing");
    type.Field("DurationInMinutes", &EventInfo::DurationInMinutes).Json("DurationInMinutes");
    type.Field("CooldownInMinutes", &EventInfo::CooldownInMinutes).Json("CooldownInMinutes");
}

} // namespace Game::Core
