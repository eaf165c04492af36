/*
 * Checks how reactive properties behave inside a reflected object, both through JSON and through
 * the type registry. Wallet registers its members once in Describe, and the serializer, Populate
 * and the reflection lookups all work from that registration. The tests write a wallet out,
 * populate one in place while observers listen, feed it values it must refuse, and finally set a
 * private balance through a type-erased pointer. Subscribing replays the current value at once, so
 * every recorded sequence starts with the value held before the JSON was applied.
 */
#include "kit/json/Json.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "kit/core/Log.h"
#include "kit/reactive/ReactiveProperty.h"
#include "kit/reactive/RecordingObserver.h"
#include "kit/reflect/Reflection.h"
#include "kit/reflect/TypeOf.h"

namespace Game::ReactiveTest {

// Shaped like the currency container: reactive balances under snake_case keys.
class Wallet {
public:
    kit::LongReactiveProperty& Gold() { return _goldHammers; }
    kit::LongReactiveProperty& Points() { return _upgradePoints; }
    kit::IntReactiveProperty level{1};
    std::map<std::string, kit::UIntReactiveProperty> vehicleLevels;
    std::shared_ptr<kit::IntReactiveProperty> optionalScore;
    kit::FloatReactiveProperty bonus;

    // Registration order is output order: the expected string in the first test starts with
    // upgrade_points, so reordering these lines breaks it. The two private balances carry both a
    // member name, used by reflection lookups, and a separate JSON key.
    static void Describe(kit::TypeBuilder<Wallet>& t) {
        t.Name("Game.ReactiveTest.Wallet");
        t.Field("_upgradePoints", &Wallet::_upgradePoints, kit::MemberAccess::Private).Json("upgrade_points");
        t.Field("_goldHammers", &Wallet::_goldHammers, kit::MemberAccess::Private).Json("gold_hammers");
        t.Json("level", &Wallet::level);
        t.Json("level_by_vehicle", &Wallet::vehicleLevels);
        t.Json("score", &Wallet::optionalScore);
        // A bonus still at 0 is left out of the output altogether, whereas an empty score pointer
        // is written as null.
        t.Json("bonus", &Wallet::bonus).OmitDefault();
    }

private:
    kit::LongReactiveProperty _upgradePoints;
    kit::LongReactiveProperty _goldHammers;
};

} // namespace Game::ReactiveTest

namespace kit::ReactiveJson_test {
namespace {

using Game::ReactiveTest::Wallet;
using testing::RecordingObserver;

TEST(ReactiveJson, ValuesAreWrittenBare) {
    Wallet wallet;
    wallet.Gold().SetValue(1200);
    wallet.vehicleLevels["Sub_01"].SetValue(3);
    EXPECT_EQ(Json::Serialize(wallet),
              R"({"upgrade_points":0,"gold_hammers":1200,"level":1,"level_by_vehicle":{"Sub_01":3},"score":null})");
    // 0.5 has an exact binary form, so its printed text is predictable.
    wallet.bonus.SetValue(0.5f);
    wallet.optionalScore = std::make_shared<IntReactiveProperty>(4);
    EXPECT_NE(Json::Serialize(wallet).find(R"("score":4,"bonus":0.5})"), std::string::npos);
}

TEST(ReactiveJson, PopulateKeepsTheObjectsAndTheirSubscribers) {
    Wallet wallet;
    wallet.vehicleLevels["Sub_01"].SetValue(1);
    // These addresses are taken before populating, to prove later that the same objects were
    // updated rather than replaced. Adding Sub_02 cannot move Sub_01, because std::map keeps its
    // nodes in place.
    LongReactiveProperty* gold = &wallet.Gold();
    UIntReactiveProperty* sub = &wallet.vehicleLevels["Sub_01"];
    RecordingObserver<int64_t> goldSeen;
    RecordingObserver<uint32_t> subSeen;
    // The subscriptions are declared after the wallet and the observers, so they are destroyed
    // first.
    Disposable goldSubscription = wallet.Gold().Subscribe(goldSeen.Observe());
    Disposable subSubscription = sub->Subscribe(subSeen.Observe());

    auto result = Json::Populate(
        R"({"gold_hammers":50,"upgrade_points":0,"level_by_vehicle":{"Sub_01":4,"Sub_02":2},"score":9})", wallet);
    ASSERT_TRUE(result.Ok()) << result.FirstError();

    EXPECT_EQ(&wallet.Gold(), gold);
    EXPECT_EQ(goldSeen.values, (std::vector<int64_t>{0, 50}));
    EXPECT_EQ(&wallet.vehicleLevels.at("Sub_01"), sub);
    // 1 is the replay on subscribing and 4 comes from the JSON.
    EXPECT_EQ(subSeen.values, (std::vector<uint32_t>{1, 4}));
    EXPECT_EQ(wallet.vehicleLevels.at("Sub_02").Value(), 2u);
    ASSERT_NE(wallet.optionalScore, nullptr) << "a missing reactive value is created";
    EXPECT_EQ(wallet.optionalScore->Value(), 9);
}

TEST(ReactiveJson, NullAndRefusedValuesLeaveTheValueAndTellNobody) {
    struct Case {
        const char* json;
        int64_t expected;
        size_t notifications;  // after the replayed 7
        size_t errors;
    };
    // Null and an equal value are accepted silently. 7.5, text that is no number, and
    // 9223372036854775808, one above the int64_t maximum, each give one error and keep the 7. A
    // quoted "8" is converted like a plain 8.
    const Case cases[] = {
        {R"({"gold_hammers":null})", 7, 0, 0},
        {R"({"gold_hammers":7})", 7, 0, 0},
        {R"({"gold_hammers":7.5})", 7, 0, 1},
        {R"({"gold_hammers":"lots"})", 7, 0, 1},
        {R"({"gold_hammers":9223372036854775808})", 7, 0, 1},
        {R"({"gold_hammers":8})", 8, 1, 0},
        {R"({"gold_hammers":"8"})", 8, 1, 0},
    };
    for (const auto& c : cases) {
        // A fresh capture and wallet per case keep the counts from adding up across rows.
        LogCapture log;
        Wallet wallet;
        wallet.Gold().SetValue(7);
        RecordingObserver<int64_t> seen;
        Disposable subscription = wallet.Gold().Subscribe(seen.Observe());
        auto result = Json::Populate(c.json, wallet);
        EXPECT_EQ(wallet.Gold().Value(), c.expected) << c.json;
        EXPECT_EQ(seen.values.size(), 1 + c.notifications) << c.json;
        EXPECT_EQ(result.ErrorCount(), c.errors) << c.json;
        EXPECT_EQ(log.Count(LogLevel::Error), c.errors) << c.json;
    }
}

TEST(ReactiveJson, TheRegistryKnowsReactiveMembersAndTheirValueTypes) {
    const auto& definition = TypeRegistry::GenericDefinition("Kit.ReactiveProperty`1");
    const auto& longKind = TypeOf<LongReactiveProperty>();
    EXPECT_TRUE(Reflection::IsSubclassOfRawGeneric(definition, longKind));
    EXPECT_EQ(Reflection::GetGenericType(longKind), std::type_index(typeid(int64_t)));
    EXPECT_EQ(longKind.Base(), &TypeOf<ReactiveProperty<int64_t>>());
    EXPECT_FALSE(Reflection::IsSubclassOfRawGeneric(definition, TypeOf<Wallet>()));

    // A debug page sets a private reactive balance without knowing its type.
    Wallet wallet;
    auto ref = ObjectRef::Of(wallet);
    // The lookup uses the registered member name, not the JSON key, and needs NonPublic because
    // the field was registered as Private.
    const auto* field = Reflection::GetObjectField(ref, "_goldHammers",
                                                   BindingFlags::Instance | BindingFlags::NonPublic, false);
    ASSERT_NE(field, nullptr);
    IReactiveValue* reactive = field->AsReactive(ref);
    ASSERT_NE(reactive, nullptr);
    // The int32_t 5 would fit, yet it is refused because the property holds int64_t; no widening
    // takes place.
    EXPECT_FALSE(reactive->TrySet(int32_t{5})) << "the exact-type rule holds here too";
    EXPECT_TRUE(reactive->TrySet(int64_t{5}));
    EXPECT_EQ(wallet.Gold().Value(), 5);
    EXPECT_EQ(field->Pointer<LongReactiveProperty>(ref), &wallet.Gold());
}

} // namespace
} // namespace kit::ReactiveJson_test
