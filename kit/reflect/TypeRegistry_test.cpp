/*
 * Exercises the registry with a family of small described classes: naming, order, hierarchy
 * queries, creation, casts, generics and duplicate names. The suite set-up registers most of them
 * in a fixed order, and their bases join through the Describe functions; the expected lists depend
 * on that order. Since the registry is shared by the whole process, query results are cut down to
 * names starting with "Reg." before they are compared.
 */
#include "kit/reflect/TypeRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kit/core/Log.h"
#include "kit/reflect/Reflection.h"
#include "kit/reflect/TypeOf.h"

namespace registrytest {

// A small section hierarchy, as configuration start-up searches it: an
// interface, an abstract base, concrete sections, and one more level.
class ISection {
public:
    // Makes the hierarchy polymorphic, which ObjectRef::Of needs to find the run-time class behind
    // an ISection pointer.
    virtual ~ISection() = default;
    static void Describe(kit::TypeBuilder<ISection>& t) { t.Name("Reg.ISection").Interface(); }
};

class SectionBase : public ISection {
public:
    // Being pure, this makes DescribeInto mark the class abstract and install no factory, so
    // Describe need not say so.
    virtual int Id() const = 0;
    static void Describe(kit::TypeBuilder<SectionBase>& t) {
        // Linked as an interface and not as a base, so walks along the base chain end at
        // SectionBase.
        t.Name("Reg.Sections.SectionBase").Implements<ISection>();
    }
};

class AmmoSection : public SectionBase {
public:
    // Each concrete section returns a different number, so a test can tell which class was really
    // created.
    int Id() const override { return 1; }
    static void Describe(kit::TypeBuilder<AmmoSection>& t) { t.Name("Reg.Sections.AmmoSection").Base<SectionBase>(); }
};

class HeavyAmmoSection : public AmmoSection {
public:
    int Id() const override { return 2; }
    static void Describe(kit::TypeBuilder<HeavyAmmoSection>& t) {
        t.Name("Reg.Sections.HeavyAmmoSection").Base<AmmoSection>();
    }
};

// Declared abstract although C++ could build it.
class DraftSection : public SectionBase {
public:
    int Id() const override { return 3; }
    // DescribeInto has already installed a factory when this runs, so the declared flag alone is
    // what prevents creation.
    static void Describe(kit::TypeBuilder<DraftSection>& t) {
        t.Name("Reg.Sections.DraftSection").Base<SectionBase>().Abstract();
    }
};

// Shares no base or interface with the sections, for the cases where a cast or creation must give
// null.
class Unrelated {
public:
    static void Describe(kit::TypeBuilder<Unrelated>& t) { t.Name("Reg.Unrelated"); }
};

// Generic shapes: Box<T> is an instance of "Reg.Box`1"; IntBox derives from one.
template <class T>
class Box {
public:
    virtual ~Box() = default;
    T value{};
    static void Describe(kit::TypeBuilder<Box>& t) {
        // The argument is part of the name, so each instance gets its own: Box<int> becomes
        // "Reg.Box`1[int]".
        t.Name("Reg.Box`1[" + kit::TypeRegistry::CppTypeName(typeid(T)) + "]").template Generic<T>("Reg.Box`1");
    }
};

class IntBox : public Box<int> {
public:
    // Not generic itself; the generic queries have to reach Box<int> through the base.
    static void Describe(kit::TypeBuilder<IntBox>& t) { t.Name("Reg.IntBox").Base<Box<int>>(); }
};

// Has no Describe, to show what an undescribed class gets by default.
class Plain {};

struct NoDefault {
    explicit NoDefault(int v) : value(v) {}
    int value;
    static void Describe(kit::TypeBuilder<NoDefault>& t) {
        // Without a default constructor DescribeInto installs no factory, so this one is the only
        // way to create the class by description.
        t.Name("Reg.NoDefault").Factory([] { return new NoDefault(42); });
    }
};

std::vector<std::string> Names(const std::vector<const kit::TypeInfo*>& types) {
    std::vector<std::string> names;
    for (const auto* type : types) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The order of the input is kept.
        if (type->FullName().rfind("Reg.", 0) == 0) {
            names.push_back(type->FullName());
        }
    }
    return names;
}

class TypeRegistryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // SectionBase and ISection are left out on purpose: they join when AmmoSection's Describe
        // leads to them. The resulting order is ISection, SectionBase, AmmoSection,
        // HeavyAmmoSection, DraftSection.
        kit::RegisterTypes<AmmoSection, HeavyAmmoSection, DraftSection, Unrelated, IntBox, NoDefault>();
    }
};

TEST_F(TypeRegistryTest, NamesSplitIntoNamespaceAndClass) {
    const auto& info = kit::TypeOf<HeavyAmmoSection>();
    EXPECT_EQ(info.FullName(), "Reg.Sections.HeavyAmmoSection");
    EXPECT_EQ(info.Namespace(), "Reg.Sections");
    EXPECT_EQ(info.Name(), "HeavyAmmoSection");
    EXPECT_EQ(kit::TypeOf<Box<int>>().Name(), "Box`1[int]");
    // Without a Name call, the C++ name stands in, with dots.
    EXPECT_EQ(kit::TypeOf<Plain>().FullName(), "registrytest.Plain");
    // An entry exists all the same: only a class with a Describe function is marked as described.
    EXPECT_FALSE(kit::TypeOf<Plain>().IsDescribed());
}

TEST_F(TypeRegistryTest, BasesAreListedBeforeTheClassesThatNameThem) {
    // AmmoSection is begun first, but SectionBase is completed while AmmoSection is still being
    // described, so it gets the lower index.
    EXPECT_LT(kit::TypeOf<SectionBase>().RegistrationIndex(), kit::TypeOf<AmmoSection>().RegistrationIndex());
    EXPECT_LT(kit::TypeOf<AmmoSection>().RegistrationIndex(), kit::TypeOf<HeavyAmmoSection>().RegistrationIndex());
    // These two are not related as base and derived; their order comes from the RegisterTypes
    // list.
    EXPECT_LT(kit::TypeOf<HeavyAmmoSection>().RegistrationIndex(), kit::TypeOf<DraftSection>().RegistrationIndex());
}

TEST_F(TypeRegistryTest, ChildClassesIncludeTheClassItselfAndAbstractOnes) {
    using kit::Reflection;
    EXPECT_EQ(Names(Reflection::FindChildClasses(kit::TypeOf<SectionBase>())),
              (std::vector<std::string>{"Reg.Sections.SectionBase", "Reg.Sections.AmmoSection",
                                        "Reg.Sections.HeavyAmmoSection", "Reg.Sections.DraftSection"}));
    // Interfaces list their implementers, through bases too.
    EXPECT_EQ(Names(Reflection::GetAllTypesAssignableFrom(kit::TypeOf<ISection>())),
              (std::vector<std::string>{"Reg.ISection", "Reg.Sections.SectionBase", "Reg.Sections.AmmoSection",
                                        "Reg.Sections.HeavyAmmoSection", "Reg.Sections.DraftSection"}));
    // Callers that want concrete classes filter.
    auto concrete = Reflection::FindChildClasses(kit::TypeOf<SectionBase>(),
                                                 [](const kit::TypeInfo& t) { return !t.IsAbstract(); });
    // SectionBase drops out for its pure virtual function, DraftSection for its declared flag.
    EXPECT_EQ(Names(concrete),
              (std::vector<std::string>{"Reg.Sections.AmmoSection", "Reg.Sections.HeavyAmmoSection"}));
}

TEST_F(TypeRegistryTest, ParentClassesRunUpwardAndStopAtTheFirstRefusal) {
    using kit::Reflection;
    const auto& heavy = kit::TypeOf<HeavyAmmoSection>();
    // The nearest base comes first. ISection is missing because it hangs on an interface link.
    EXPECT_EQ(Names(Reflection::FindParentClasses(heavy)),
              (std::vector<std::string>{"Reg.Sections.AmmoSection", "Reg.Sections.SectionBase"}));
    auto untilAbstract =
        Reflection::FindParentClasses(heavy, [](const kit::TypeInfo& t) { return !t.IsAbstract(); });
    // SectionBase is refused, which ends the walk.
    EXPECT_EQ(Names(untilAbstract), (std::vector<std::string>{"Reg.Sections.AmmoSection"}));
    EXPECT_TRUE(Reflection::FindParentClasses(kit::TypeOf<Unrelated>()).empty());
}

TEST_F(TypeRegistryTest, LookupAndCreationByName) {
    using kit::Reflection;
    const kit::TypeInfo* heavy = Reflection::GetTypeByFullName("Reg.Sections.HeavyAmmoSection");
    ASSERT_NE(heavy, nullptr);
    // Equal addresses show that lookup by name and by type lead to one and the same description.
    EXPECT_EQ(heavy, &kit::TypeOf<HeavyAmmoSection>());
    EXPECT_EQ(Reflection::GetTypeByFullName("reg.sections.heavyammosection"), nullptr);

    auto byName = kit::CreateByName<ISection>("Reg.Sections.AmmoSection");
    ASSERT_NE(byName, nullptr);
    // The pointer is typed as the interface, so the cast back proves that the object behind it is
    // an AmmoSection.
    EXPECT_EQ(dynamic_cast<AmmoSection*>(byName.get())->Id(), 1);
    // The object is created but cannot be seen as an ISection, so Create returns null and the
    // shared owner deletes it.
    EXPECT_EQ(kit::CreateByName<ISection>("Reg.Unrelated"), nullptr);
    EXPECT_EQ(kit::CreateByName<ISection>("Reg.Nothing"), nullptr);

    std::shared_ptr<SectionBase> section = heavy->Create<SectionBase>();
    ASSERT_NE(section, nullptr);
    // The answer 2 comes from HeavyAmmoSection's override, although the pointer is typed as
    // SectionBase.
    EXPECT_EQ(section->Id(), 2);
    // Not a base of the created class: nothing.
    EXPECT_EQ(heavy->Create<Unrelated>(), nullptr);
    // Abstract, by C++ or by declaration: nothing.
    EXPECT_EQ(kit::TypeOf<SectionBase>().CreateInstance(), nullptr);
    EXPECT_EQ(kit::TypeOf<DraftSection>().CreateInstance(), nullptr);
    EXPECT_TRUE(kit::TypeOf<DraftSection>().IsAbstract());
    // A factory stands in for a missing default constructor.
    auto made = kit::TypeOf<NoDefault>().Create<NoDefault>();
    ASSERT_NE(made, nullptr);
    // The number is the one the factory passes to the constructor.
    EXPECT_EQ(made->value, 42);
}

TEST_F(TypeRegistryTest, AssignabilityAndCasts) {
    const auto& heavy = kit::TypeOf<HeavyAmmoSection>();
    // Takes two base steps, to AmmoSection and SectionBase, and then the interface link.
    EXPECT_TRUE(heavy.IsAssignableTo(kit::TypeOf<ISection>()));
    EXPECT_TRUE(heavy.IsSubclassOf(kit::TypeOf<SectionBase>()));
    // The walk starts at the base, so a class is not its own subclass, although it is assignable
    // to itself.
    EXPECT_FALSE(heavy.IsSubclassOf(heavy));
    EXPECT_FALSE(kit::TypeOf<AmmoSection>().IsAssignableTo(heavy));

    HeavyAmmoSection object;
    // The static type is ISection, but Of looks up the run-time class and takes the address of the
    // complete object, so pointer and description agree.
    kit::ObjectRef ref = kit::ObjectRef::Of(static_cast<ISection*>(&object));
    EXPECT_EQ(ref.Type(), &heavy);
    // The expected addresses come from C++ casts, which checks the stored upcasts against the
    // language's own conversions.
    EXPECT_EQ(ref.As<ISection>(), static_cast<ISection*>(&object));
    EXPECT_EQ(ref.As<SectionBase>(), static_cast<SectionBase*>(&object));
    EXPECT_EQ(ref.As<Unrelated>(), nullptr);
    // A const base reference works too, and the name is that of the run-time class.
    EXPECT_EQ(kit::FullNameOf(static_cast<const SectionBase&>(object)), "Reg.Sections.HeavyAmmoSection");
}

TEST_F(TypeRegistryTest, GenericDefinitionAndArguments) {
    using kit::Reflection;
    const auto& definition = kit::TypeRegistry::GenericDefinition("Reg.Box`1");
    EXPECT_TRUE(definition.IsGenericDefinition());
    // The second request has to return the stored definition, since generic classes are matched to
    // it by address.
    EXPECT_EQ(&definition, &kit::TypeRegistry::GenericDefinition("Reg.Box`1"));

    EXPECT_TRUE(Reflection::IsSubclassOfRawGeneric(definition, kit::TypeOf<IntBox>()));
    // Box<float> is not in the suite set-up; asking for it here registers it.
    EXPECT_TRUE(Reflection::IsSubclassOfRawGeneric(definition, kit::TypeOf<Box<float>>()));
    EXPECT_FALSE(Reflection::IsSubclassOfRawGeneric(definition, kit::TypeOf<AmmoSection>()));
    // A plain class as the "definition" matches itself and its subclasses.
    EXPECT_TRUE(Reflection::IsSubclassOfRawGeneric(kit::TypeOf<AmmoSection>(), kit::TypeOf<HeavyAmmoSection>()));

    // IntBox has no arguments of its own, so int is taken from its base Box<int>.
    EXPECT_EQ(Reflection::GetGenericType(kit::TypeOf<IntBox>()), std::type_index(typeid(int)));
    EXPECT_EQ(Reflection::GetGenericType(kit::TypeOf<Box<float>>()), std::type_index(typeid(float)));
    EXPECT_EQ(Reflection::GetGenericType(kit::TypeOf<Unrelated>()), std::nullopt);
}

// The twins stay out of the suite set-up, because the duplicate would then be logged before the
// capture in their test begins.
struct FirstTwin {
    static void Describe(kit::TypeBuilder<FirstTwin>& t) { t.Name("Reg.Twin"); }
};
struct SecondTwin {
    static void Describe(kit::TypeBuilder<SecondTwin>& t) { t.Name("Reg.Twin"); }
};

TEST_F(TypeRegistryTest, ADuplicateFullNameIsLoggedAndTheFirstWins) {
    kit::LogCapture log;
    kit::RegisterTypes<FirstTwin, SecondTwin>();
    // FirstTwin is completed first and takes the name. SecondTwin keeps its own description,
    // reachable through TypeOf.
    EXPECT_EQ(kit::TypeRegistry::FindByFullName("Reg.Twin"), &kit::TypeOf<FirstTwin>());
    EXPECT_EQ(log.CountContaining("\"Reg.Twin\" is registered twice"), 1u);
}

} // namespace registrytest
