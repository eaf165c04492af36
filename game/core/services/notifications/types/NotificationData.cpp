/*
 * Maps configured reminders and their delays to and from JSON. The delay has its own codec, which
 * keeps a read failure inside the value: the reason goes into malformed and the rest of the file
 * is read on.
 */
#include "game/core/services/notifications/types/NotificationData.h"

#include <string>
#include <utility>

#include "kit/json/JsonCodec.h"
#include "kit/json/JsonNumber.h"
#include "kit/json/JsonValue.h"
#include "kit/reflect/TypeOf.h"

namespace kit {

// A reminder's delay reads on its own terms: a part that is not a whole number
// marks the delay malformed (the reminder is then skipped when scheduling)
// instead of failing the whole configuration file.
template <>
struct JsonMemberCodec<Game::Core::NotificationDelayData> {
    using Delay = Game::Core::NotificationDelayData;

    static void Write(JsonWriter& writer, Delay& value, bool enumsAsNumbers) {
        JsonCodec::Write(writer, value, JsonValueOptions{enumsAsNumbers});
    }
    static void Read(const JsonValue& json, Delay& value, JsonReadContext&, bool) {
        // Reset first, so parts left out count as 0 and no reason from an earlier read remains.
        value = Delay{};
        if (!json.IsObject()) {
            value.malformed = "is not an object but " + json.Preview();
            return;
        }
        const std::pair<const char*, int32_t Delay::*> parts[] = {
            {"days", &Delay::days}, {"hours", &Delay::hours}, {"minutes", &Delay::minutes}};
        for (const auto& [key, member] : parts) {
            const JsonValue part = json.Find(key);
            // An absent or null part is no error: {"hours": 5, "minutes": 30} gives 0 days.
            if (!part.Exists() || part.IsNull()) {
                continue;
            }
            std::string error;
            // A bad part does not end the loop, so the other parts are still filled in; malformed
            // must be checked before the numbers are used. With several bad parts the last reason
            // replaces the earlier ones.
            if (!JsonNumber::Read(part, value.*member, &error)) {
                value.malformed = std::string("has \"") + key + "\" " + part.Preview() + " (" + error + ")";
            }
        }
    }
    // False even for a delay of zero, so such a delay is not taken for one that was left out.
    static bool IsDefault(const Delay&) { return false; }
    static bool IsNull(const Delay&) { return false; }
};

} // namespace kit

namespace Game::Core {

void NotificationDelayData::Describe(kit::TypeBuilder<NotificationDelayData>& type) {
    type.Name("Game.Core.NotificationDelayData");
    type.Field("days", &NotificationDelayData::days).Json("days");
    type.Field("hours", &NotificationDelayData::hours).Json("hours");
    type.Field("minutes", &NotificationDelayData::minutes).Json("minutes");
}

void NotificationData::Describe(kit::TypeBuilder<NotificationData>& type) {
    type.Name("Game.Core.NotificationData");
    type.Field("notificationId", &NotificationData::notificationId).Json("id").OmitNull();
    type.Field("title", &NotificationData::title).Json("title").OmitNull();
    type.Field("titleLocaKey", &NotificationData::titleLocaKey).Json("title_loca_key").OmitNull();
    type.Field("body", &NotificationData::body).Json("body").OmitNull();
    type.Field("bodyLocaKey", &NotificationData::bodyLocaKey).Json("body_loca_key").OmitNull();
    type.Field("delayData", &NotificationData::delayData).Json("delay");
}

} // namespace Game::Core
