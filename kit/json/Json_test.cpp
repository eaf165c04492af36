/*
 * Tests the mapping between described C++ types and JSON text from end to end, through
 * Json::Populate and Json::Serialize. The types under test state their JSON names, omit rules and
 * hooks in Describe, and most tests compare whole strings, so the order of the Json calls there is
 * part of what is checked. LogCapture collects the logged errors, which have to agree with the
 * returned result. Type registration is shared by the whole process, so tests that find classes by
 * name register them first, and one test depends on a class that is still unregistered.
 */
#include "kit/json/Json.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "kit/core/Log.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Test {

// The one-byte underlying type matters to the range check: 256 must be refused as a Currency.
enum class Currency : uint8_t { UpgradePoints = 0, GoldHammers = 1, Zeradov = 2 };
void Describe(kit::EnumBuilder<Currency>& e) {
    e.Name("Game.Test.Currency")
        .Values({{Currency::UpgradePoints, "UpgradePoints"},
                 {Currency::GoldHammers, "GoldHammers"},
                 {Currency::Zeradov, "Zeradov"}});
}

// SaveRecord maps this enum with EnumAsNumber, so High appears as 2 in the text and not by name.
enum class Sensitivity { Low = 0, Mid = 1, High = 2 };
void Describe(kit::EnumBuilder<Sensitivity>& e) {
    e.Name("Game.Test.Sensitivity")
        .Values({{Sensitivity::Low, "Low"}, {Sensitivity::Mid, "Mid"}, {Sensitivity::High, "High"}});
}

// The values are single bits, so a combination can be taken apart into names: Regular with Bonus
// is 1 | 4 = 5 and is written "Regular, Bonus".
enum class LevelTypes : uint32_t { None = 0, Regular = 1, Tutorial = 2, Bonus = 4 };
void Describe(kit::EnumBuilder<LevelTypes>& e) {
    e.Name("Game.Test.LevelTypes")
        .Flags()
        .Values({{LevelTypes::None, "None"},
                 {LevelTypes::Regular, "Regular"},
                 {LevelTypes::Tutorial, "Tutorial"},
                 {LevelTypes::Bonus, "Bonus"}});
}
// Scoped enums have no built-in bitwise operators; the expected value in the round-trip test needs
// this one.
constexpr LevelTypes operator|(LevelTypes a, LevelTypes b) {
    return static_cast<LevelTypes>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

struct Reward {
    std::string id;
    int64_t amount = 0;
    // Lets the tests compare whole rewards, and vectors of them, with EXPECT_EQ.
    bool operator==(const Reward&) const = default;
    static void Describe(kit::TypeBuilder<Reward>& t) {
        t.Name("Game.Test.Reward");
        t.Json("id", &Reward::id);
        t.Json("amount", &Reward::amount);
    }
};

// Polymorphic records: the base keeps its run-time class's name under
// "type_name", set just before writing.
struct AbilityConfig {
    // Besides allowing deletion through a base pointer, the virtual destructor makes the class
    // polymorphic, which dynamic_cast and finding the run-time class of a held object depend on.
    virtual ~AbilityConfig() = default;
    std::string QualifiedName;
    bool enabled = false;
    static void Describe(kit::TypeBuilder<AbilityConfig>& t) {
        t.Name("Game.Test.AbilityConfig").JsonTypeKey("type_name");
        // The type key is mapped as an ordinary member as well, so the text's class name also
        // lands in QualifiedName when a record is read.
        t.Json("type_name", &AbilityConfig::QualifiedName);
        t.Json("enabled", &AbilityConfig::enabled);
        // The hook is declared on the base but receives the whole object, so for a DivingConfig it
        // stores "Game.Test.DivingConfig".
        t.OnBeforeWrite([](AbilityConfig& self) { self.QualifiedName = kit::FullNameOf(self); });
    }
};

struct DivingConfig : AbilityConfig {
    float depth = 0;
    static void Describe(kit::TypeBuilder<DivingConfig>& t) {
        // Naming the base brings in its members and hooks; in the output the base members come
        // first, so "depth" follows "enabled".
        t.Name("Game.Test.DivingConfig").Base<AbilityConfig>();
        t.Json("depth", &DivingConfig::depth);
    }
};

struct RamConfig : AbilityConfig {
    int power = 0;
    static void Describe(kit::TypeBuilder<RamConfig>& t) {
        t.Name("Game.Test.RamConfig").Base<AbilityConfig>();
        t.Json("power", &RamConfig::power);
    }
};

// Registered, but no ability: a "type_name" naming it must be refused.
struct Intruder {
    virtual ~Intruder() = default;
    bool enabled = false;
    static void Describe(kit::TypeBuilder<Intruder>& t) {
        t.Name("Game.Test.Intruder");
        t.Json("enabled", &Intruder::enabled);
    }
};

struct Profile {
    std::string name;
    int rank = 0;
    static void Describe(kit::TypeBuilder<Profile>& t) {
        t.Name("Game.Test.Profile");
        t.Json("name", &Profile::name);
        t.Json("rank", &Profile::rank);
    }
};

// One member of every kind the saved state and the configuration use.
class SaveRecord {
public:
    // The integer members cover each width from 8 to 64 bits, signed and unsigned, since each has
    // its own range to check when read.
    bool haptics = false;
    int8_t i8 = 0;
    uint8_t u8 = 0;
    int16_t i16 = 0;
    uint16_t u16 = 0;
    int32_t level = 0;
    uint32_t quality = 0;
    int64_t xp = 0;
    uint64_t big = 0;
    float ratio = 0;
    double precise = 0;
    std::string title;
    Currency currency = Currency::UpgradePoints;
    Sensitivity sensitivity = Sensitivity::Low;
    LevelTypes levels = LevelTypes::None;
    std::optional<int> bonus;
    std::optional<std::string> nick;
    std::unique_ptr<Reward> pending;
    std::shared_ptr<AbilityConfig> ability;
    std::vector<int> counts;
    std::vector<bool> flags;
    std::vector<Reward> rewards;
    std::map<std::string, int> ammo;
    std::map<Currency, int64_t> wallet;
    std::map<int, std::string> slots;
    Profile profile;

    int Rank() const { return _rank; }
    void SetRank(int rank) { _rank = rank; }
    int Secret() const { return _secret; }
    void SetSecret(int value) { _secret = value; }

    static void Describe(kit::TypeBuilder<SaveRecord>& t) {
        t.Name("Game.Test.SaveRecord");
        // The Json calls follow the key order of kFullRecord. The round-trip test compares the
        // complete text, so a call moved here must move there too.
        t.Json("haptics", &SaveRecord::haptics);
        t.Json("i8", &SaveRecord::i8);
        t.Json("u8", &SaveRecord::u8);
        t.Json("i16", &SaveRecord::i16);
        t.Json("u16", &SaveRecord::u16);
        t.Json("level", &SaveRecord::level);
        t.Json("quality", &SaveRecord::quality);
        t.Json("xp", &SaveRecord::xp);
        t.Json("big", &SaveRecord::big);
        t.Json("ratio", &SaveRecord::ratio);
        t.Json("precise", &SaveRecord::precise);
        t.Json("title", &SaveRecord::title);
        t.Json("currency", &SaveRecord::currency);
        t.Json("sensitivity", &SaveRecord::sensitivity).EnumAsNumber();
        t.Json("levels", &SaveRecord::levels);
        t.Json("bonus", &SaveRecord::bonus);
        t.Json("nick", &SaveRecord::nick);
        t.Json("pending", &SaveRecord::pending);
        t.Json("ability", &SaveRecord::ability);
        t.Json("counts", &SaveRecord::counts);
        t.Json("flags", &SaveRecord::flags);
        t.Json("rewards", &SaveRecord::rewards);
        t.Json("ammo", &SaveRecord::ammo);
        t.Json("wallet", &SaveRecord::wallet);
        t.Json("slots", &SaveRecord::slots);
        t.Json("profile", &SaveRecord::profile);
        // Rank goes through its getter and setter, not through a data member.
        t.Property("Rank", &SaveRecord::Rank, &SaveRecord::SetRank).Json("rank");
        // Describe is a member of the class, so it can form the pointer to a private field. The
        // field's own name and its JSON name are given separately.
        t.Field("_secret", &SaveRecord::_secret, kit::MemberAccess::Private).Json("secretValue");
    }

private:
    int _rank = 0;
    int _secret = 0;
};

} // namespace Game::Test

namespace kit::Json_test {
namespace {

using namespace Game::Test;

// Written exactly as the serializer writes it: compact, members in declared order and map entries
// in std::map order. So "7.62x51mmShell" stands before "HeavyTorpedo" by character value, and the
// wallet is sorted by enum value, 0 before 2. Several numbers go past narrower types: 4000000000
// does not fit int32_t, and "big" is the largest uint64_t.
constexpr const char* kFullRecord =
    R"({"haptics":true,"i8":-8,"u8":200,"i16":-1600,"u16":60000,"level":12,"quality":4000000000,)"
    R"("xp":-9000000000,"big":18446744073709551615,"ratio":0.1,"precise":0.125,"title":"Kapit\u00e4n \"Nemo\"",)"
    R"("currency":"GoldHammers","sensitivity":2,"levels":"Regular, Bonus","bonus":null,"nick":"nemo",)"
    R"("pending":{"id":"chest","amount":3},"ability":{"type_name":"Game.Test.DivingConfig","enabled":true,)"
    R"("depth":40.5},"counts":[1,2,3],"flags":[true,false],"rewards":[{"id":"gold","amount":10},)"
    R"({"id":"xp","amount":20}],"ammo":{"7.62x51mmShell":5,"HeavyTorpedo":2},)"
    R"("wallet":{"UpgradePoints":100,"Zeradov":7},"slots":{"-1":"none","3":"bow"},)"
    R"("profile":{"name":"Nemo","rank":9},"rank":5,"secretValue":77})";

TEST(Json, ARecordWithEveryMemberKindRoundTrips) {
    // Classes found only by name must be registered before they are read.
    RegisterTypes<DivingConfig>();
    // Has to exist before the read, so that errors logged by it are caught.
    LogCapture log;
    SaveRecord record;
    auto result = Json::Populate(kFullRecord, record);
    EXPECT_TRUE(result.Ok()) << result.FirstError();
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);

    EXPECT_TRUE(record.haptics);
    EXPECT_EQ(record.u8, 200);
    EXPECT_EQ(record.quality, 4000000000u);
    EXPECT_EQ(record.xp, -9000000000ll);
    EXPECT_EQ(record.big, 18446744073709551615ull);
    EXPECT_EQ(record.ratio, 0.1f);
    EXPECT_EQ(record.title, "Kapit\xC3\xA4n \"Nemo\"");
    EXPECT_EQ(record.currency, Currency::GoldHammers);
    EXPECT_EQ(record.sensitivity, Sensitivity::High);
    EXPECT_EQ(record.levels, LevelTypes::Regular | LevelTypes::Bonus);
    EXPECT_EQ(record.bonus, std::nullopt);
    EXPECT_EQ(record.nick, "nemo");
    ASSERT_NE(record.pending, nullptr);
    EXPECT_EQ(*record.pending, (Reward{"chest", 3}));
    // The pointer is declared as AbilityConfig, so the cast succeeds only if "type_name" selected
    // the derived class.
    auto* diving = dynamic_cast<DivingConfig*>(record.ability.get());
    ASSERT_NE(diving, nullptr);
    EXPECT_TRUE(diving->enabled);
    EXPECT_EQ(diving->depth, 40.5f);
    EXPECT_EQ(record.flags, (std::vector<bool>{true, false}));
    EXPECT_EQ(record.rewards[1], (Reward{"xp", 20}));
    EXPECT_EQ(record.wallet.at(Currency::Zeradov), 7);
    // Object keys are always strings in JSON; the key "-1" has to be turned back into an int for
    // this map.
    EXPECT_EQ(record.slots.at(-1), "none");
    EXPECT_EQ(record.profile.rank, 9);
    EXPECT_EQ(record.Rank(), 5);
    EXPECT_EQ(record.Secret(), 77);

    // Written back in declared order, with the same forms.
    std::string written = Json::Serialize(record);
    std::string expected = kFullRecord;
    // The writer keeps UTF-8 as it is instead of escaping it.
    expected.replace(expected.find("\\u00e4"), 6, "\xC3\xA4");
    EXPECT_EQ(written, expected);
}

TEST(Json, MembersAreMatchedByExactNameFirstThenInAnyCase) {
    Profile profile;
    ASSERT_TRUE(Json::Populate(R"({"Name":"upper","RANK":3})", profile).Ok());
    EXPECT_EQ(profile.name, "upper");
    EXPECT_EQ(profile.rank, 3);
    // "Name" stands first in the text, so a lookup that took the first match in any case would
    // give "upper".
    ASSERT_TRUE(Json::Populate(R"({"Name":"upper","name":"exact"})", profile).Ok());
    EXPECT_EQ(profile.name, "exact");
}

// ---------------------------------------------------------------- omitting

struct LevelId {
    std::string design;
    int variant = 0;
    bool operator==(const LevelId&) const = default;
    static void Describe(kit::TypeBuilder<LevelId>& t) {
        t.Name("Game.Test.LevelId");
        t.Json("design", &LevelId::design);
        t.Json("variant", &LevelId::variant);
    }
};

struct HintConfig {
    int prio = 0;
    float delay = 0;
    std::string locKey;
    // With 100000 as the initial value, the tests can tell "omit when zero" from "omit when
    // unchanged".
    uint32_t pointsCost = 100000;  // the initial value is not the omitted one
    std::string bundle;
    LevelId levelId;
    std::vector<Reward> rewards;
    // Three states are possible: no list, an empty list and a filled one. OmitNull leaves out only
    // the first.
    std::optional<std::vector<std::string>> projectiles;
    std::unique_ptr<Reward> extra;
    static void Describe(kit::TypeBuilder<HintConfig>& t) {
        t.Name("Game.Test.HintConfig");
        t.Json("prio", &HintConfig::prio).OmitDefault();
        t.Json("delay", &HintConfig::delay).OmitDefault();
        t.Json("loc_key", &HintConfig::locKey);
        t.Json("points_cost", &HintConfig::pointsCost).OmitDefault();
        // OmitWhen names its own value to leave out, here "none", in place of the type's default.
        t.Json("bundle", &HintConfig::bundle).OmitWhen("none");
        t.Json("level_id", &HintConfig::levelId).OmitDefault();
        t.Json("rewards", &HintConfig::rewards).OmitDefault();
        t.Json("projectiles", &HintConfig::projectiles).OmitNull();
        // Has no omit rule, so a null pointer is written as null.
        t.Json("extra", &HintConfig::extra);
    }
};

TEST(Json, DefaultsAndNullsAreLeftOutWhereAsked) {
    HintConfig empty;
    // Set to 0 to trigger the rule. The untouched initial value of 100000 would be written, as the
    // second record shows.
    empty.pointsCost = 0;
    empty.bundle = "none";
    // Only the two members without an omit rule are left, even though one is an empty string and
    // the other a null.
    EXPECT_EQ(Json::Serialize(empty), R"({"loc_key":"","extra":null})");

    HintConfig full;
    full.prio = 2;
    full.delay = 0.5f;
    full.locKey = "hint_dive";
    full.bundle = "starter";
    full.levelId = {"Level_7", 1};
    full.rewards = {{"gold", 5}};
    // An optional holding an empty vector is not null, so "projectiles" is written as [].
    full.projectiles = std::vector<std::string>{};
    EXPECT_EQ(Json::Serialize(full),
              R"({"prio":2,"delay":0.5,"loc_key":"hint_dive","points_cost":100000,"bundle":"starter",)"
              R"("level_id":{"design":"Level_7","variant":1},"rewards":[{"id":"gold","amount":5}],)"
              R"("projectiles":[],"extra":null})");

    // A member the text leaves out keeps its initial value.
    HintConfig read;
    ASSERT_TRUE(Json::Populate(R"({"loc_key":"k"})", read).Ok());
    // The omit rule has no say in reading: an absent member keeps 100000 and is not set to the
    // omitted value 0.
    EXPECT_EQ(read.pointsCost, 100000u);
}

// ---------------------------------------------------------------- hooks

enum class CooldownType { Timer = 0, ScoreBased = 1 };
void Describe(EnumBuilder<CooldownType>& e) {
    e.Name("Game.Test.CooldownType").Values({{CooldownType::Timer, "Timer"}, {CooldownType::ScoreBased, "ScoreBased"}});
}

struct HookedBase {
    // Not named in Describe, so it never reaches the JSON. The pointed-to vector belongs to the
    // test and must outlive the calls that add to it.
    std::vector<std::string>* trace = nullptr;
    static void Describe(kit::TypeBuilder<HookedBase>& t) {
        t.Name("Game.Test.HookedBase");
        t.OnBeforeWrite([](HookedBase& self) { self.Note("base before write"); });
        t.OnAfterRead([](HookedBase& self) { self.Note("base after read"); });
    }
    void Note(const std::string& text) {
        // Objects without a trace run the same hooks but record nothing.
        if (trace) {
            trace->push_back(text);
        }
    }
};

struct CooldownRule : HookedBase {
    CooldownType type = CooldownType::Timer;
    float cooldown = 0;
    std::vector<int> scores;
    int amount = 1;

    // Empties whichever member the chosen type does not use, so that its OmitDefault rule then
    // leaves it out. This works only because the hooks run before the omit rules are looked at.
    void Tidy() {
        Note("rule before write");
        if (type == CooldownType::ScoreBased) {
            cooldown = 0;
        } else {
            scores.clear();
        }
    }
    // Runs after the members are filled, so it sees the value from the text and can replace a 0 by
    // 1.
    void Repair() {
        Note("rule after read");
        if (amount == 0) {
            amount = 1;
        }
    }
    static void Describe(kit::TypeBuilder<CooldownRule>& t) {
        t.Name("Game.Test.CooldownRule").Base<HookedBase>();
        t.Json("fill_type", &CooldownRule::type).EnumAsNumber();
        t.Json("cooldown", &CooldownRule::cooldown).OmitDefault();
        t.Json("score_data", &CooldownRule::scores).OmitDefault();
        t.Json("amount", &CooldownRule::amount);
        // Hooks can be given as member functions, as here, or as lambdas taking the object, as in
        // HookedBase.
        t.OnBeforeWrite(&CooldownRule::Tidy);
        t.OnAfterRead(&CooldownRule::Repair);
    }
};

TEST(Json, HooksTidyBeforeWritingAndRepairAfterReading) {
    std::vector<std::string> trace;
    CooldownRule timer;
    timer.trace = &trace;
    timer.cooldown = 30;
    timer.scores = {1, 2};
    // Tidy cleared the scores of this Timer rule, so "score_data" is gone while the cooldown of 30
    // stays.
    EXPECT_EQ(Json::Serialize(timer), R"({"fill_type":0,"cooldown":30.0,"amount":1})");
    CooldownRule scored;
    scored.type = CooldownType::ScoreBased;
    scored.cooldown = 30;
    scored.scores = {1, 2};
    // The opposite case: the cooldown was set to 0 and left out. This object has no trace, so its
    // hooks add nothing to the list checked at the end.
    EXPECT_EQ(Json::Serialize(scored), R"({"fill_type":1,"score_data":[1,2],"amount":1})");

    CooldownRule read;
    read.trace = &trace;
    ASSERT_TRUE(Json::Populate(R"({"amount":0})", read).Ok());
    EXPECT_EQ(read.amount, 1);
    // For writing and for reading alike, the hook of the base runs before that of the derived
    // class.
    EXPECT_EQ(trace, (std::vector<std::string>{"base before write", "rule before write", "base after read",
                                               "rule after read"}));
}

// ---------------------------------------------------------------- populate

struct Counter {
    int value = 0;
    // Counts how often the after-read hook ran on this object. It is not mapped, so the text
    // cannot set it.
    int reads = 0;
    static void Describe(kit::TypeBuilder<Counter>& t) {
        t.Name("Game.Test.Counter");
        t.Json("value", &Counter::value);
        t.OnAfterRead([](Counter& self) { ++self.reads; });
    }
};

struct Container {
    Profile profile;
    std::map<std::string, Counter> counters;
    std::unordered_map<int, Counter> byId;
    // Starts with an entry so that the test can tell replacing a list from appending to it.
    std::vector<Reward> list{{"prefilled", 1}};
    int untouched = 5;
    static void Describe(kit::TypeBuilder<Container>& t) {
        t.Name("Game.Test.Container");
        t.Json("profile", &Container::profile);
        t.Json("counters", &Container::counters);
        t.Json("by_id", &Container::byId);
        t.Json("list", &Container::list);
        t.Json("untouched", &Container::untouched);
    }
};

TEST(Json, PopulateFillsAnExistingObjectInPlace) {
    const char* text =
        R"({"profile":{"rank":4},"counters":{"stays":{"value":10},"new":{"value":30}},"by_id":{"7":{"value":71}},)"
        R"("list":[{"id":"a","amount":1}]})";
    // Runs with and without replaceMaps, since only the fate of entries the text does not name may
    // differ between the two.
    for (bool replaceMaps : {false, true}) {
        Container container;
        container.profile = {"kept", 3};
        container.counters["stays"].value = 1;
        container.counters["other"].value = 2;
        container.byId[7].value = 70;
        // Both map types keep their elements in place while others are inserted, so these pointers
        // stay valid unless the entry itself is erased. Comparing them later shows whether the
        // reader rebuilt an entry.
        Counter* stays = &container.counters["stays"];
        Counter* seven = &container.byId[7];

        JsonReadOptions options;
        options.replaceMaps = replaceMaps;
        auto result = Json::Populate(text, container, options);
        ASSERT_TRUE(result.Ok()) << result.FirstError();

        EXPECT_EQ(container.profile.name, "kept") << "members the text leaves out keep their values";
        EXPECT_EQ(container.profile.rank, 4);
        EXPECT_EQ(container.untouched, 5);
        // Map entries named by the text are the very same objects, read in place.
        ASSERT_EQ(container.counters.count("stays"), 1u);
        // The count is checked first because operator[] would insert a missing entry and hide that
        // it had been erased.
        EXPECT_EQ(&container.counters["stays"], stays);
        EXPECT_EQ(stays->value, 10);
        // One read must run the hook once; a higher count would mean that the entry was filled
        // more than once.
        EXPECT_EQ(stays->reads, 1);
        EXPECT_EQ(&container.byId.at(7), seven);
        EXPECT_EQ(seven->value, 71);
        EXPECT_EQ(container.counters.at("new").value, 30);
        // "other" is not in the text: merging keeps it, replacing removes it.
        EXPECT_EQ(container.counters.count("other"), replaceMaps ? 0u : 1u);
        // Lists are replaced, never appended to.
        EXPECT_EQ(container.list, (std::vector<Reward>{{"a", 1}}));
    }
}

// ---------------------------------------------------------------- bad values

struct Defaults {
    // Each initial value differs from its type's zero or empty value, so a check can tell a member
    // left alone from one that was reset.
    int number = 9;
    std::string text = "keep";
    std::vector<int> list{1};
    std::map<std::string, int> map{{"k", 1}};
    Profile profile{"p", 1};
    Currency currency = Currency::Zeradov;
    std::optional<int> maybe = 4;
    std::unique_ptr<Reward> owned = std::make_unique<Reward>();
    uint8_t small = 9;
    static void Describe(kit::TypeBuilder<Defaults>& t) {
        t.Name("Game.Test.Defaults");
        t.Json("number", &Defaults::number);
        t.Json("text", &Defaults::text);
        t.Json("list", &Defaults::list);
        t.Json("map", &Defaults::map);
        t.Json("profile", &Defaults::profile);
        t.Json("currency", &Defaults::currency);
        t.Json("maybe", &Defaults::maybe);
        t.Json("owned", &Defaults::owned);
        t.Json("small", &Defaults::small);
    }
};

TEST(Json, NullsAndRefusedValuesHaveOneRuleEach) {
    // Each case holds one small document, the number of errors it must cause and a check of the
    // object afterwards.
    struct Case {
        const char* json;
        size_t errors;
        std::function<bool(const Defaults&)> check;
    };
    // What null does depends on the target. Strings, lists, maps and records keep their values
    // without an error, an optional or an owning pointer is emptied, a number keeps its value with
    // an error, and an enum becomes 0 with an error. A bad list element costs one error but keeps
    // its place: [1,"x",3] reads as 1, 0, 3.
    const Case cases[] = {
        {R"({"number":null})", 1, [](const Defaults& d) { return d.number == 9; }},
        {R"({"number":3.7})", 1, [](const Defaults& d) { return d.number == 9; }},
        {R"({"small":300})", 1, [](const Defaults& d) { return d.small == 9; }},
        {R"({"text":null})", 0, [](const Defaults& d) { return d.text == "keep"; }},
        {R"({"text":12})", 0, [](const Defaults& d) { return d.text == "12"; }},
        {R"({"text":{}})", 1, [](const Defaults& d) { return d.text == "keep"; }},
        {R"({"list":null})", 0, [](const Defaults& d) { return d.list == std::vector<int>{1}; }},
        {R"({"list":{"a":1}})", 1, [](const Defaults& d) { return d.list == std::vector<int>{1}; }},
        {R"({"list":[1,"x",3]})", 1, [](const Defaults& d) { return d.list == std::vector<int>{1, 0, 3}; }},
        {R"({"map":null})", 0, [](const Defaults& d) { return d.map.size() == 1; }},
        {R"({"profile":null})", 0, [](const Defaults& d) { return d.profile.name == "p"; }},
        {R"({"profile":[1]})", 1, [](const Defaults& d) { return d.profile.name == "p"; }},
        {R"({"currency":null})", 1, [](const Defaults& d) { return d.currency == Currency::UpgradePoints; }},
        {R"({"currency":"Diamonds"})", 1, [](const Defaults& d) { return d.currency == Currency::UpgradePoints; }},
        {R"({"currency":"goldhammers"})", 0, [](const Defaults& d) { return d.currency == Currency::GoldHammers; }},
        {R"({"currency":1})", 0, [](const Defaults& d) { return d.currency == Currency::GoldHammers; }},
        {R"({"currency":"2"})", 0, [](const Defaults& d) { return d.currency == Currency::Zeradov; }},
        {R"({"currency":true})", 1, [](const Defaults& d) { return d.currency == Currency::UpgradePoints; }},
        {R"({"currency":256})", 1, [](const Defaults& d) { return d.currency == Currency::UpgradePoints; }},
        {R"({"maybe":null})", 0, [](const Defaults& d) { return !d.maybe; }},
        {R"({"owned":null})", 0, [](const Defaults& d) { return !d.owned; }},
        {R"({"unknown":1})", 0, [](const Defaults& d) { return d.number == 9; }},
    };
    for (const auto& c : cases) {
        LogCapture log;
        // A new target and a new log for each case keep one case's errors and values out of the
        // next.
        Defaults target;
        auto result = Json::Populate(c.json, target, {"settings.json"});
        // Parsed covers only the syntax, so it stays true even where a value is refused.
        EXPECT_TRUE(result.Parsed()) << c.json;
        EXPECT_EQ(result.ErrorCount(), c.errors) << c.json;
        // The result and the log are counted separately, so an error that is reported in only one
        // of them fails the test.
        EXPECT_EQ(log.Count(LogLevel::Error), c.errors) << c.json;
        EXPECT_TRUE(c.check(target)) << c.json;
    }
}

TEST(Json, AnUnknownEnumNameReadsAsZeroAndLogsOnce) {
    LogCapture log;
    Defaults target;
    Json::Populate(R"({"currency":"Diamonds"})", target, {"CurrencyData"});
    EXPECT_EQ(target.currency, Currency::UpgradePoints);
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    // The full message is compared: the source name from the options, the path to the member, the
    // refused value and the fallback.
    EXPECT_EQ(log.Entries()[0].message,
              "JSON error in CurrencyData at $.currency: \"Diamonds\" is not a value of Game.Test.Currency; read as 0");
}

TEST(Json, EnumKeyedMapsUseNamesAndSkipUnknownKeys) {
    LogCapture log;
    std::map<Currency, int> wallet{{Currency::UpgradePoints, 9}};
    auto result = Json::Populate(R"({"GoldHammers":1,"Diamonds":2,"2":3})", wallet, {"wallet", true});
    // "2" is accepted as a numeric key and ends up as Zeradov, so "Diamonds" is the only entry
    // refused.
    EXPECT_EQ(result.ErrorCount(), 1u);
    EXPECT_EQ(log.CountContaining("key \"Diamonds\" is not a value of Game.Test.Currency"), 1u);
    // The prefilled UpgradePoints entry is expected to be gone, as the options ask for maps to be
    // replaced; the refused key leaves no entry behind.
    EXPECT_EQ(wallet, (std::map<Currency, int>{{Currency::GoldHammers, 1}, {Currency::Zeradov, 3}}));
    EXPECT_EQ(Json::Serialize(wallet), R"({"GoldHammers":1,"Zeradov":3})");
}

TEST(Json, DamagedDocumentsChangeNothingAndSayWhere) {
    // The first two documents contain a readable "number": 5 before the damage, so a reader that
    // filled the object while parsing would be noticed.
    const char* damaged[] = {
        R"({"number": 5, "text": "cut)",
        R"({"number": 5,})",
        "",
        "\x1f\x8b\x08\x00",  // a compressed file where text was expected
    };
    for (const char* text : damaged) {
        LogCapture log;
        Defaults target;
        auto result = Json::Populate(text, target, {"save.json"});
        EXPECT_FALSE(result.Parsed()) << text;
        EXPECT_FALSE(result.Ok());
        // Still the initial 9, not 5: nothing is applied unless the whole document parses.
        EXPECT_EQ(target.number, 9);
        ASSERT_EQ(log.Count(LogLevel::Error), 1u) << text;
        // Finding the text at position 0 makes this a prefix check; the column and the parser's
        // own wording may vary.
        EXPECT_EQ(log.Entries()[0].message.rfind("JSON parse error in save.json at line 1, column ", 0), 0u)
            << log.Entries()[0].message;
    }
    LogCapture log;
    Defaults target;
    // Sound JSON of the wrong kind is a mapping error, not a parse error, so Parsed is true and
    // the path is "$", the root.
    auto result = Json::Populate("[1,2]", target, {"save.json"});
    EXPECT_TRUE(result.Parsed());
    EXPECT_EQ(result.ErrorCount(), 1u);
    EXPECT_EQ(log.Entries()[0].message, "JSON error in save.json at $: an array is not an object (Game.Test.Defaults expected)");
}

// ---------------------------------------------------------------- polymorphic records

struct AbilityHolder {
    // One shared and one unique owner, since the class has to be chosen for either kind of
    // pointer.
    std::shared_ptr<AbilityConfig> config;
    std::unique_ptr<AbilityConfig> owned;
    static void Describe(kit::TypeBuilder<AbilityHolder>& t) {
        t.Name("Game.Test.AbilityHolder");
        t.Json("ability_config_data", &AbilityHolder::config);
        t.Json("owned", &AbilityHolder::owned);
    }
};

class PolymorphicTest : public ::testing::Test {
protected:
    // Runs once before the first test of this fixture. Intruder is registered on purpose, so that
    // it is refused for its ancestry and not for being unknown.
    static void SetUpTestSuite() { RegisterTypes<AbilityConfig, DivingConfig, RamConfig, Intruder>(); }
};

TEST_F(PolymorphicTest, TheNamedClassIsBuiltOnlyWhenItIsARegisteredSubclass) {
    struct Case {
        std::string typeName;  // raw JSON value of "type_name", or "" for none
        const TypeInfo* built;
        const char* error;     // part of the one logged error, or "" for none
    };
    const auto& base = TypeOf<AbilityConfig>();
    // Every refusal falls back to AbilityConfig, the declared class, because the holder starts
    // without an object. Class names must match in letter case, unlike member keys and enum names,
    // so "game.test.divingconfig" is refused.
    const Case cases[] = {
        {R"("Game.Test.DivingConfig")", &TypeOf<DivingConfig>(), ""},
        {R"("Game.Test.AbilityConfig")", &base, ""},
        {R"("Game.Test.Nothing")", &base, R"("type_name" names no registered class ("Game.Test.Nothing"); read as Game.Test.AbilityConfig)"},
        {R"("Game.Test.Intruder")", &base, "names Game.Test.Intruder, which is not a Game.Test.AbilityConfig"},
        {R"("game.test.divingconfig")", &base, "names no registered class"},
        {"42", &base, R"("type_name" is 42, not a class name)"},
        {"", &base, R"(the record has no "type_name")"},
    };
    for (const auto& c : cases) {
        std::string json = R"({"ability_config_data":{)";
        // The type name is inserted as raw JSON, quotes included, which lets a case supply the
        // number 42 or leave the key out.
        if (!c.typeName.empty()) {
            json += R"("type_name":)" + c.typeName + ",";
        }
        // "depth" is sent in all cases; where the base class is built it is an unknown key and is
        // ignored without an error.
        json += R"("enabled":true,"depth":12.5}})";
        LogCapture log;
        AbilityHolder holder;
        auto result = Json::Populate(json, holder);
        ASSERT_NE(holder.config, nullptr) << json;
        // The described types are compared by address, which identifies the exact class; a
        // dynamic_cast would also accept classes derived from it.
        EXPECT_EQ(ObjectRef::Of(holder.config.get()).Type(), c.built) << json;
        EXPECT_TRUE(holder.config->enabled) << "base members are filled either way: " << json;
        if (auto* diving = dynamic_cast<DivingConfig*>(holder.config.get())) {
            EXPECT_EQ(diving->depth, 12.5f);
        }
        if (*c.error) {
            ASSERT_EQ(log.Count(LogLevel::Error), 1u) << json;
            EXPECT_NE(log.Entries()[0].message.find(c.error), std::string::npos) << log.Entries()[0].message;
        } else {
            EXPECT_EQ(log.Count(LogLevel::Error), 0u) << json;
        }
    }
}

TEST_F(PolymorphicTest, RecordsAreWrittenAsTheirRunTimeClass) {
    AbilityHolder holder;
    auto ram = std::make_shared<RamConfig>();
    ram->power = 3;
    holder.config = ram;
    holder.owned = std::make_unique<DivingConfig>();
    // No name was set by hand: the before-write hook fills in "type_name" from the run-time class.
    EXPECT_EQ(Json::Serialize(holder),
              R"({"ability_config_data":{"type_name":"Game.Test.RamConfig","enabled":false,"power":3},)"
              R"("owned":{"type_name":"Game.Test.DivingConfig","enabled":false,"depth":0.0}})");
    // The hook worked on the shared object itself, so the name can be seen through the test's own
    // pointer afterwards.
    EXPECT_EQ(ram->QualifiedName, "Game.Test.RamConfig");

    AbilityHolder back;
    ASSERT_TRUE(Json::Populate(Json::Serialize(holder), back).Ok());
    ASSERT_NE(dynamic_cast<RamConfig*>(back.config.get()), nullptr);
    EXPECT_EQ(dynamic_cast<RamConfig*>(back.config.get())->power, 3);
    EXPECT_NE(dynamic_cast<DivingConfig*>(back.owned.get()), nullptr);
}

TEST_F(PolymorphicTest, AnExistingRecordIsFilledInPlaceUnlessTheTextNamesAnotherClass) {
    AbilityHolder holder;
    auto existing = std::make_shared<DivingConfig>();
    holder.config = existing;
    // With an object already present, a record without "type_name" is no error; its class is taken
    // from that object.
    ASSERT_TRUE(Json::Populate(R"({"ability_config_data":{"depth":3}})", holder).Ok());
    EXPECT_EQ(holder.config, existing);
    EXPECT_EQ(existing->depth, 3.0f);
    ASSERT_TRUE(Json::Populate(R"({"ability_config_data":{"type_name":"Game.Test.DivingConfig","depth":4}})", holder).Ok());
    // Naming the class the object already has must not rebuild it: the pointer is the same and
    // depth goes from 3 to 4.
    EXPECT_EQ(holder.config, existing);
    EXPECT_EQ(existing->depth, 4.0f);
    ASSERT_TRUE(Json::Populate(R"({"ability_config_data":{"type_name":"Game.Test.RamConfig","power":1}})", holder).Ok());
    // Another valid class cannot be filled into the old object, so the holder gets a new one.
    EXPECT_NE(dynamic_cast<RamConfig*>(holder.config.get()), nullptr);
    // A refused name keeps the existing object's class.
    LogCapture log;
    Json::Populate(R"({"ability_config_data":{"type_name":"Game.Test.Intruder","power":2}})", holder);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    ASSERT_NE(dynamic_cast<RamConfig*>(holder.config.get()), nullptr);
    EXPECT_EQ(dynamic_cast<RamConfig*>(holder.config.get())->power, 2);
}

// A hierarchy without a member for its key: the key is written from the
// registry, and an abstract base cannot stand in for a refused class.
struct Shape {
    virtual ~Shape() = default;
    // Pure virtual, so no plain Shape can be created as a fallback.
    virtual double Area() const = 0;
    static void Describe(kit::TypeBuilder<Shape>& t) { t.Name("Game.Test.Shape").JsonTypeKey("type_name"); }
};
struct Square : Shape {
    double side = 0;
    double Area() const override { return side * side; }
    static void Describe(kit::TypeBuilder<Square>& t) {
        t.Name("Game.Test.Square").Base<Shape>();
        t.Json("side", &Square::side);
    }
};

TEST(Json, AbstractBasesNeedAValidClassName) {
    RegisterTypes<Square>();
    std::vector<std::unique_ptr<Shape>> shapes;
    LogCapture log;
    auto result = Json::Populate(R"([{"type_name":"Game.Test.Square","side":2},{"type_name":"Game.Test.Circle"}])", shapes);
    // Only the second element fails, as Circle is not registered; the first is read normally.
    EXPECT_EQ(result.ErrorCount(), 1u);
    EXPECT_EQ(log.CountContaining("Game.Test.Shape cannot be created, so nothing is read"), 1u);
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0]->Area(), 4.0);
    // The failed element stays in the list as a null pointer, which keeps the positions of the
    // others and is written back as null.
    EXPECT_EQ(shapes[1], nullptr);
    EXPECT_EQ(Json::Serialize(shapes), R"([{"type_name":"Game.Test.Square","side":2.0},null])");
}

// ---------------------------------------------------------------- converters and wrappers

struct Vec3 {
    float x = 0, y = 0, z = 0;
};

struct Transform {
    Vec3 position;
    static void Describe(kit::TypeBuilder<Transform>& t) {
        t.Name("Game.Test.Transform");
        t.Json("pos", &Transform::position);
    }
};

TEST(Json, RunTimeConvertersMapTypesKitCannotInclude) {
    LogCapture log;
    Transform transform;
    transform.position = {1, 2, 3};
    // Without a converter, an empty object is written in the member's place and an error is
    // logged, so the output is still well-formed JSON.
    EXPECT_EQ(Json::Serialize(transform), R"({"pos":{}})") << "no mapping yet";
    EXPECT_EQ(log.CountContaining("has no description and no converter"), 1u);

    // From here on, the same Transform is written as an array, although its own description has
    // not changed.
    JsonConverterRegistry::Register<Vec3>(
        [](JsonWriter& w, const Vec3& v) {
            w.BeginArray();
            w.Float(v.x);
            w.Float(v.y);
            w.Float(v.z);
            w.EndArray();
        },
        [](const JsonValue& j, Vec3& v, JsonReadContext& ctx) {
            // Size also counts the members of an object, so the kind has to be checked as well.
            // The early return leaves the vector as it was.
            if (!j.IsArray() || j.Size() != 3) {
                ctx.Error(j.Preview() + " is not a vector");
                return;
            }
            JsonNumber::Read(j.At(0), v.x, ctx);
            JsonNumber::Read(j.At(1), v.y, ctx);
            JsonNumber::Read(j.At(2), v.z, ctx);
        });
    EXPECT_EQ(Json::Serialize(transform), R"({"pos":[1.0,2.0,3.0]})");
    Transform back;
    ASSERT_TRUE(Json::Populate(R"({"pos":[4,5,6.5]})", back).Ok());
    EXPECT_EQ(back.position.z, 6.5f);
    // The registry outlives this test, so the converter is taken out again to leave no trace for
    // others.
    JsonConverterRegistry::Unregister(typeid(Vec3));
}

// Has no description either, but is mapped by the template specialisation below, which needs no
// registration at run time.
struct Money {
    int64_t cents = 0;
};

} // namespace
} // namespace kit::Json_test

// The JSON layer's own template, so its specialisation sits in its namespace.
template <>
struct kit::JsonConverter<kit::Json_test::Money> {
    using Money = kit::Json_test::Money;
    static void Write(JsonWriter& w, const Money& m) { w.String(std::to_string(m.cents / 100) + "." + std::to_string(m.cents % 100)); }
    static void Read(const JsonValue& j, Money& m, JsonReadContext& ctx) {
        double value = 0;
        if (JsonNumber::Read(j, value, ctx)) {
            m.cents = static_cast<int64_t>(value * 100 + 0.5);
        }
    }
    // Answers JsonCodec::IsDefault for this type, which has no description to judge by.
    static bool IsDefault(const Money& m) { return m.cents == 0; }
};

namespace kit::Json_test {
namespace {

TEST(Json, CompileTimeConvertersAndTheItemsWrapper) {
    std::vector<Money> prices{{150}, {99}};
    EXPECT_EQ(Json::Serialize(prices), R"(["1.50","0.99"])");
    EXPECT_TRUE(JsonCodec::IsDefault(Money{}));

    std::vector<Reward> rewards{{"gold", 1}, {"xp", 2}};
    std::string text = Json::SerializeItems(rewards);
    EXPECT_EQ(text, R"({"Items":[{"id":"gold","amount":1},{"id":"xp","amount":2}]})");
    // Only the start of the indented text is checked: a find result of 0 means that it begins with
    // this.
    EXPECT_EQ(Json::SerializeItems(rewards, true).find("{\n  \"Items\": [\n    {\n"), 0u);
    std::vector<Reward> back;
    ASSERT_TRUE(Json::PopulateItems(text, back).Ok());
    EXPECT_EQ(back, rewards);

    LogCapture log;
    // The wrapper key is matched exactly, unlike ordinary members: "items" does not count as
    // "Items", and the list keeps its old contents.
    EXPECT_FALSE(Json::PopulateItems(R"({"items":[]})", back).Ok());
    EXPECT_EQ(back, rewards);
    EXPECT_EQ(log.CountContaining("no \"Items\" array"), 1u);
}

// ---------------------------------------------------------------- depth

struct Node {
    // A vector may hold a type that is still incomplete at this point, so the record can contain
    // itself to any depth.
    std::vector<Node> children;
    static void Describe(kit::TypeBuilder<Node>& t) {
        t.Name("Game.Test.Node");
        t.Json("children", &Node::children);
    }
};

TEST(Json, HostileNestingIsCutWithOneError) {
    std::string deep;
    // Each round opens an object and an array, so the text nests 2000 containers, closed in
    // matching order by the second loop.
    for (int i = 0; i < 1000; ++i) {
        deep += R"({"children":[)";
    }
    for (int i = 0; i < 1000; ++i) {
        deep += "]}";
    }
    LogCapture log;
    Node root;
    auto result = Json::Populate(deep, root);
    // The parser itself takes this depth; the limit is applied while the tree is mapped to
    // objects.
    EXPECT_TRUE(result.Parsed());
    // One error for the whole document, not one for each level beyond the limit.
    EXPECT_EQ(result.ErrorCount(), 1u);
    EXPECT_EQ(log.CountContaining("nested deeper than"), 1u);
}

} // namespace
} // namespace kit::Json_test

namespace kit::Json_test {
namespace {

// Has no type key, so the output shows which class's description was used only through the members
// it contains.
struct Secretive {
    virtual ~Secretive() = default;
    int shared = 1;
    static void Describe(kit::TypeBuilder<Secretive>& t) {
        t.Name("Game.Test.Secretive");
        t.Json("shared", &Secretive::shared);
    }
};
// No other test may register this class, or the first half of the test below would no longer meet
// an unregistered one.
struct NeverRegistered : Secretive {
    int lost = 2;
    static void Describe(kit::TypeBuilder<NeverRegistered>& t) {
        t.Name("Game.Test.NeverRegistered").Base<Secretive>();
        t.Json("lost", &NeverRegistered::lost);
    }
};

TEST(Json, AnUnregisteredRunTimeClassIsReportedOnce) {
    LogCapture log;
    std::vector<std::unique_ptr<Secretive>> items;
    items.push_back(std::make_unique<NeverRegistered>());
    items.push_back(std::make_unique<NeverRegistered>());
    // Only the members of Secretive are written, as the pointers are declared with that class;
    // "lost" is missing from both objects.
    EXPECT_EQ(Json::Serialize(items), R"([{"shared":1},{"shared":1}])");
    // Two objects of the class were written, yet one message is expected.
    EXPECT_EQ(log.CountContaining("NeverRegistered is not registered; its objects are written as Game.Test.Secretive"),
              1u);
    // Must come after the first Serialize. From now on the same objects are written in full.
    RegisterTypes<NeverRegistered>();
    EXPECT_EQ(Json::Serialize(items), R"([{"shared":1,"lost":2},{"shared":1,"lost":2}])");
    // Objects held by a base reference are written and filled as their own class.
    Secretive& held = *items[0];
    EXPECT_EQ(Json::Serialize(held), R"({"shared":1,"lost":2})");
    // The reference is declared as Secretive, yet "lost" is filled too, because the run-time class
    // is now known.
    ASSERT_TRUE(Json::Populate(R"({"shared":5,"lost":6})", held).Ok());
    EXPECT_EQ(static_cast<NeverRegistered&>(held).lost, 6);
    // A const value is written from a copy.
    const Profile profile{"c", 2};
    EXPECT_EQ(Json::Serialize(profile), R"({"name":"c","rank":2})");
}

} // namespace
} // namespace kit::Json_test
