/*
 * Maps a channel's settings to JSON and supplies the vibration pattern when the data gives none.
 * The default is applied on reading through GetVibrationPattern, not stored in the field.
 */
#include "game/core/services/notifications/NotificationChannelData.h"

#include <iterator>

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Core {

// Only a missing pattern falls back to the default: an empty list in the data is returned empty.
// The result is a copy, so changing it leaves the channel as it was.
std::vector<int64_t> NotificationChannelData::GetVibrationPattern() const {
    if (VibrationPattern) {
        return *VibrationPattern;
    }
    return {std::begin(DefaultVibrationPattern), std::end(DefaultVibrationPattern)};
}

void NotificationChannelData::Describe(kit::TypeBuilder<NotificationChannelData>& type) {
    type.Name("Game.Core.NotificationChannelData");
    type.Field("Id", &NotificationChannelData::Id).Json("Id");
    type.Field("Name", &NotificationChannelData::Name).Json("Name");
    type.Field("Description", &NotificationChannelData::Description).Json("Description");
    type.Field("Importance", &NotificationChannelData::Importance).Json("Importance");
    type.Field("EnableLights", &NotificationChannelData::EnableLights).Json("EnableLights");
    type.Field("EnableVibration", &NotificationChannelData::EnableVibration).Json("EnableVibration");
    // Left out while unset, so writing a channel and reading it back keeps "none given" distinct
    // from an explicit 100, 50, 100.
    type.Field("VibrationPattern", &NotificationChannelData::VibrationPattern).Json("VibrationPattern").OmitNull();
    type.Field("CanBypassDnd", &NotificationChannelData::CanBypassDnd).Json("CanBypassDnd");
    type.Field("CanShowBadge", &NotificationChannelData::CanShowBadge).Json("CanShowBadge");
    type.Field("CanPlaySound", &NotificationChannelData::CanPlaySound).Json("CanPlaySound");
    type.Field("LockScreenVisibility", &NotificationChannelData::LockScreenVisibility).Json("LockScreenVisibility");
}

} // namespace Game::Core
