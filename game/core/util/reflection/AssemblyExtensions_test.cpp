#include "game/core/util/reflection/AssemblyExtensions.h"
#include "kit/json/JsonCodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/util/reflection/ReflectionUtil.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Core::ReflectionTest {

// A small hierarchy described the way the game's classes are: a base with a
// private switch, a derived class that hides a base field and overloads a
// method, an abstract subclass, and an interface.
class IArmed {
public:
    virtual ~IArmed() = default;
    static void Describe(kit::TypeBuilder<IArmed>& type) { type.Name("Game.ReflectionTest.IArmed").Interface(); }
};

class Vessel {
public:
    virtual ~Vessel() = default;
    float speed = 1.5f;
    int Hull() const { return _hull; }
    static void Describe(kit::TypeBuilder<Vessel>& type) {
        type.Name("Game.ReflectionTest.Vessel");
        type.Field("speed", &Vessel::speed);
        type.Field("_hull", &Vessel::_hull, kit::MemberAccess::Private);
        type.Property("Hull", &Vessel::Hull);
    }

private:
    int _hull = 100;
};

class Submarine : public Vessel, public IArmed {
public:
    float speed = 0.5f; // hides the vessel's
    int depth = 0;
    int Fire(int count) { return count; }
    int Fire(float power) { return static_cast<int>(power * 10.0f); }
    static void Describe(kit::TypeBuilder<Submarine>& type) {
        type.Name("Game.ReflectionTest.Submarine").Base<Vessel>().Implements<IArmed>();
        type.Field("speed", &Submarine::speed);
        type.Field("depth", &Submarine::depth);
        type.Method("Fire", static_cast<int (Submarine::*)(int)>(&Submarine::Fire));
        type.Method("Fire", static_cast<int (Submarine::*)(float)>(&Submarine::Fire));
    }
};

class Drone : public Submarine {
public:
    virtual void Launch() = 0;
    static void Describe(kit::TypeBuilder<Drone>& type) { type.Name("Game.ReflectionTest.Drone").Base<Submarine>(); }
};

namespace {

std::vector<std::string> Names(const std::vector<const kit::TypeInfo*>& types) {
    std::vector<std::string> names;
    for (const auto* type : types) {
        names.push_back(type->FullName());
    }
    return names;
}

template <class M> std::vector<std::string> MemberNames(const std::vector<const M*>& members) {
    std::vector<std::string> names;
    for (const auto* member : members) {
        names.push_back(member->DeclaringType().Name() + "." + member->Name());
    }
    return names;
}

class AssemblyExtensionsTest : public testing::Test {
protected:
    AssemblyExtensionsTest() { kit::RegisterTypes<Vessel, Submarine, Drone>(); }
    Submarine submarine;
    kit::ObjectRef ref = kit::ObjectRef::Of(&submarine);
};

TEST_F(AssemblyExtensionsTest, ANullObjectHasNoMembersAndTakesNoValues) {
    const kit::ObjectRef none;
    EXPECT_EQ(AssemblyExtensions::GetObjectField(none, "speed"), nullptr);
    EXPECT_TRUE(AssemblyExtensions::GetObjectFields(none).empty());
    EXPECT_EQ(AssemblyExtensions::GetObjectMethod(none, "Fire"), nullptr);
    EXPECT_FALSE(AssemblyExtensions::SetField(none, "speed", std::any(2.0f)));
    EXPECT_FALSE(AssemblyExtensions::SetProperty(none, "Hull", std::any(1)));
}

TEST_F(AssemblyExtensionsTest, SettersTakeOnlyTheMembersExactType) {
    struct Case {
        const char* what;
        std::any value;
        bool written;
        float after;
    };
    const std::vector<Case> cases = {
        {"a 32-bit integer for a float", std::any(2), false, 0.5f},
        {"a double for a float", std::any(2.0), false, 0.5f},
        {"a float", std::any(2.0f), true, 2.0f},
        {"null, the type's default", std::any(), true, 0.0f},
    };
    for (const Case& c : cases) {
        submarine.speed = 0.5f;
        EXPECT_EQ(AssemblyExtensions::SetField(ref, "speed", c.value), c.written) << c.what;
        EXPECT_EQ(submarine.speed, c.after) << c.what;
    }
    EXPECT_FALSE(AssemblyExtensions::SetField(ref, "noSuchField", std::any(1)));
    // A base's private field is found only with the parent classes walked.
    auto isHull = [](const kit::FieldInfo& field) { return field.Name() == "_hull"; };
    EXPECT_FALSE(AssemblyExtensions::SetField(ref, isHull, std::any(7)));
    EXPECT_TRUE(AssemblyExtensions::SetField(ref, isHull, std::any(7), AssemblyExtensions::AllMembers, true));
    EXPECT_EQ(submarine.Hull(), 7);
    EXPECT_THROW(AssemblyExtensions::SetProperty(ref, "Hull", std::any(3)), std::logic_error) << "no setter";
}

TEST_F(AssemblyExtensionsTest, WithParentClassesADerivedFieldHidesTheBaseField) {
    // The class's own list carries the inherited public field beside its own;
    // with the parents walked, a name is kept only the first time.
    EXPECT_EQ(MemberNames(AssemblyExtensions::GetObjectFields(ref)),
              (std::vector<std::string>{"Submarine.speed", "Submarine.depth", "Vessel.speed"}));
    EXPECT_EQ(MemberNames(AssemblyExtensions::GetObjectFields(ref, AssemblyExtensions::AllMembers, true)),
              (std::vector<std::string>{"Submarine.speed", "Submarine.depth", "Vessel._hull"}));
    const kit::FieldInfo* speed =
        AssemblyExtensions::GetObjectField(ref, "speed", AssemblyExtensions::AllMembers, true);
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(&speed->DeclaringType(), &kit::TypeOf<Submarine>());
}

TEST_F(AssemblyExtensionsTest, TheFirstOverloadOfAMethodNameIsTheOneFound) {
    const kit::MethodInfo* fire = AssemblyExtensions::GetObjectMethod(ref, "Fire");
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(std::any_cast<int>(fire->Invoke(ref, {std::any(3)})), 3);
    EXPECT_EQ(AssemblyExtensions::GetObjectMethods(ref, AssemblyExtensions::AllMembers, true, true).size(), 2u);
    EXPECT_EQ(AssemblyExtensions::GetObjectMethods(ref, AssemblyExtensions::AllMembers, true, false).size(), 1u);
}

TEST_F(AssemblyExtensionsTest, ChildClassesIncludeTheClassItselfAndAbstractOnes) {
    EXPECT_EQ(Names(AssemblyExtensions::FindChildClasses(kit::TypeOf<Vessel>())),
              (std::vector<std::string>{"Game.ReflectionTest.Vessel", "Game.ReflectionTest.Submarine",
                                        "Game.ReflectionTest.Drone"}));
    auto concrete = [](const kit::TypeInfo& type) { return !type.IsAbstract(); };
    EXPECT_EQ(Names(AssemblyExtensions::FindChildClasses(kit::TypeOf<IArmed>(), concrete)),
              (std::vector<std::string>{"Game.ReflectionTest.Submarine"}));
    EXPECT_EQ(Names(AssemblyExtensions::FindParentClasses(kit::TypeOf<Drone>())),
              (std::vector<std::string>{"Game.ReflectionTest.Submarine", "Game.ReflectionTest.Vessel"}));
    EXPECT_EQ(ReflectionUtil::GetTypeByFullName("Game.ReflectionTest.Drone"), &kit::TypeOf<Drone>());
    EXPECT_EQ(ReflectionUtil::GetTypeByFullName("Game.ReflectionTest.Nothing"), nullptr);
}

TEST_F(AssemblyExtensionsTest, MemberTypeAndValueAreForFieldsAndPropertiesOnly) {
    const kit::FieldInfo* depth = AssemblyExtensions::GetObjectField(ref, "depth");
    submarine.depth = 40;
    EXPECT_EQ(ReflectionUtil::GetTypeFromMember(depth), std::type_index(typeid(int)));
    EXPECT_EQ(std::any_cast<int>(ReflectionUtil::GetValueFromMember(ref, depth)), 40);
    for (const kit::MemberInfo* member :
         {static_cast<const kit::MemberInfo*>(AssemblyExtensions::GetObjectMethod(ref, "Fire")),
          static_cast<const kit::MemberInfo*>(nullptr)}) {
        try {
            ReflectionUtil::GetTypeFromMember(member);
            FAIL() << "expected an argument error";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "Only fields or properties allowed");
        }
        EXPECT_THROW(ReflectionUtil::GetValueFromMember(ref, member), std::invalid_argument);
    }
}

} // namespace
} // namespace Game::Core::ReflectionTest
