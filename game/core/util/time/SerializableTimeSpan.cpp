/*
 * Registers the four parts of the duration for reflection and JSON; the strings are the keys of
 * stored data, so renaming one breaks reading what was saved under it.
 */
#include "game/core/util/time/SerializableTimeSpan.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Core {

void SerializableTimeSpan::Describe(kit::TypeBuilder<SerializableTimeSpan>& type) {
    type.Name("Game.Core.SerializableTimeSpan");
    type.Field("days", &SerializableTimeSpan::days).Json("days");
    type.Field("hours", &SerializableTimeSpan::hours).Json("hours");
    type.Field("minutes", &SerializableTimeSpan::minutes).Json("minutes");
    type.Field("seconds", &SerializableTimeSpan::seconds).Json("seconds");
}

} // namespace Game::Core
