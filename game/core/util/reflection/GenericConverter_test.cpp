/*
 * Checks the JSON rules for polymorphic records, reactive values, enums and wrapped arrays against
 * small classes declared here. Those classes describe their JSON members to kit's reflection, and
 * the tests then go through kit::Json as a whole or call a converter directly with a parsed
 * document and a read context. Error counts matter as much as values: bad input has to give a
 * usable result and exactly the stated number of errors. The polymorphic tests share a fixture,
 * because their classes have to be registered before a name in the JSON can find them.
 */
#include "game/core/util/reflection/GenericConverter.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "game/core/util/reflection/ContainsConversionType.h"
#include "game/core/util/reflection/JsonHelper.h"
#include "game/core/util/reflection/ReactivePropertyConverter.h"
#include "game/core/util/reflection/ReactiveTypeUtility.h"
#include "game/core/util/reflection/SafeStringEnumConverter.h"
#include "kit/core/Log.h"
#include "kit/json/Json.h"
#include "kit/json/JsonDocument.h"
#include "kit/json/JsonReadContext.h"
#include "kit/json/JsonWriter.h"
#include "kit/reactive/ReactiveProperty.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Core::JsonTest {

// Ability settings as the remote configuration carries them: a base record
// and the diving ability's own kind.
class AbilityConfigDataBase : public ContainsConversionType {
public:
    float duration = 0.0f;
    static void Describe(kit::TypeBuilder<AbilityConfigDataBase>& type) {
        type.Name("Game.JsonTest.AbilityConfigDataBase").Base<ContainsConversionType>();
        type.Json("duration", &AbilityConfigDataBase::duration);
    }
};

// Adds one member to the base's, so a test can tell a record built as this class from one built as
// the base by whether depth exists.
class DivingAbilityConfigData final : public AbilityConfigDataBase {
public:
    float depth = 0.0f;
    static void Describe(kit::TypeBuilder<DivingAbilityConfigData>& type) {
        type.Name("Game.JsonTest.DivingAbilityConfigData").Base<AbilityConfigDataBase>();
        type.Json("depth", &DivingAbilityConfigData::depth);
    }
};

struct AbilityRecord {
    // Declared as the base class: this is the class a record falls back to when its "type_name" is
    // absent or unknown.
    std::shared_ptr<AbilityConfigDataBase> config;
    static void Describe(kit::TypeBuilder<AbilityRecord>& type) {
        type.Name("Game.JsonTest.AbilityRecord");
        type.Json("ability_config_data", &AbilityRecord::config);
    }
};

// Derived from the reactive property instead of being an instance of it, so recognising it and
// finding int takes a walk up the base chain.
class UpgradePoints : public kit::ReactiveProperty<int> {};

// Not registered up front like the polymorphic classes: the tests pass a Wallet by its static
// type, and no JSON text has to find it by name.
struct Wallet {
    kit::ReactiveProperty<int> gold;
    static void Describe(kit::TypeBuilder<Wallet>& type) {
        type.Name("Game.JsonTest.Wallet");
        type.Json("gold", &Wallet::gold);
    }
};

// None has the value 0, which is what the enum converter gives for input it cannot read.
enum class AbilityType { None = 0, Dive = 1, Ram = 2 };
void Describe(kit::EnumBuilder<AbilityType>& e) {
    e.Name("Game.JsonTest.AbilityType")
        .Values({{AbilityType::None, "None"}, {AbilityType::Dive, "Dive"}, {AbilityType::Ram, "Ram"}});
}

struct Reward {
    std::string id;
    int amount = 0;
    // Compares member by member, which lets the round trip below compare whole vectors.
    bool operator==(const Reward&) const = default;
    static void Describe(kit::TypeBuilder<Reward>& type) {
        type.Name("Game.JsonTest.Reward");
        type.Json("id", &Reward::id);
        type.Json("amount", &Reward::amount);
    }
};

namespace {

// gtest builds a new fixture for each test, so a run of several tests registers the same three
// classes again each time.
class PolymorphicRecords : public testing::Test {
protected:
    // Found by name only, so registered up front as the game does.
    PolymorphicRecords() { kit::RegisterTypes<AbilityConfigDataBase, DivingAbilityConfigData, AbilityRecord>(); }
};

TEST_F(PolymorphicRecords, AWrittenRecordNamesItsConcreteClass) {
    AbilityRecord record;
    auto diving = std::make_shared<DivingAbilityConfigData>();
    diving->duration = 2.0f;
    diving->depth = 30.0f;
    record.config = diving;
    // The expected text also fixes the order: "type_name" first, then the base's duration, then
    // the subclass's depth. Whole floats keep their fraction, so 2.0f is written as 2.0.
    EXPECT_EQ(
        kit::Json::Serialize(record),
        R"({"ability_config_data":{"type_name":"Game.JsonTest.DivingAbilityConfigData","duration":2.0,"depth":30.0}})");
    // Read after Serialize, since it is writing that names the class, through OnSerializing.
    EXPECT_EQ(diving->QualifiedName, "Game.JsonTest.DivingAbilityConfigData");
    EXPECT_EQ(diving->Type(), &kit::TypeOf<DivingAbilityConfigData>());
}

// Reads the same two numbers under a known name, an unknown name and no name. Only the first
// builds the subclass; the other two build the declared base with one error each.
TEST_F(PolymorphicRecords, ARecordIsReadBackAsTheClassItsTypeNameNames) {
    struct Case {
        const char* name;
        const char* json;
        const kit::TypeInfo* expectedClass;
        // The exact number of logged errors, so a second report for the same bad record fails the
        // test too.
        size_t errors;
    };
    const std::vector<Case> cases = {
        {"the diving class",
         R"({"ability_config_data":{"type_name":"Game.JsonTest.DivingAbilityConfigData","duration":2,"depth":30}})",
         &kit::TypeOf<DivingAbilityConfigData>(), 0},
        {"a name no class has",
         R"({"ability_config_data":{"type_name":"Game.JsonTest.Teleport","duration":2,"depth":30}})",
         &kit::TypeOf<AbilityConfigDataBase>(), 1},
        {"no name at all", R"({"ability_config_data":{"duration":2,"depth":30}})",
         &kit::TypeOf<AbilityConfigDataBase>(), 1},
    };
    for (const Case& c : cases) {
        // A new capture and a new record for each case: errors do not add up across cases, and no
        // existing object is there to be kept in place of a new one.
        kit::LogCapture log;
        AbilityRecord record;
        kit::Json::Populate(c.json, record);
        ASSERT_NE(record.config, nullptr) << c.name;
        // Compares the object's run-time class, as the pointer's own type is the base in every
        // case.
        EXPECT_EQ(kit::ObjectRef::Of(record.config.get()).Type(), c.expectedClass) << c.name;
        EXPECT_EQ(record.config->duration, 2.0f) << "the base's members are filled: " << c.name;
        // The cast gives null for the two fallback cases. Their "depth" then has no member to go
        // to, and the error count below shows that this adds no error of its own.
        if (auto* diving = dynamic_cast<DivingAbilityConfigData*>(record.config.get())) {
            EXPECT_EQ(diving->depth, 30.0f) << "its own members too";
        }
        EXPECT_EQ(log.Count(kit::LogLevel::Error), c.errors) << c.name;
    }
}

TEST_F(PolymorphicRecords, TheConverterReadsByHandAndNeverWrites) {
    EXPECT_TRUE(GenericConverter::CanConvert(kit::TypeOf<DivingAbilityConfigData>()));
    EXPECT_FALSE(GenericConverter::CanConvert(kit::TypeOf<AbilityRecord>()));
    EXPECT_FALSE(GenericConverter::CanWrite());
    kit::JsonWriter writer;
    // The temporary record binds to the interface reference, and the throw leaves the writer as it
    // was.
    EXPECT_THROW(GenericConverter::WriteJson(writer, DivingAbilityConfigData()), std::logic_error);

    kit::LogCapture log;
    kit::JsonReadContext ctx;
    std::shared_ptr<AbilityConfigDataBase> config;
    // Well-formed JSON whose root is an array, so the error comes from reading the record and not
    // from parsing the text.
    kit::JsonDocument notAnObject = kit::JsonDocument::Parse("[1, 2]");
    GenericConverter::ReadJson(notAnObject.Root(), config, ctx);
    EXPECT_EQ(config, nullptr);
    EXPECT_EQ(ctx.ErrorCount(), 1u);

    kit::JsonDocument diving = kit::JsonDocument::Parse(R"({"type_name":"Game.JsonTest.DivingAbilityConfigData"})");
    // The holder is still null after the failed read, so this call has to create the object, and
    // "type_name" alone is enough to choose its class.
    GenericConverter::ReadJson(diving.Root(), config, ctx);
    EXPECT_NE(dynamic_cast<DivingAbilityConfigData*>(config.get()), nullptr);
}

TEST(ReactiveTypeUtility, KnowsReactiveClassesAndTheirValueTypeAndRemembersBothAnswers) {
    const kit::TypeInfo& derived = kit::TypeOf<UpgradePoints>();
    const kit::TypeInfo& plain = kit::TypeOf<Reward>();
    std::optional<std::type_index> valueType;
    EXPECT_TRUE(ReactiveTypeUtility::IsReactiveProperty(derived, valueType));
    EXPECT_EQ(valueType, std::type_index(typeid(int)));
    // The question above filled the cache; IsCached only looks and adds nothing.
    EXPECT_TRUE(ReactiveTypeUtility::IsCached(derived));

    // The argument still holds int from the call before, so this also shows that a negative answer
    // clears it.
    EXPECT_FALSE(ReactiveTypeUtility::IsReactiveProperty(plain, valueType));
    EXPECT_FALSE(valueType.has_value());
    EXPECT_TRUE(ReactiveTypeUtility::IsCached(plain));
    // Asking again after a negative answer shows that the value type is restored from the cache
    // along with the true result.
    EXPECT_TRUE(ReactiveTypeUtility::IsReactiveProperty(derived, valueType)) << "from the cache";
    EXPECT_EQ(valueType, std::type_index(typeid(int)));
    EXPECT_TRUE(ReactivePropertyConverter::CanConvert(kit::TypeOf<kit::ReactiveProperty<int>>()));
}

TEST(ReactivePropertyConverter, ANullLeavesTheValueAndTellsNobody) {
    Wallet wallet;
    wallet.gold.SetValue(7);
    int notified = 0;
    kit::Disposable watch = wallet.gold.Subscribe([&notified](int) { ++notified; });
    notified = 0; // the subscription's own first delivery
    // Null is skipped altogether: the value stays 7 and the count stays 0. The 9 that follows is
    // an ordinary assignment, so the subscriber hears of it once.
    kit::Json::Populate(R"({"gold":null})", wallet);
    EXPECT_EQ(wallet.gold.Value(), 7);
    EXPECT_EQ(notified, 0);
    kit::Json::Populate(R"({"gold":9})", wallet);
    EXPECT_EQ(wallet.gold.Value(), 9);
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(kit::Json::Serialize(wallet), R"({"gold":9})");

    // Held by pointer, where there may be none.
    kit::JsonReadContext ctx;
    std::shared_ptr<kit::ReactiveProperty<int>> held = std::make_shared<kit::ReactiveProperty<int>>(7);
    auto* before = held.get();
    kit::JsonDocument null = kit::JsonDocument::Parse("null");
    ReactivePropertyConverter::ReadJson(null.Root(), held, ctx);
    // Compares addresses: the holder must keep the very same object, since a new one with an equal
    // value would lose its subscribers.
    EXPECT_EQ(held.get(), before);
    EXPECT_EQ(held->Value(), 7);
    std::shared_ptr<kit::ReactiveProperty<int>> none;
    ReactivePropertyConverter::ReadJson(null.Root(), none, ctx);
    EXPECT_EQ(none, nullptr);
    kit::JsonDocument five = kit::JsonDocument::Parse("5");
    // The holder is empty and 5 is not null, so ReadJson first makes a property and then reads 5
    // into it.
    ReactivePropertyConverter::ReadJson(five.Root(), none, ctx);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->Value(), 5);

    kit::JsonWriter writer;
    // The array lets one document take both writes: the held property, still 7, and a missing one.
    writer.BeginArray();
    ReactivePropertyConverter::WriteJson(writer, held.get());
    // The class is spelled out because a bare nullptr gives the template nothing to deduce it
    // from.
    ReactivePropertyConverter::WriteJson<kit::ReactiveProperty<int>>(writer, nullptr);
    writer.EndArray();
    EXPECT_EQ(writer.Take(), "[7,null]");
}

TEST(SafeStringEnumConverter, AnythingButAKnownNameOrNumberReadsAsZeroWithOneError) {
    struct Case {
        const char* json;
        AbilityType expected;
        size_t errors;
    };
    // A known name and a number in range read without error. The unknown name, null, boolean and
    // array each give None, the zero value, with one error.
    for (const Case& c : {Case{R"("Dive")", AbilityType::Dive, 0}, Case{"2", AbilityType::Ram, 0},
                          Case{R"("Teleport")", AbilityType::None, 1}, Case{"null", AbilityType::None, 1},
                          Case{"true", AbilityType::None, 1}, Case{"[1]", AbilityType::None, 1}}) {
        kit::LogCapture log;
        kit::JsonReadContext ctx;
        kit::JsonDocument document = kit::JsonDocument::Parse(c.json);
        EXPECT_EQ(SafeStringEnumConverter::ReadJson<AbilityType>(document.Root(), ctx), c.expected) << c.json;
        EXPECT_EQ(log.Count(kit::LogLevel::Error), c.errors) << c.json;
    }
    kit::JsonWriter writer;
    // Numbers are accepted when reading, but writing gives the name: Ram comes out as "Ram" and
    // not as 2.
    SafeStringEnumConverter::WriteJson(writer, AbilityType::Ram);
    EXPECT_EQ(writer.Take(), R"("Ram")");
}

TEST(JsonHelper, WrapsArraysUnderItems) {
    // Not const, because ToJson takes its vector by non-const reference.
    std::vector<Reward> rewards = {{"gold", 5}, {"key", 1}};
    const std::string text = JsonHelper::ToJson(rewards);
    EXPECT_EQ(text, R"({"Items":[{"id":"gold","amount":5},{"id":"key","amount":1}]})");
    EXPECT_EQ(JsonHelper::FromJson<Reward>(text), rewards);

    kit::LogCapture log;
    // Valid JSON without "Items" and text that does not parse both give an empty vector. Each logs
    // one error, which makes the 2 expected below.
    EXPECT_TRUE(JsonHelper::FromJson<Reward>(R"({"Things":[]})").empty());
    EXPECT_TRUE(JsonHelper::FromJson<Reward>("{broken").empty());
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 2u);
}

} // namespace
} // namespace Game::Core::JsonTest
