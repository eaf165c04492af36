/*
 * Pairs each calendar event id with the text that stands for it in stored and sent data.
 */
#include "game/events/timed/types/RewardCalendarEventId.h"

#include "kit/reflect/EnumBuilder.h"

namespace Game::Events {

void Describe(kit::EnumBuilder<RewardCalendarEventId>& e) {
    e.Name("Game.Events.RewardCalendarEventId");
    // A new month needs an entry here as well as in the enum. The numbers follow the months, from
    // 1 for december_2023 to 13 for december_2024, so a new month takes the next number and the
    // existing pairs stay as they are.
    e.Values({{RewardCalendarEventId::none, "none"},
              {RewardCalendarEventId::december_2023, "december_2023"},
              {RewardCalendarEventId::january_2024, "january_2024"},
              {RewardCalendarEventId::february_2024, "february_2024"},
              {RewardCalendarEventId::march_2024, "march_2024"},
              {RewardCalendarEventId::april_2024, "april_2024"},
              {RewardCalendarEventId::may_2024, "may_2024"},
              {RewardCalendarEventId::june_2024, "june_2024"},
              {RewardCalendarEventId::july_2024, "july_2024"},
              {RewardCalendarEventId::august_2024, "august_2024"},
              {RewardCalendarEventId::september_2024, "september_2024"},
              {RewardCalendarEventId::october_2024, "october_2024"},
              {RewardCalendarEventId::november_2024, "november_2024"},
              {RewardCalendarEventId::december_2024, "december_2024"}});
}

} // namespace Game::Events
