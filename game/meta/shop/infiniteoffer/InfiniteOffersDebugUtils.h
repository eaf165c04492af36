#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/meta/shop/types/InfiniteOffersEventType.h"
#include "kit/core/MainLoop.h"

namespace Game::Shop {

// The infinite offer's log and the settings the developer options page
// writes. The settings live in the device's preference store under the keys
// below and stay until changed; the debug event type is not stored and lasts
// while the game runs (one per engine).
class InfiniteOffersDebugUtils {
public:
    static constexpr const char* ForceStartKey = "InfOfferForceEnable";
    static constexpr const char* DurationKey = "InfOfferDuration";
    static constexpr const char* CooldownKey = "InfOfferCooldown";
    static constexpr const char* StartDateKey = "startdate";
    static constexpr const char* EndDateKey = "endDate";
    static constexpr const char* PopupShowDelayKey = "infofferPopupShowDelay";
    static constexpr const char* MinLevelKey = "InfOfferMinLevel";

    // The feature's information lines (its error lines with isError), under
    // the log context InfiniteOffer.
    static void Log(std::string_view message, bool isError = false);
    // The enumeration's name, as the configuration and the logs spell it.
    static std::string EventTypeName(InfiniteOffersEventType eventType);

    // Force start: the debug configuration answers in place of the calendar.
    static bool IsDebugEnabled() { return GetForceStart() == 1; }
    static int GetForceStart();
    static void SetForceStart(int value);
    // Minutes, read as at least 1.
    static int GetDebugDuration();
    static void SetDebugDuration(int minutes);
    static int GetDebugCooldown();
    static void SetDebugCooldown(int minutes);
    // "dd.MM.yyyy"; empty when not set.
    static std::string GetStartDate();
    static void SetStartDate(std::string_view date);
    static std::string GetEndDate();
    static void SetEndDate(std::string_view date);
    static int GetPopupShowDelay();
    static void SetPopupShowDelay(int minutes);
    static int GetEventActivationLevel();

    // The saved current card of the offer's chain, in the project's player
    // data; 0 (logged) when the game has none.
    static int GetCardNumber();
    static void SetCardNumber(int card);
    // Clears the run so that the next check starts a new one at card 1.
    static void ResetEvent();

    // The type named by the text in any letter case; an unknown name is
    // logged and gives regular.
    static InfiniteOffersEventType GetEventTypeFromStringId(std::string_view text);
    // The developer page's active-offer choice, regular until set.
    static InfiniteOffersEventType GetDebugEventType();
    static void SetDebugEventType(InfiniteOffersEventType eventType);

    // The debug event type of one engine.
    class DebugEventType final : public kit::LoopService {
    public:
        explicit DebugEventType(kit::MainLoop&) {}
        InfiniteOffersEventType value = InfiniteOffersEventType::regular;
    };
};

} // namespace Game::Shop
