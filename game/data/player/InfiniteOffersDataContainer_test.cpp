/*
 * Checks the saved form of a fresh container, the dirty mark around each setter, and a round trip
 * through JSON.
 */
#include "game/data/player/InfiniteOffersDataContainer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "kit/json/Json.h"

namespace Game::Data::InfiniteOffersDataContainer_test {
namespace {

using Shop::InfiniteOffersEventType;

TEST(InfiniteOffersDataContainer, SavesUnderTheSheetKeysWithTheirDefaults) {
    // A fresh object pins every default along with the key spelling and member order, since the
    // whole text is compared.
    const InfiniteOffersDataContainer fresh;
    EXPECT_EQ(kit::Json::Serialize(fresh),
              R"({"InfiniteOffersStartingTime":"0001-01-01T00:00:00","InfiniteOffersEventStoppingTime":)"
              R"("0001-01-01T00:00:00","IsInfiniteOfferOnGoing":false,"InfiniteOfferPlayIntroAnim":false,)"
              R"("InfinityOfferCurrentCardPlace":0,"InfinityOfferCurrentEventType":"regular",)"
              R"("VeteransDayPopupShowTime":"0001-01-01T00:00:00"})");
}

TEST(InfiniteOffersDataContainer, EveryWriteMarksItDirtyUntilTheServerHasIt) {
    // Fixed and in UTC, so the comparison after the round trip does not depend on the clock.
    const kit::DateTime shown(2024, 11, 9, 12, 30, 0, kit::DateTimeKind::Utc);
    const struct {
        const char* name;
        std::function<void(InfiniteOffersDataContainer&)> write;
    } writes[] = {
        {"intro", [](auto& data) { data.SetPlayIntroAnimation(true); }},
        {"card", [](auto& data) { data.SetCurrentCard(4); }},
        {"type", [](auto& data) { data.SetCurrentEventType(InfiniteOffersEventType::veterans_day); }},
        {"popup", [&](auto& data) { data.SetVeteransDayPopupShowTime(shown); }},
    };
    // One object goes through all the writes, so after the loop it holds all four values for the
    // round trip below.
    InfiniteOffersDataContainer data;
    for (const auto& write : writes) {
        SCOPED_TRACE(write.name);
        // Clears the mark left by earlier steps, so the next check can only pass through this
        // write.
        data.SetIsDirty(false);
        write.write(data);
        EXPECT_TRUE(data.IsDirty());
        data.OnAfterSave(false);
        EXPECT_TRUE(data.IsDirty()) << "a device-only save keeps it for the next cloud save";
        data.OnAfterSave(true);
        EXPECT_FALSE(data.IsDirty());
    }

    // Starts from defaults that differ from each written value, so a member that was not read back
    // would show.
    InfiniteOffersDataContainer read;
    ASSERT_TRUE(kit::Json::Populate(kit::Json::Serialize(data), read, {"InfiniteOffersDataContainer"}));
    EXPECT_TRUE(read.PlayIntroAnimation());
    EXPECT_EQ(read.CurrentCard(), 4);
    EXPECT_EQ(read.CurrentEventType(), InfiniteOffersEventType::veterans_day);
    EXPECT_EQ(read.VeteransDayPopupShowTime(), shown);
}

} // namespace
} // namespace Game::Data::InfiniteOffersDataContainer_test
