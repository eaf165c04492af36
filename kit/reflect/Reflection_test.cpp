/*
 * Checks the by-name queries, setters and calls against two small described classes, a base
 * Service and a derived SpecialService. Their Describe functions fix the names, access levels and
 * order that the expected lists spell out, so adding, moving or renaming an entry there changes
 * the results of several tests. Each test builds its own objects; the static counter and the
 * registered types are the state that outlives a test.
 */
#include "kit/json/JsonCodec.h"
#include "kit/reflect/Reflection.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "kit/reflect/TypeOf.h"

namespace reflectiontest {

using kit::BindingFlags;
using kit::MemberAccess;
using kit::ObjectRef;
using kit::Reflection;

// Sets both bits of each pair (1 + 2 + 4 + 8 = 15), so the mask filters nothing out and a test
// sees only the effect of its other arguments.
constexpr BindingFlags kAll = BindingFlags::Instance | BindingFlags::Static | BindingFlags::Public |
                              BindingFlags::NonPublic;

struct Payload {
    virtual ~Payload() = default;
    static void Describe(kit::TypeBuilder<Payload>& t) { t.Name("Refl.Payload"); }
};
// Exists so that a shared_ptr to it can be offered to a member holding a shared_ptr to Payload:
// C++ would convert the pointer, the setter must not.
struct BigPayload : Payload {
    static void Describe(kit::TypeBuilder<BigPayload>& t) { t.Name("Refl.BigPayload").Base<Payload>(); }
};

// Something that cannot be copied, like an event object a record owns.
struct Event {
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    int fired = 0;
};

// A plain struct used as an attribute; GetAttribute finds it by its C++ type.
struct Tag {
    std::string text;
};

// Carries one sample of each case the tests need: public, protected, private and static fields, a
// field that can't be copied, properties with and without a setter, and overloaded methods.
class Service {
public:
    // Makes the class polymorphic, which lets a base pointer reveal the object's run-time class.
    virtual ~Service() = default;

    float ratio = 0.5f;
    int64_t total = 0;
    std::shared_ptr<Payload> payload;
    int shadowed = 1;
    static inline int instances = 0;

    int Fetch() { return 10; }
    int Fetch(int extra) { return 10 + extra; }
    // Adds the private field so that a result also proves which object was used: with _secret at
    // 1, the arguments "n" and 2 give "n3".
    std::string Label(const std::string& prefix, int n) const { return prefix + std::to_string(n + _secret); }

    float FillRatio() const { return _fill; }
    void SetFillRatio(float value) { _fill = value; }
    int Version() const { return 3; }

    // As a static member it may name the private and protected fields below. The order of the
    // calls is the order in which queries list the members.
    static void Describe(kit::TypeBuilder<Service>& t) {
        t.Name("Refl.Service");
        t.Field("ratio", &Service::ratio).Attribute(Tag{"tuning"});
        t.Field("total", &Service::total);
        t.Field("payload", &Service::payload);
        t.Field("shadowed", &Service::shadowed);
        t.Field("_secret", &Service::_secret, MemberAccess::Private);
        t.Field("_guarded", &Service::_guarded, MemberAccess::Protected);
        t.Field("_changed", &Service::_changed, MemberAccess::Private);
        t.StaticField("instances", &Service::instances);
        t.Property("FillRatio", &Service::FillRatio, &Service::SetFillRatio);
        t.Property("Version", &Service::Version);
        // The casts pick one overload each, as the bare name is ambiguous. The version without
        // parameters comes first, and lookups by name depend on that.
        t.Method("Fetch", static_cast<int (Service::*)()>(&Service::Fetch));
        t.Method("Fetch", static_cast<int (Service::*)(int)>(&Service::Fetch));
        t.Method("Label", &Service::Label);
        // A lambda can stand in for a method: its first parameter receives the object and the rest
        // are the arguments. Returning nothing, it yields an empty any.
        t.Method("Bump", [](Service& self, int by) { self._secret += by; });
        t.StaticMethod("Count", [] { return instances; });
    }

    int Secret() const { return _secret; }
    Event& Changed() { return _changed; }

protected:
    int _guarded = 7;

private:
    int _secret = 1;
    float _fill = 0.25f;
    Event _changed;
};

class SpecialService : public Service {
public:
    // Separate storage from the base's field of the same name, and the different start value (2
    // against 1) shows which one was read.
    int shadowed = 2;
    bool debugMode = false;

    static void Describe(kit::TypeBuilder<SpecialService>& t) {
        t.Name("Refl.SpecialService").Base<Service>();
        t.Field("shadowed", &SpecialService::shadowed);
        // Queries go by what is registered, not by the C++ declaration: the public debugMode is
        // known here as a private member called "_debugMode".
        t.Field("_debugMode", &SpecialService::debugMode, MemberAccess::Private);
        // Returns 20 where the base's Fetch returns 10, so a call shows which one the lookup
        // chose.
        t.Method("Fetch", [](SpecialService&) { return 20; });
    }
};

std::vector<std::string> Names(const auto& members) {
    std::vector<std::string> names;
    for (const auto* member : members) {
        names.push_back(member->Name());
    }
    return names;
}

TEST(Reflection, NullObjectsGiveNothing) {
    ObjectRef none;
    EXPECT_EQ(Reflection::GetObjectField(none, "ratio", kAll, false), nullptr);
    EXPECT_FALSE(Reflection::SetField(none, "ratio", std::any(1.0f), kAll, true));
    EXPECT_TRUE(Reflection::GetObjectMethods(none, kAll, true, true).empty());
    // A typed null pointer must count as null too, not as a Service without an address.
    Service* missing = nullptr;
    EXPECT_TRUE(ObjectRef::Of(missing).IsNull());
}

TEST(Reflection, SettersFollowTheExactTypeRule) {
    struct Case {
        const char* member;
        std::any value;
        bool written;
    };
    const Case cases[] = {
        {"ratio", std::any(2), false},                                  // an int for a float
        {"ratio", std::any(2.0), false},                                // a double for a float
        {"ratio", std::any(2.0f), true},                                // exactly float
        {"total", std::any(int32_t{5}), false},                         // another width
        {"total", std::any(int64_t{5}), true},                          //
        {"payload", std::any(std::make_shared<BigPayload>()), false},   // a subclass pointer
        {"payload", std::any(std::shared_ptr<Payload>()), true},        //
        {"nothing", std::any(1), false},                                // no such member
    };
    for (const auto& c : cases) {
        // A fresh object for each row keeps a successful write from affecting the next one, and an
        // untouched twin supplies the expected values.
        Service service;
        Service before;
        bool written = Reflection::SetField(ObjectRef::Of(service), c.member, c.value, kAll, false);
        EXPECT_EQ(written, c.written) << c.member << " <- " << c.value.type().name();
        if (!c.written) {
            EXPECT_EQ(service.ratio, before.ratio);
            EXPECT_EQ(service.total, before.total);
        }
    }
    Service service;
    ASSERT_TRUE(Reflection::SetField(ObjectRef::Of(service), "ratio", std::any(2.0f), kAll, false));
    EXPECT_EQ(service.ratio, 2.0f);
    // Null writes the type's default.
    ASSERT_TRUE(Reflection::SetField(ObjectRef::Of(service), "ratio", std::any(), kAll, false));
    // The default is that of the type, 0.0f, not the 0.5f the class gives the field. The 2.0f
    // written first proves that the null write changed something.
    EXPECT_EQ(service.ratio, 0.0f);
}

TEST(Reflection, PrivateMembersAreReachedByName) {
    Service service;
    auto ref = ObjectRef::Of(service);
    const auto* secret = Reflection::GetObjectField(ref, "_secret", kAll, false);
    ASSERT_NE(secret, nullptr);
    EXPECT_FALSE(secret->IsPublic());
    // The any_cast throws unless the any holds exactly an int, so it checks the type as well as
    // the value.
    EXPECT_EQ(std::any_cast<int>(secret->GetValue(ref)), 1);
    EXPECT_TRUE(secret->SetValue(ref, std::any(9)));
    EXPECT_EQ(service.Secret(), 9);
    // Only public members under a public-only mask.
    EXPECT_EQ(Reflection::GetObjectField(ref, "_secret", BindingFlags::Instance | BindingFlags::Public, false),
              nullptr);
    EXPECT_EQ(Reflection::GetObjectField(ref, "Ratio", kAll, false), nullptr) << "names are case-sensitive";
}

TEST(Reflection, MasksSeparateStaticAndInstanceMembers) {
    Service service;
    auto ref = ObjectRef::Of(service);
    EXPECT_EQ(Names(Reflection::GetObjectFields(ref, BindingFlags::Static | BindingFlags::Public, false)),
              (std::vector<std::string>{"instances"}));
    // Protected counts as non-public, so "_guarded" is listed. The order follows Describe, where
    // "_secret" comes first, although the class body declares "_guarded" first.
    EXPECT_EQ(Names(Reflection::GetObjectFields(ref, BindingFlags::Instance | BindingFlags::NonPublic, false)),
              (std::vector<std::string>{"_secret", "_guarded", "_changed"}));
    // The counter is shared by all Service objects, so it is set right before it is read instead
    // of relying on its initial 0.
    Service::instances = 4;
    EXPECT_EQ(std::any_cast<int>(Reflection::GetObjectField(ref, "instances", kAll, false)->GetValue(ref)), 4);
    EXPECT_EQ(std::any_cast<int>(Reflection::GetObjectMethod(ref, "Count", kAll, false)->Invoke(ref)), 4);
}

TEST(Reflection, InheritedMembersAndHiding) {
    // The run-time class is found only once it is registered.
    kit::RegisterTypes<SpecialService>();
    SpecialService special;
    // Seen through a base pointer, the object still shows its run-time class.
    auto ref = ObjectRef::Of(static_cast<Service*>(&special));
    // An assertion that ends the test, since all the lists below presume the derived class.
    ASSERT_EQ(ref.Type(), &kit::TypeOf<SpecialService>());

    // The class's own list: its members, then the base's non-private instance
    // members (the hidden "shadowed" twice, the private ones of the base not
    // at all, statics of the base not either).
    EXPECT_EQ(Names(Reflection::GetObjectFields(ref, kAll, false)),
              (std::vector<std::string>{"shadowed", "_debugMode", "ratio", "total", "payload", "shadowed",
                                        "_guarded"}));
    // With parents: one entry per name, the derived one first; the base's
    // private and static members join from the base's own list.
    EXPECT_EQ(Names(Reflection::GetObjectFields(ref, kAll, true)),
              (std::vector<std::string>{"shadowed", "_debugMode", "ratio", "total", "payload", "_guarded", "_secret",
                                        "_changed", "instances"}));
    const auto* shadowed = Reflection::GetObjectField(ref, "shadowed", kAll, true);
    ASSERT_NE(shadowed, nullptr);
    // Two fields are called "shadowed", so the name alone can't tell which was found; the
    // declaring class and the value 2 can.
    EXPECT_EQ(&shadowed->DeclaringType(), &kit::TypeOf<SpecialService>());
    EXPECT_EQ(std::any_cast<int>(shadowed->GetValue(ref)), 2);

    // Private base members are not there without parents.
    EXPECT_EQ(Reflection::GetObjectField(ref, "_secret", kAll, false), nullptr);
    // Needs parents: the derived class's own list leaves out the private field, and the walk finds
    // it in the list of Service.
    ASSERT_TRUE(Reflection::SetField(ref, "_secret", std::any(5), kAll, true));
    EXPECT_EQ(special.Secret(), 5);
    // A debug page flipping a private switch of a service.
    ASSERT_TRUE(Reflection::SetField(ref, "_debugMode", std::any(true), kAll, false));
    EXPECT_TRUE(special.debugMode);
}

TEST(Reflection, MethodsByNameKeepTheRegistryOrderOfOverloads) {
    SpecialService special;
    auto ref = ObjectRef::Of(special);
    // Without parents nothing is dropped; the derived method comes first.
    EXPECT_EQ(Names(Reflection::GetObjectMethods(ref, kAll, false, false)),
              (std::vector<std::string>{"Fetch", "Fetch", "Fetch", "Label", "Bump"}));
    // With parents and no duplicates, only the first "Fetch" survives.
    EXPECT_EQ(Names(Reflection::GetObjectMethods(ref, kAll, true, false)),
              (std::vector<std::string>{"Fetch", "Label", "Bump", "Count"}));
    // Duplicates allowed: every class's own list in full (5 + 5).
    EXPECT_EQ(Reflection::GetObjectMethods(ref, kAll, true, true).size(), 10u);

    // A plain Service shows the order of the two overloads without the derived Fetch in front of
    // them.
    Service service;
    auto plain = ObjectRef::Of(service);
    const auto* fetch = Reflection::GetObjectMethod(plain, "Fetch", kAll, false);
    ASSERT_NE(fetch, nullptr);
    EXPECT_TRUE(fetch->ParameterTypes().empty()) << "the first overload in registry order";
    EXPECT_EQ(std::any_cast<int>(fetch->Invoke(plain)), 10);
    // With parents, the derived Fetch hides both base overloads, so the call gives 20 and not 10.
    EXPECT_EQ(std::any_cast<int>(Reflection::GetObjectMethod(ref, "Fetch", kAll, true)->Invoke(ref)), 20);

    const auto* label = Reflection::GetObjectMethod(plain, "Label", kAll, false);
    // Has to run before Bump below: the result is 2 plus _secret, which is still 1. After the bump
    // it would be "n7".
    EXPECT_EQ(std::any_cast<std::string>(label->Invoke(plain, {std::any(std::string("n")), std::any(2)})), "n3");
    // std::any("n") holds a const char*, which is not the std::string the parameter asks for, and
    // no conversion is made.
    EXPECT_THROW(label->Invoke(plain, {std::any("n"), std::any(2)}), std::invalid_argument) << "a char pointer";
    EXPECT_THROW(label->Invoke(plain, {std::any(2)}), std::invalid_argument);

    const auto* bump = Reflection::GetObjectMethod(plain, "Bump", kAll, false);
    EXPECT_FALSE(bump->Invoke(plain, {std::any(4)}).has_value());
    // Starts at 1 and gains 4 through the lambda, so the call reached this very object.
    EXPECT_EQ(service.Secret(), 5);
}

TEST(Reflection, PropertiesGoThroughTheirAccessors) {
    Service service;
    auto ref = ObjectRef::Of(service);
    // An int 1 for a float property is refused without calling the setter, so the ratio keeps its
    // 0.25.
    EXPECT_FALSE(Reflection::SetProperty(ref, "FillRatio", std::any(1), kAll, false));
    EXPECT_EQ(service.FillRatio(), 0.25f);
    EXPECT_TRUE(Reflection::SetProperty(ref, "FillRatio", std::any(0.75f), kAll, false));
    EXPECT_EQ(service.FillRatio(), 0.75f);
    // Scaling every record's ratio by name, as ability tuning does.
    const auto* fill = Reflection::GetObjectProperty(ref, "FillRatio", kAll, false);
    // Reads 0.75 through the getter and writes back 1.5. The factor is a float so that the product
    // stays one; a double would be refused.
    fill->SetValue(ref, std::any(std::any_cast<float>(fill->GetValue(ref)) * 2.0f));
    EXPECT_EQ(service.FillRatio(), 1.5f);

    const auto* version = Reflection::GetObjectProperty(ref, "Version", kAll, false);
    ASSERT_NE(version, nullptr);
    EXPECT_FALSE(version->CanWrite());
    EXPECT_FALSE(Reflection::SetProperty(ref, "Version", std::any(1.0f), kAll, false)) << "mismatch comes first";
    // The int matches the type of Version, so the call gets past the type check and fails on the
    // missing setter, this time with an exception.
    EXPECT_THROW(Reflection::SetProperty(ref, "Version", std::any(4), kAll, false), std::logic_error);
}

TEST(Reflection, MemberValuesAndTypes) {
    Service service;
    auto ref = ObjectRef::Of(service);
    const auto* ratio = Reflection::GetObjectField(ref, "ratio", kAll, false);
    EXPECT_EQ(Reflection::GetTypeFromMember(ratio), std::type_index(typeid(float)));
    EXPECT_EQ(std::any_cast<float>(Reflection::GetValueFromMember(ref, ratio)), 0.5f);
    const auto* fetch = Reflection::GetObjectMethod(ref, "Fetch", kAll, false);
    // The method and the null pointer share one loop because both must fail with the same message.
    for (const kit::MemberInfo* wrong : {static_cast<const kit::MemberInfo*>(fetch),
                                         static_cast<const kit::MemberInfo*>(nullptr)}) {
        try {
            Reflection::GetValueFromMember(ref, wrong);
            // Without this line, a call that returned normally would let the test pass.
            ADD_FAILURE() << "expected an argument error";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Only fields or properties allowed");
        }
        EXPECT_THROW(Reflection::GetTypeFromMember(wrong), std::invalid_argument);
    }
    // A field that cannot be copied comes back as a pointer to itself, so a
    // caller can reach the very object.
    const auto* changed = Reflection::GetObjectField(ref, "_changed", kAll, false);
    Event* event = std::any_cast<Event*>(changed->GetValue(ref));
    EXPECT_EQ(event, &service.Changed());
    EXPECT_EQ(changed->Pointer<Event>(ref), &service.Changed());
    // A wrong type gives null instead of a pointer that reads the Event as an int.
    EXPECT_EQ(changed->Pointer<int>(ref), nullptr);
    EXPECT_FALSE(changed->SetValue(ref, std::any(1)));

    ASSERT_NE(ratio->GetAttribute<Tag>(), nullptr);
    EXPECT_EQ(ratio->GetAttribute<Tag>()->text, "tuning");
    // Asking for a type that was never attached gives null, even though the field has another
    // attribute.
    EXPECT_EQ(ratio->GetAttribute<int>(), nullptr);
}

} // namespace reflectiontest
