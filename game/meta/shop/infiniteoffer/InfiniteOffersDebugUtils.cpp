/*
 * Gives the offer code its log channel, its debug settings, access to the saved card number, and
 * the conversion between event types and their names. Most settings are read from and written to
 * the player prefs at each call, with nothing cached here; the debug event type is held by the
 * main loop instead. ResetEvent brings several of these together: it has the scheduler reset the
 * run with the debug duration and cooldown, then sets the saved card back to 1.
 */
#include "game/meta/shop/infiniteoffer/InfiniteOffersDebugUtils.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <exception>

#include "engine/device/PlayerPrefs.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/services/TimedEventScheduler.h"
#include "game/core/util/LogUtil.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/events/EventsConfig.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/InfiniteOffersDataContainer.h"
#include "kit/core/Log.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Shop {
namespace {

// The sizes are compared first because std::equal reads as many characters from b as a has. The
// casts to unsigned char are needed since std::tolower is undefined for negative values, which a
// plain char may hold.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The saved offer state of the running game; null (logged) without one.
Data::InfiniteOffersDataContainer* SavedOffer(const char* operation) {
    // A lookup that throws, finds no data manager or finds no offer state ends at the same error
    // below, which names the operation, so callers only have to test for null.
    try {
        Data::DataManager* data = nullptr;
        if (Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Project, data) && data) {
            if (auto* offer = data->Find<Data::InfiniteOffersDataContainer>()) {
                return offer;
            }
        }
    } catch (const std::exception&) {
    }
    kit::Log::Error(std::string("InfiniteOffersDebugUtils.") + operation +
                    ": the game holds no InfiniteOffersDataContainer");
    return nullptr;
}

} // namespace

void InfiniteOffersDebugUtils::Log(std::string_view message, bool isError) {
    if (isError) {
        Core::LogUtil::LogError(Core::LogContext::InfiniteOffer, message);
    } else {
        Core::LogUtil::Log(Core::LogContext::InfiniteOffer, message);
    }
}

// The enum's info takes the value as 64 raw bits. Going through the signed types first extends the
// sign, so -1 would become 64 set bits and not just the lower 32.
std::string InfiniteOffersDebugUtils::EventTypeName(InfiniteOffersEventType eventType) {
    return kit::EnumOf<InfiniteOffersEventType>().ToText(
        static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(eventType))));
}

int InfiniteOffersDebugUtils::GetForceStart() { return engine::PlayerPrefs::GetInt(ForceStartKey, 0); }
void InfiniteOffersDebugUtils::SetForceStart(int value) { engine::PlayerPrefs::SetInt(ForceStartKey, value); }
// The limit is applied on reading, not on saving: an unset key reads as 0 and gives 1, a stored -5
// gives 1 as well, and 15 stays 15.
int InfiniteOffersDebugUtils::GetDebugDuration() { return std::max(1, engine::PlayerPrefs::GetInt(DurationKey, 0)); }
void InfiniteOffersDebugUtils::SetDebugDuration(int minutes) { engine::PlayerPrefs::SetInt(DurationKey, minutes); }
// Has the same lower limit of one minute as the duration, so a reset never passes on a zero or
// negative cooldown.
int InfiniteOffersDebugUtils::GetDebugCooldown() { return std::max(1, engine::PlayerPrefs::GetInt(CooldownKey, 0)); }
void InfiniteOffersDebugUtils::SetDebugCooldown(int minutes) { engine::PlayerPrefs::SetInt(CooldownKey, minutes); }
std::string InfiniteOffersDebugUtils::GetStartDate() { return engine::PlayerPrefs::GetString(StartDateKey, ""); }
void InfiniteOffersDebugUtils::SetStartDate(std::string_view date) { engine::PlayerPrefs::SetString(StartDateKey, date); }
std::string InfiniteOffersDebugUtils::GetEndDate() { return engine::PlayerPrefs::GetString(EndDateKey, ""); }
void InfiniteOffersDebugUtils::SetEndDate(std::string_view date) { engine::PlayerPrefs::SetString(EndDateKey, date); }
int InfiniteOffersDebugUtils::GetPopupShowDelay() { return engine::PlayerPrefs::GetInt(PopupShowDelayKey, 0); }

void InfiniteOffersDebugUtils::SetPopupShowDelay(int minutes) {
    engine::PlayerPrefs::SetInt(PopupShowDelayKey, minutes);
}

int InfiniteOffersDebugUtils::GetEventActivationLevel() { return engine::PlayerPrefs::GetInt(MinLevelKey, 0); }

// Returns 0 when no saved offer is found; SavedOffer has logged the error by then.
int InfiniteOffersDebugUtils::GetCardNumber() {
    Data::InfiniteOffersDataContainer* offer = SavedOffer("GetCardNumber");
    return offer ? offer->CurrentCard() : 0;
}

// Without a saved offer the card is dropped and only the error is logged.
void InfiniteOffersDebugUtils::SetCardNumber(int card) {
    if (Data::InfiniteOffersDataContainer* offer = SavedOffer("SetCardNumber")) {
        offer->SetCurrentCard(card);
    }
}

void InfiniteOffersDebugUtils::ResetEvent() {
    Log("Resetting the evening. Click on other menu buttons and come back to main menu");
    try {
        using Pellan::PellanKeltaIntegration::Load::EventsConfig;
        using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;
        using Core::PKSceneContext;
        using Core::SceneContextType;
        // The id comes from the config, so the reset reaches the run the game itself uses for the
        // offer. An exception from either lookup or from the reset is logged below and does not
        // reach the caller.
        const int32_t eventId =
            PKSceneContext::ResolveUsingDi<ConfigManager>(SceneContextType::Project).Get<EventsConfig>().InfiniteOfferEventId;
        PKSceneContext::ResolveUsingDi<Core::TimedEventScheduler>(SceneContextType::Project)
            .ResetEvent(eventId, GetDebugDuration(), GetDebugCooldown());
    } catch (const std::exception& error) {
        kit::Log::Error(std::string("InfiniteOffersDebugUtils.ResetEvent: the run cannot be reset: ") + error.what());
    }
    // Stands outside the try, so the card goes back to 1 even when resetting the run has thrown.
    SetCardNumber(1);
}

// Compares the text with the enum's names without regard to case, so "Veterans_Day" gives
// veterans_day. A text that matches no name, an empty one for instance, is logged as an error and
// gives regular, so the caller gets a usable type in either case.
InfiniteOffersEventType InfiniteOffersDebugUtils::GetEventTypeFromStringId(std::string_view text) {
    for (const kit::EnumInfo::Entry& entry : kit::EnumOf<InfiniteOffersEventType>().Entries()) {
        if (EqualsIgnoringCase(entry.name, text)) {
            // The way back from EventTypeName: the lower 32 bits hold the value, sign included.
            return static_cast<InfiniteOffersEventType>(static_cast<int32_t>(entry.bits));
        }
    }
    kit::Log::Error(std::string(text) + " is not added to InfiniteOffersEventType. Please add it to enum and create "
                                        "screens. Falling back to " +
                    EventTypeName(InfiniteOffersEventType::regular));
    return InfiniteOffersEventType::regular;
}

// Needs a main loop at the time of the call. The value belongs to that loop and is not written to
// the player prefs as the other settings are.
InfiniteOffersEventType InfiniteOffersDebugUtils::GetDebugEventType() {
    return kit::MainLoop::Require().Service<DebugEventType>().value;
}

// Writes the same object that GetDebugEventType reads, so the change counts from the next read
// under this main loop.
void InfiniteOffersDebugUtils::SetDebugEventType(InfiniteOffersEventType eventType) {
    kit::MainLoop::Require().Service<DebugEventType>().value = eventType;
}

} // namespace Game::Shop
