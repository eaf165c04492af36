#pragma once

#include <string>

#include "kit/json/JsonFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// A reward record ({"reward_type", "combined_id", "amount", ...}) kept as the
// file wrote it. The reward model that turns these into rewards is not part
// of the game yet; until it is, configuration that lists rewards carries
// them unread, so that nothing is lost when the record is written again.
struct UnreadRewardData {
    // Compact JSON text of the record.
    std::string Json;

    bool operator==(const UnreadRewardData&) const = default;
};

} // namespace Pellan::PellanKeltaIntegration::Load

template <> struct kit::JsonConverter<Pellan::PellanKeltaIntegration::Load::UnreadRewardData> {
    // The kept text, as JSON again (null when nothing was kept).
    static void Write(JsonWriter& writer, const Pellan::PellanKeltaIntegration::Load::UnreadRewardData& value);
    static void Read(const JsonValue& json, Pellan::PellanKeltaIntegration::Load::UnreadRewardData& value,
                     JsonReadContext& ctx);
};
