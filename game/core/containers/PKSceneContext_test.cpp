/*
 * Tests the container registry through its static interface. A table of scenarios drives the rules
 * for the latest type step by step, and single tests cover replacement, lookup through parent
 * containers, rebinding, injection and the errors for absent scopes. The fixture owns four
 * containers and unregisters them when a test ends, because the registry outlives each test and
 * would otherwise keep pointers to destroyed containers.
 */
#include "game/core/containers/PKSceneContext.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "kit/di/DiContainer.h"

namespace Game::Core::PKSceneContext_test {
namespace {

using Type = SceneContextType;

// The id tells two instances apart where a test replaces one with the other.
struct Service {
    int id = 0;
};

// The registry is process-wide: every test leaves it empty.
class PKSceneContextTest : public testing::Test {
protected:
    // The body runs before the member containers are destroyed, and also after a test that a fatal
    // assertion cut short. Removing by container rather than by type catches one registered under
    // another type, such as mission under Meta; a container without an entry is simply skipped.
    ~PKSceneContextTest() override {
        for (auto* container : {&project, &meta, &mission, &fourX}) {
            PKSceneContext::RemoveContainer(*container);
        }
    }

    // Used both to register a step's container and to find the one expected afterwards, so a
    // scenario has to name only types.
    kit::DiContainer& ContainerOf(Type type) {
        switch (type) {
        case Type::Project:
            return project;
        case Type::Meta:
            return meta;
        case Type::Mission:
            return mission;
        // Stands for FourX. Any other type would share this container, so a scenario that
        // registers a further type needs a case of its own; Loading appears only in a Remove step,
        // which does not come here.
        default:
            return fourX;
        }
    }

    kit::DiContainer project{"Project"};
    kit::DiContainer meta{"MetaScene"};
    kit::DiContainer mission{"MissionScene"};
    kit::DiContainer fourX{"FourXModeScene"};
};

TEST_F(PKSceneContextTest, AnEmptyRegistryHasNoLatestContainer) {
    EXPECT_EQ(PKSceneContext::LatestType(), Type::None);
    EXPECT_EQ(PKSceneContext::GetContainerFor(Type::Latest), nullptr);
    EXPECT_FALSE(PKSceneContext::HasContext(Type::Project));
    // A non-null start value that is never dereferenced. Starting from null, the last check would
    // pass even if the failed lookup left the pointer alone.
    Service* found = reinterpret_cast<Service*>(1);
    EXPECT_FALSE(PKSceneContext::TryResolveUsingDi<Service>(Type::Latest, found));
    EXPECT_EQ(found, nullptr);
}

// Each step changes the registry; after it, the latest type must be as given.
struct Step {
    // Only Register needs a container; Remove and Update work on the type alone, so they may name
    // types that were never registered.
    enum Op { Register, Remove, Update } op;
    Type type;
    Type latestAfter;
};

struct Scenario {
    const char* name;
    std::vector<Step> steps;
};

class LatestRules : public PKSceneContextTest, public testing::WithParamInterface<Scenario> {};

TEST_P(LatestRules, FollowRegistrationRemovalAndUpdates) {
    for (const Step& step : GetParam().steps) {
        switch (step.op) {
        case Step::Register:
            PKSceneContext::InitSceneContext(ContainerOf(step.type), step.type);
            break;
        case Step::Remove:
            PKSceneContext::RemoveSceneContext(step.type);
            break;
        case Step::Update:
            PKSceneContext::UpdateLatest(step.type);
            break;
        }
        // Fatal, because later steps build on the state this one left, and their failures would
        // only hide the first wrong step.
        ASSERT_EQ(PKSceneContext::LatestType(), step.latestAfter)
            << "after step on " << SceneContextTypeName(step.type);
        // Checks the lookup as well as the stored type: Latest has to lead to the container
        // registered for that type, or to null when the type is None.
        kit::DiContainer* latest = PKSceneContext::GetContainerFor(Type::Latest);
        if (step.latestAfter == Type::None) {
            EXPECT_EQ(latest, nullptr);
        } else {
            EXPECT_EQ(latest, &ContainerOf(step.latestAfter));
        }
    }
}

// Each scenario starts from an empty registry and becomes a test of its own, named by its first
// field, so names must be unique and made of letters and digits. In the last one, removing Project
// leaves Mission as the latest, because Mission registered last; removing Mission then falls back
// to Meta, the earliest left, then to FourX, and finally to None.
INSTANTIATE_TEST_SUITE_P(Scenarios, LatestRules,
                         testing::Values(
                             // While only the project is registered (the loader runs), it is the latest.
                             Scenario{"ProjectAlone", {{Step::Register, Type::Project, Type::Project}}},
                             Scenario{"EveryRegistrationBecomesLatest",
                                      {{Step::Register, Type::Project, Type::Project},
                                       {Step::Register, Type::Meta, Type::Meta},
                                       {Step::Register, Type::Mission, Type::Mission}}},
                             Scenario{"RemovingTheLatestFallsBackToTheProject",
                                      {{Step::Register, Type::Project, Type::Project},
                                       {Step::Register, Type::Meta, Type::Meta},
                                       {Step::Register, Type::FourX, Type::FourX},
                                       {Step::Remove, Type::FourX, Type::Project}}},
                             Scenario{"RemovingAnotherTypeKeepsTheLatest",
                                      {{Step::Register, Type::Project, Type::Project},
                                       {Step::Register, Type::Meta, Type::Meta},
                                       {Step::Register, Type::Mission, Type::Mission},
                                       {Step::Remove, Type::Meta, Type::Mission}}},
                             Scenario{"RemovingAnUnregisteredTypeChangesNothing",
                                      {{Step::Register, Type::Project, Type::Project},
                                       {Step::Register, Type::Meta, Type::Meta},
                                       {Step::Remove, Type::FourX, Type::Meta},
                                       {Step::Remove, Type::Loading, Type::Meta}}},
                             Scenario{"UpdateMovesOnlyToRegisteredTypes",
                                      {{Step::Register, Type::Project, Type::Project},
                                       {Step::Register, Type::Meta, Type::Meta},
                                       {Step::Register, Type::Mission, Type::Mission},
                                       {Step::Update, Type::Meta, Type::Meta},
                                       {Step::Update, Type::FourX, Type::Meta},
                                       {Step::Update, Type::Mission, Type::Mission}}},
                             // A project registered after the scenes (a reload) is still the fallback.
                             Scenario{"TheProjectIsTheFallbackWhereverItRegistered",
                                      {{Step::Register, Type::Meta, Type::Meta},
                                       {Step::Register, Type::Project, Type::Project},
                                       {Step::Register, Type::Mission, Type::Mission},
                                       {Step::Remove, Type::Mission, Type::Project}}},
                             // Without the project, the earliest registration left.
                             Scenario{"WithoutTheProjectTheEarliestRemainingWins",
                                      {{Step::Register, Type::Project, Type::Project},
                                       {Step::Register, Type::Meta, Type::Meta},
                                       {Step::Register, Type::FourX, Type::FourX},
                                       {Step::Register, Type::Mission, Type::Mission},
                                       {Step::Remove, Type::Project, Type::Mission},
                                       {Step::Remove, Type::Mission, Type::Meta},
                                       {Step::Remove, Type::Meta, Type::FourX},
                                       {Step::Remove, Type::FourX, Type::None}}}),
                         [](const testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

TEST_F(PKSceneContextTest, HasContextDoesNotResolveLatest) {
    PKSceneContext::InitSceneContext(project, Type::Project);
    EXPECT_TRUE(PKSceneContext::HasContext(Type::Project));
    // Project is the latest here, so GetContainerFor would find a container for Latest; HasContext
    // looks for an entry filed under Latest itself and finds none.
    EXPECT_FALSE(PKSceneContext::HasContext(Type::Latest));
    EXPECT_FALSE(PKSceneContext::HasContext(Type::Loading));
}

TEST_F(PKSceneContextTest, RegisteringATypeAgainReplacesItsContainer) {
    PKSceneContext::InitSceneContext(project, Type::Project);
    PKSceneContext::InitSceneContext(meta, Type::Meta);
    // Puts the mission container under Meta on purpose, so that the replaced entry can be told
    // from the old one by address.
    PKSceneContext::InitSceneContext(mission, Type::Meta);
    EXPECT_EQ(PKSceneContext::GetContainerFor(Type::Meta), &mission);
    // Finds the entry by its container although the type is Meta. Meta was the latest, so the
    // latest falls back to Project.
    PKSceneContext::RemoveContainer(mission);
    EXPECT_FALSE(PKSceneContext::HasContext(Type::Meta));
    EXPECT_EQ(PKSceneContext::LatestType(), Type::Project);
}

TEST_F(PKSceneContextTest, ResolvesThroughTheScopesContainerAndItsParents) {
    Service projectService{1};
    project.BindInstance(projectService);
    project.Start();
    // The sub-container binds nothing itself, so a Service resolved through it has to come from
    // the project container.
    auto scene = project.CreateSubContainer("MetaScene");
    scene->Start();
    PKSceneContext::InitSceneContext(project, Type::Project);
    PKSceneContext::InitSceneContext(*scene, Type::Meta);

    // Compares addresses, which shows that the bound instance itself comes back and not a copy.
    EXPECT_EQ(&PKSceneContext::ResolveUsingDi<Service>(Type::Meta), &projectService);
    Service* found = nullptr;
    // Latest means Meta here, the type registered last.
    EXPECT_TRUE(PKSceneContext::TryResolveUsingDi<Service>(Type::Latest, found));
    EXPECT_EQ(found, &projectService);
    // The pointer still holds the previous hit, so the null check that follows proves that a
    // failed lookup clears it.
    EXPECT_FALSE(PKSceneContext::TryResolveUsingDi<Service>(Type::Mission, found)) << "no mission container";
    EXPECT_EQ(found, nullptr);

    // Covers the other way to fail: the scope has a container, but neither it nor its parent binds
    // the type.
    struct Unbound {};
    Unbound* missing = nullptr;
    EXPECT_FALSE(PKSceneContext::TryResolveUsingDi<Unbound>(Type::Meta, missing));
    // The fixture's destructor knows only its own four containers. This one dies with the local
    // variable, so its entry has to go first.
    PKSceneContext::RemoveContainer(*scene);
}

TEST_F(PKSceneContextTest, RebindReplacesEveryBindingOfTheTypeInThatContainer) {
    Service first{1};
    Service second{2};
    meta.BindInstance(first);
    meta.Start();
    PKSceneContext::InitSceneContext(meta, Type::Meta);
    // Rebinding happens after the container has started, and the new instance has to win even
    // then.
    PKSceneContext::Rebind(second, Type::Meta);
    EXPECT_EQ(meta.Resolve<Service>().id, 2);
    // A single result shows that the first binding was replaced and not merely joined by a second
    // one.
    EXPECT_EQ(meta.ResolveAll<Service>().size(), 1u);
}

// An object the container did not build, as a pooled view would be.
struct View {
    // Called with the container when the view is injected; the view then fetches what it needs
    // from it.
    void Inject(kit::DiContainer& container) { service = &container.Resolve<Service>(); }
    Service* service = nullptr;
};

TEST_F(PKSceneContextTest, InjectFillsAnObjectFromTheScope) {
    Service service{3};
    mission.BindInstance(service);
    mission.Start();
    PKSceneContext::InitSceneContext(mission, Type::Mission);
    View view;
    // Goes through Latest, which is Mission after the registration above, so this also covers
    // injection without naming the scope.
    PKSceneContext::Inject(view, Type::Latest);
    EXPECT_EQ(view.service, &service);
}

TEST_F(PKSceneContextTest, UsingAScopeThatDoesNotExistIsAnErrorNamingIt) {
    View view;
    Service service;
    // The registry is empty in this test, so these calls fail while looking up the container,
    // before the view or the service is touched.
    EXPECT_THROW(PKSceneContext::Inject(view, Type::Mission), std::logic_error);
    EXPECT_THROW(PKSceneContext::Rebind(service, Type::Meta), std::logic_error);
    try {
        PKSceneContext::ResolveUsingDi<Service>(Type::FourX);
        // Reached only when the call above did not throw; without it, a missing error would pass
        // unnoticed.
        FAIL() << "expected an error";
    } catch (const std::logic_error& error) {
        // Checks only that the scope's name occurs in the text, so the rest of the message can be
        // reworded freely.
        EXPECT_NE(std::string(error.what()).find("FourX"), std::string::npos) << error.what();
    }
}

} // namespace
} // namespace Game::Core::PKSceneContext_test
