/*
 * Exercises the dependency-injection container end to end: bind, start, resolve, then compare
 * object identity, journal lines, log entries or error text. Probe services write their
 * construction, start-up, disposal and deletion to one shared journal, which the fixture empties
 * before a test begins. Tests about tear-down put the container in an inner block, so its
 * destructor has already written its lines when the journal is compared. Objects lent to a
 * container are mostly locals declared ahead of it, and child containers are declared after their
 * parent, so that scope exit destroys them in the order the container requires.
 */
#include "kit/di/DiContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kit/core/Log.h"
#include "kit/di/IHierarchySource.h"

namespace kit::DiContainer_test {
namespace {

// Every probe writes what happens to it here, so a test can compare the whole
// sequence of constructions, injections, start-up and tear-down calls.
std::vector<std::string>& Journal() {
    // Built on first use and kept for the whole process, so lines from one test would leak into
    // the next unless SetUp clears them.
    static std::vector<std::string> journal;
    return journal;
}

// A service that records its life and resolves its dependencies in Inject.
template <class Self, class... Deps>
struct Probe : IInitializable, IDisposable {
    // Self is still incomplete when Probe<Self> is named as its base. Reading Self::kName works
    // because member bodies are instantiated later, once Self is complete.
    Probe() { Journal().push_back("new " + std::string(Self::kName)); }
    // The Self part is already destroyed here, but kName is a static constant and can still be
    // read.
    ~Probe() override { Journal().push_back("delete " + std::string(Self::kName)); }
    // Writes no journal line of its own. Its moment shows through the dependencies it builds: "new
    // B" right after "new D" means that D was being injected.
    void Inject(DiContainer& container) {
        // Stays null on an object that was never injected, which is how a test tells a
        // factory-made probe from one the container built. The fold below then resolves Deps from
        // left to right, and does nothing when the pack is empty.
        injectedBy = &container;
        (deps.push_back(&container.Resolve<Deps>()), ...);
    }
    void Initialize() override { Journal().push_back("init " + std::string(Self::kName)); }
    void Dispose() override { Journal().push_back("dispose " + std::string(Self::kName)); }

    DiContainer* injectedBy = nullptr;
    // Untyped because one pack may mix unrelated classes.
    std::vector<void*> deps;
};

struct A : Probe<A> {
    static constexpr const char* kName = "A";
};
struct B : Probe<B> {
    static constexpr const char* kName = "B";
};
struct C : Probe<C> {
    static constexpr const char* kName = "C";
};
// Resolving D pulls in B, which lets the order tests separate creation order from binding order.
struct D : Probe<D, B> {
    static constexpr const char* kName = "D";
};
struct E : Probe<E> {
    static constexpr const char* kName = "E";
};

class DiContainerTest : public ::testing::Test {
protected:
    // The journal outlives the fixture object, so it has to be emptied by hand; the log capture is
    // a member and is new for every test.
    void SetUp() override { Journal().clear(); }
    LogCapture log;
};

// --- binding forms ---------------------------------------------------------

struct IReader {
    virtual ~IReader() = default;
    virtual int Read() const = 0;
};
struct IWriter {
    virtual ~IWriter() = default;
    virtual void Write(int value) = 0;
};
// Two polymorphic bases: the second sits at an offset, so a wrong cast shows.
struct Store : IReader, IWriter {
    int Read() const override { return value; }
    void Write(int v) override { value = v; }
    int value = 0;
};

// Writes 7 through one interface and reads it back through the other. Two separate stores would
// give 0, the initial value.
TEST_F(DiContainerTest, InterfacesAndSelfShareOneInstance) {
    DiContainer container;
    container.BindInterfacesAndSelfTo<Store, IReader, IWriter>().AsSingle();
    container.Start();

    container.Resolve<IWriter>().Write(7);
    EXPECT_EQ(container.Resolve<IReader>().Read(), 7);
    // The IWriter part does not start where the Store starts, so dynamic_cast is needed to get
    // back to the whole object before comparing addresses.
    EXPECT_EQ(&container.Resolve<Store>(), dynamic_cast<Store*>(&container.Resolve<IWriter>()));
    EXPECT_EQ(&container.Resolve<Store>(), dynamic_cast<Store*>(&container.Resolve<IReader>()));
}

TEST_F(DiContainerTest, EachSourceDeliversWhatItSays) {
    // Both stores are declared before the container and so outlive it; the container only borrows
    // them.
    Store given;
    auto borrowed = std::make_unique<Store>();
    DiContainer container;
    container.Bind<IReader>().To<Store>().AsSingle();
    container.Bind<IWriter>().FromInstance(given);
    // This factory returns a plain pointer, so the store still belongs to the local unique_ptr.
    // The next one returns a unique_ptr and thereby hands its object over.
    container.Bind<Store>().FromMethod([&borrowed] { return borrowed.get(); });
    container.Bind<A>().FromMethod([](DiContainer&) { return std::make_unique<A>(); });
    container.Start();

    EXPECT_NE(dynamic_cast<Store*>(&container.Resolve<IReader>()), nullptr);
    EXPECT_EQ(&container.Resolve<IWriter>(), &given);
    EXPECT_EQ(&container.Resolve<Store>(), borrowed.get());
    // Built by a factory: owned by the container, but not injected by it.
    A& a = container.Resolve<A>();
    EXPECT_EQ(a.injectedBy, nullptr);
    // The line names no scope, yet a second Resolve returns the same object: the factory's result
    // is kept rather than made anew.
    EXPECT_EQ(&container.Resolve<A>(), &a);
}

// Three lines give two stores. The AsSingle lines share one because their concrete type is the
// same, while the AsCached line keeps one of its own.
TEST_F(DiContainerTest, AsSingleSharesAcrossLinesAndAsCachedDoesNot) {
    DiContainer container;
    container.Bind<IReader>().To<Store>().AsSingle();
    container.Bind<IWriter>().To<Store>().AsSingle();
    container.Bind<Store>().AsCached();
    container.Start();

    // IReader and IWriter pointers have unrelated types, so both are cast to Store before they are
    // compared.
    auto* viaReader = dynamic_cast<Store*>(&container.Resolve<IReader>());
    auto* viaWriter = dynamic_cast<Store*>(&container.Resolve<IWriter>());
    EXPECT_EQ(viaReader, viaWriter);
    EXPECT_NE(&container.Resolve<Store>(), viaReader);
}

struct DataStore {
    void Inject(DiContainer& container) { project = &container.Resolve<A>(); }
    A* project = nullptr;
};
struct DataService {
    void Inject(DiContainer& container) { store = &container.Resolve<DataStore>(); }
    DataStore* store = nullptr;
};
// Runs against the private sub-container. It must bind DataService itself, since that is the type
// the outer line asks the sub-container for.
class DataInstaller : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.Bind<DataStore>().AsSingle();
        container.Bind<DataService>().AsSingle();
    }
};

// Follows one chain across two containers: DataService finds DataStore inside the sub-container,
// and DataStore finds A by going up to the parent.
TEST_F(DiContainerTest, SubContainerKeepsItsHelpersPrivateAndSeesTheParent) {
    DiContainer container;
    container.Bind<A>().AsSingle();
    container.Bind<DataService>().FromSubContainerResolve().ByInstaller<DataInstaller>().AsSingle().NonLazy();
    container.Start();

    DataService& service = container.Resolve<DataService>();
    // An ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(service.store, nullptr);
    EXPECT_EQ(service.store->project, &container.Resolve<A>());
    // Lookups go up through parents and never down, so the helper bound by the installer stays
    // invisible here.
    EXPECT_FALSE(container.HasBinding<DataStore>());
}

struct Component : IHierarchyObject {};
struct Bootstrap : Component {
    int id = 0;
};
class FakeScene : public IHierarchySource {
public:
    void VisitComponents(const std::function<bool(IHierarchyObject&)>& visit) override {
        for (auto* component : components) {
            // A visitor that returns true ends the walk, so components after the first match are
            // not offered.
            if (visit(*component)) {
                return;
            }
        }
    }
    // Borrowed pointers; the vector's order is the visiting order.
    std::vector<Component*> components;
};

// The scene lists a plain component, then ids 1 and 2. The first is skipped for its class, the
// second matches, and the result is id 1.
TEST_F(DiContainerTest, ComponentInHierarchyFindsTheFirstOfItsClass) {
    Component other;
    Bootstrap first;
    Bootstrap second;
    first.id = 1;
    second.id = 2;
    FakeScene scene;
    scene.components = {&other, &first, &second};

    DiContainer project;
    project.Start();
    auto mission = project.CreateSubContainer("Mission");
    // Must be set before Start(), because the NonLazy line below searches the scene during that
    // call.
    mission->SetHierarchySource(&scene);
    mission->Bind<Bootstrap>().FromComponentInHierarchy().AsSingle().NonLazy();
    mission->Start();
    EXPECT_EQ(mission->Resolve<Bootstrap>().id, 1);

    auto empty = project.CreateSubContainer("Empty");
    empty->Bind<Bootstrap>().FromComponentInHierarchy();
    // Neither this container nor its parent has a scene. The one given to "Mission" belongs to a
    // sibling, which the search for a source does not reach.
    EXPECT_THROW(empty->Resolve<Bootstrap>(), DiError);
}

struct IRequester {
    virtual ~IRequester() = default;
    virtual std::string Kind() const = 0;
};
struct LevelRequester : IRequester {
    std::string Kind() const override { return "level"; }
};
struct PlainRequester : IRequester {
    std::string Kind() const override { return "plain"; }
};
struct Boosters {
    void Inject(DiContainer& container) { requester = &container.Resolve<IRequester>(); }
    IRequester* requester = nullptr;
};
struct Shop {
    // TryResolve leaves null where Resolve would throw, so the row without a plain binding can
    // still build a Shop.
    void Inject(DiContainer& container) { requester = container.TryResolve<IRequester>(); }
    IRequester* requester = nullptr;
};

// In the second row Boosters has two candidates, and the conditional one wins instead of the pair
// being ambiguous. Shop sees just the plain one, as the condition does not hold for it.
TEST_F(DiContainerTest, WhenInjectedIntoReachesOnlyItsTarget) {
    struct Case {
        const char* name;
        bool withPlainBinding;
        const char* boostersGet;
        const char* shopGets; // "" when nothing
    };
    const Case cases[] = {
        {"conditional only", false, "level", ""},
        {"conditional beside a plain one", true, "level", "plain"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DiContainer container;
        if (c.withPlainBinding) {
            container.Bind<IRequester>().To<PlainRequester>().AsSingle();
        }
        container.Bind<IRequester>().To<LevelRequester>().AsSingle().WhenInjectedInto<Boosters>();
        container.Bind<Boosters>().AsSingle();
        container.Bind<Shop>().AsSingle();
        container.Start();
        EXPECT_EQ(container.Resolve<Boosters>().requester->Kind(), c.boostersGet);
        IRequester* shops = container.Resolve<Shop>().requester;
        // Null is turned into text first, so one comparison covers both rows without calling
        // Kind() through a null pointer.
        EXPECT_EQ(shops ? shops->Kind() : std::string(), c.shopGets);
        // Asked directly, nobody is being injected.
        EXPECT_EQ(container.TryResolve<IRequester>() != nullptr, c.withPlainBinding);
    }
}

TEST_F(DiContainerTest, CopiedBindingGivesEveryDescendantItsOwnInstance) {
    DiContainer project;
    // Has to be bound before the sub-containers are created, since copying happens at creation.
    // The copy in "Scene" is itself copied on into "Nested".
    project.BindInterfacesAndSelfTo<A>().AsSingle().CopyIntoAllSubContainers();
    project.Start();
    auto scene = project.CreateSubContainer("Scene");
    scene->Start();
    auto nested = scene->CreateSubContainer("Nested");
    nested->Start();

    A& inProject = project.Resolve<A>();
    A& inScene = scene->Resolve<A>();
    A& inNested = nested->Resolve<A>();
    EXPECT_NE(&inProject, &inScene);
    EXPECT_NE(&inScene, &inNested);
    // Each copy is injected by, and starts with, its own container.
    EXPECT_EQ(inScene.injectedBy, scene.get());
    EXPECT_EQ(inNested.injectedBy, nested.get());
    // Binding the interfaces adds IInitializable, so each Start() builds and initializes its own A
    // without NonLazy. The later resolves add no lines, and no tear-down shows because the
    // containers are still alive.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"new A", "init A", "new A", "init A", "new A", "init A"}));
}

// --- parents, order, lifecycle ---------------------------------------------

TEST_F(DiContainerTest, ChildrenSeeParentsButNotTheOtherWay) {
    DiContainer project;
    project.Bind<A>().AsSingle();
    project.Bind<IReader>().To<Store>().AsSingle();
    project.Start();
    auto scene = project.CreateSubContainer("Scene");
    scene->Bind<B>().AsSingle();
    scene->Bind<IReader>().To<Store>().AsSingle();
    scene->Start();

    // Without a binding of its own, the child hands out the parent's instance rather than building
    // a second one.
    EXPECT_EQ(&scene->Resolve<A>(), &project.Resolve<A>());
    EXPECT_FALSE(project.HasBinding<B>());
    EXPECT_EQ(project.TryResolve<B>(), nullptr);
    EXPECT_NE(&scene->Resolve<IReader>(), &project.Resolve<IReader>()); // the nearer binding wins
    EXPECT_TRUE(scene->HasBinding<A>());
    EXPECT_FALSE(scene->HasBinding<A>(Lookup::Local));
    EXPECT_EQ(scene->TryResolve<A>(Lookup::Local), nullptr);
}

// A, C and D are built in binding order, and B appears inside D's injection. B, D and E are bound
// to themselves alone, so they get no init or dispose lines although their class implements both
// interfaces.
TEST_F(DiContainerTest, StartBuildsAtOnceAndStartUpBindingsInBindingOrder) {
    {
        DiContainer container;
        container.BindInterfacesAndSelfTo<A>().AsSingle().NonLazy(); // at once, start-up call
        container.Bind<B>().AsSingle();                              // on use; self only: no calls
        container.BindInterfacesAndSelfTo<C>().AsSingle();           // on use, but a start-up binding
        container.Bind<D>().AsSingle().NonLazy();                    // at once; resolves B in Inject
        container.Bind<E>().AsSingle();                              // on use
        Journal().push_back("-- start");
        container.Start();
        Journal().push_back("-- started");
        container.Resolve<E>();
        Journal().push_back("-- destroy");
    }
    // All dispose calls come before the first deletion. Both run in reverse order of completion,
    // hence C before A in the dispose lines.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"-- start", "new A", "new C", "new D", "new B", "init A", "init C",
                                                   "-- started", "new E", "-- destroy", "dispose C", "dispose A",
                                                   // newest first; D finished after B, which it resolved
                                                   "delete E", "delete D", "delete B", "delete C", "delete A"}));
}

TEST_F(DiContainerTest, StartUpCallsFollowBindingOrderNotCreationOrder) {
    {
        DiContainer container;
        container.BindInterfacesAndSelfTo<C>().AsSingle();
        container.BindInterfacesAndSelfTo<D>().AsSingle().NonLazy();
        // Bound last but built while D is injected. When start-up reaches this line the instance
        // already exists, so "new B" appears once.
        container.BindInterfacesAndSelfTo<B>().AsSingle();
        container.Start();
    }
    // Completion order is C, B, D, because D counts as finished only after B is ready. Init
    // follows binding order C, D, B, while dispose reverses completion and gives D, B, C.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"new C", "new D", "new B", "init C", "init D", "init B",
                                                   "dispose D", "dispose B", "dispose C", "delete D", "delete B",
                                                   "delete C"}));
}

struct Left;
struct Right;
struct Left {
    void Inject(DiContainer& container) { right = &container.Resolve<Right>(); }
    Right* right = nullptr;
};
struct Right {
    void Inject(DiContainer& container) { left = &container.Resolve<Left>(); }
    Left* left = nullptr;
};
struct CtorLeft;
struct CtorRight {
    // Only declared here; the body follows once CtorLeft is a complete type.
    explicit CtorRight(DiContainer& container);
};
struct CtorLeft {
    explicit CtorLeft(DiContainer& container) { container.Resolve<CtorRight>(); }
};
CtorRight::CtorRight(DiContainer& container) { container.Resolve<CtorLeft>(); }

// Left is constructed before its Inject asks for Right, so when Right asks for Left in turn, it
// receives the existing object. In the constructor pair neither object exists yet when the other
// asks for it.
TEST_F(DiContainerTest, CyclesThroughInjectWorkAndConstructorCyclesAreNamed) {
    DiContainer container;
    container.Bind<Left>().AsSingle();
    container.Bind<Right>().AsSingle();
    container.Bind<CtorLeft>().AsSingle();
    container.Bind<CtorRight>().AsSingle();
    // None of the four bindings is built at start, so the constructor cycle surfaces at the
    // Resolve below and not here.
    container.Start();

    Left& left = container.Resolve<Left>();
    ASSERT_NE(left.right, nullptr);
    EXPECT_EQ(left.right->left, &left);

    try {
        container.Resolve<CtorLeft>();
        FAIL() << "a constructor cycle must throw";
    } catch (const DiError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("Circular dependency"), std::string::npos) << message;
        // The chain is spelled in asking order, starting from the type that was resolved first.
        EXPECT_NE(message.find("kit::DiContainer_test::(anonymous namespace)::CtorLeft -> kit::DiContainer_test::(anonymous namespace)::CtorRight"),
                  std::string::npos)
            << message;
    }
}

struct Needy {
    void Inject(DiContainer& container) { container.Resolve<IWriter>(); }
};

// The text names the container that was asked, 'Scene', even though the search also covered its
// parent.
TEST_F(DiContainerTest, MissingBindingNamesTheMissingTypeAndWhoAsked) {
    struct Case {
        const char* name;
        std::function<void(DiContainer&)> act;
        const char* expected;
    };
    const Case cases[] = {
        {"asked directly", [](DiContainer& c) { c.Resolve<IWriter>(); },
         "No binding for 'kit::DiContainer_test::(anonymous namespace)::IWriter' in container 'Scene' or its parents (asked "
         "directly)"},
        {"asked by a service", [](DiContainer& c) { c.Resolve<Needy>(); },
         "No binding for 'kit::DiContainer_test::(anonymous namespace)::IWriter' in container 'Scene' or its parents (asked by "
         "'kit::DiContainer_test::(anonymous namespace)::Needy')"},
        {"asked by an injected object", [](DiContainer& c) {
             // Built by the caller, yet still reported as the asker: Inject(object) records the
             // type just as a resolve does.
             Needy needy;
             c.Inject(needy);
         },
         "(asked by 'kit::DiContainer_test::(anonymous namespace)::Needy')"},
    };
    DiContainer project;
    project.Start();
    auto scene = project.CreateSubContainer("Scene");
    scene->Bind<Needy>().AsSingle();
    scene->Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.act(*scene);
            // Unlike FAIL, this does not leave the function, so the remaining rows still run.
            ADD_FAILURE() << "expected a DiError";
        } catch (const DiError& error) {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
        }
    }
}

// Binding twice and starting are both accepted; the ambiguity matters only when a single answer is
// wanted. ResolveAll returns both.
TEST_F(DiContainerTest, TwoPlainBindingsForOneResolveAreAnError) {
    DiContainer container;
    container.Bind<IReader>().To<Store>().AsCached();
    container.Bind<IReader>().To<Store>().AsCached();
    container.Start();
    EXPECT_THROW(container.Resolve<IReader>(), DiError);
    EXPECT_EQ(container.ResolveAll<IReader>().size(), 2u);
}

struct ISource {
    virtual ~ISource() = default;
    virtual std::string Name() const = 0;
};
// Each N is a class of its own. AsSingle shares by concrete type, so one class bound several times
// would yield the same object repeatedly.
template <int N>
struct Source : ISource {
    std::string Name() const override { return "source " + std::to_string(N); }
};

// The scene's 3 and 4 come first although the project bound 1 and 2 earlier: nearness decides
// before binding order does.
TEST_F(DiContainerTest, ResolveAllListsLocalFirstThenParentsInBindingOrder) {
    DiContainer project;
    project.Bind<ISource>().To<Source<1>>().AsSingle();
    project.Bind<ISource>().To<Source<2>>().AsSingle();
    project.Start();
    auto scene = project.CreateSubContainer("Scene");
    scene->Bind<ISource>().To<Source<3>>().AsSingle();
    scene->Bind<ISource>().To<Source<4>>().AsSingle();
    scene->Start();

    auto names = [](const std::vector<ISource*>& sources) {
        std::vector<std::string> result;
        for (auto* source : sources) {
            result.push_back(source->Name());
        }
        return result;
    };
    EXPECT_EQ(names(scene->ResolveAll<ISource>()),
              (std::vector<std::string>{"source 3", "source 4", "source 1", "source 2"}));
    EXPECT_EQ(names(scene->ResolveAll<ISource>(Lookup::Local)), (std::vector<std::string>{"source 3", "source 4"}));
    EXPECT_TRUE(scene->ResolveAll<IWriter>().empty());
}

// Both old lines have to go, since one left behind would make the Resolve ambiguous. It also shows
// that bindings can be replaced after Start().
TEST_F(DiContainerTest, RebindReplacesEveryBindingOfTheType) {
    Store replacement;
    DiContainer container;
    container.Bind<IReader>().To<Store>().AsCached();
    container.Bind<IReader>().To<Store>().AsCached();
    container.Start();
    container.Rebind<IReader>().FromInstance(replacement);
    EXPECT_EQ(&container.Resolve<IReader>(), &replacement);

    EXPECT_TRUE(container.Unbind<IReader>());
    // Nothing is left to remove, and the result reports that instead of throwing.
    EXPECT_FALSE(container.Unbind<IReader>());
    EXPECT_FALSE(container.HasBinding<IReader>());
}

struct Counted {
    Counted() { ++alive; }
    virtual ~Counted() { --alive; }
    // One counter for Counted and Gauge alike, so the numbers below cover objects of both classes.
    static inline int alive = 0;
};
struct Gauge : Counted {};

// Count by step: 1 for the given gauge, 2 once Start() builds Counted, 3 with the instantiated
// object. Leaving the block destroys the last two and returns to 1, so the given gauge was not
// deleted.
TEST_F(DiContainerTest, OwnsWhatItBuildsAndNothingItWasGiven) {
    Gauge given;
    ASSERT_EQ(Counted::alive, 1);
    {
        DiContainer container;
        container.Bind<Counted>().AsSingle().NonLazy();
        container.Bind<Gauge>().AsSingle().NonLazy();
        container.Rebind<Gauge>().FromInstance(given); // the unbound line is not built
        container.Start();
        EXPECT_EQ(Counted::alive, 2);
        EXPECT_EQ(&container.Resolve<Gauge>(), &given);
        auto made = container.Instantiate<Counted>(); // the caller's
        EXPECT_EQ(Counted::alive, 3);
    }
    EXPECT_EQ(Counted::alive, 1);
}

// Inject is virtual here, unlike in the other services, so it can be reached through an
// IInjectable reference.
struct Pooled : IInjectable {
    void Inject(DiContainer& container) override { store = &container.Resolve<Store>(); }
    Store* store = nullptr;
};
struct WithArgs {
    explicit WithArgs(int v) : value(v) {}
    void Inject(DiContainer& container) { store = &container.Resolve<Store>(); }
    int value;
    Store* store = nullptr;
};

TEST_F(DiContainerTest, InjectsObjectsItDidNotBuild) {
    DiContainer container;
    container.Bind<Store>().AsSingle();
    Pooled queued;
    container.QueueForInject(queued);
    EXPECT_EQ(queued.store, nullptr);
    container.Start();
    EXPECT_EQ(queued.store, &container.Resolve<Store>());

    Pooled view;
    // The template sees IInjectable as the type, and virtual dispatch then leads to
    // Pooled::Inject.
    IInjectable& asBase = view; // the scene layer only knows the base
    container.Inject(asBase);
    EXPECT_EQ(view.store, &container.Resolve<Store>());

    // The 5 goes to the constructor and injection follows, so value is already set when Inject
    // runs.
    auto made = container.Instantiate<WithArgs>(5);
    EXPECT_EQ(made->value, 5);
    EXPECT_EQ(made->store, &container.Resolve<Store>());
}

class LeafInstaller : public Installer {
public:
    void InstallBindings(DiContainer& container) override { container.Bind<B>().AsSingle(); }
};
class RootInstaller : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.Bind<A>().AsSingle();
        // The nested installer runs on the spot, which places B between A and C in the binding
        // order checked below.
        container.Install<LeafInstaller>();
        container.Bind<C>().AsSingle();
        // Capturing by reference is sound because the handler runs inside the container's own
        // Start().
        container.OnPostInstall([&container] {
            Journal().push_back("post-install, started: " + std::to_string(container.IsStarted()));
        });
    }
};

TEST_F(DiContainerTest, InstallersNestAndThePostInstallEventComesBeforeBuilding) {
    DiContainer container;
    container.Install<RootInstaller>();
    auto lines = container.DescribeBindings();
    ASSERT_EQ(lines.size(), 3u);
    // rfind with position 0 can match only at the very start, so a result of 0 means the line
    // begins with this text.
    EXPECT_EQ(lines[0].rfind("1. kit::DiContainer_test::(anonymous namespace)::A as", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("2. kit::DiContainer_test::(anonymous namespace)::B as", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind("3. kit::DiContainer_test::(anonymous namespace)::C as", 0), 0u) << lines[2];

    container.Resolve<A>(); // too early: logged, still served
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Resolving 'kit::DiContainer_test::(anonymous namespace)::A' while the installers of container 'Project' "
                             "still run"));
    container.Start();
    // "new A" comes from the early Resolve, ahead of the event. The event prints 0 because the
    // container is not yet marked as started, and B and C are never built as nobody asks for them.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"new A", "post-install, started: 0"}));
}

TEST_F(DiContainerTest, ValidationLogsEachProblemAndThrowsNothing) {
    class BrokenInstaller : public Installer {
    public:
        // Binds A where the outer line expects DataService, which produces the sub-container error
        // checked below.
        void InstallBindings(DiContainer& container) override { container.Bind<A>().AsSingle(); }
    };
    DiContainer container;
    container.Bind<IWriter>().AsSingle().NonLazy();                   // abstract, no source
    container.Bind<IReader>().FromInstance(nullptr).NonLazy();        // null instance
    container.Bind<Bootstrap>().FromComponentInHierarchy().NonLazy(); // no scene set
    container.Bind<DataService>().FromSubContainerResolve().ByInstaller<BrokenInstaller>().NonLazy();
    container.Bind<Store>().FromInstance(nullptr); // on use: not validated

    // Four of the five lines are NonLazy and each has one problem. The fifth also has a null
    // instance but is left out because it is built on use.
    EXPECT_EQ(container.Validate(), 4);
    EXPECT_EQ(log.Count(LogLevel::Error), 4u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "is bound to a null instance"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "its sub-container installer does not bind it"));
    EXPECT_TRUE(Journal().empty()); // nothing was built
}

struct ThrowingDispose : IDisposable {
    void Dispose() override { throw std::runtime_error("boom"); }
};

// The throwing service is bound last and therefore disposed first. The journal still shows
// "dispose A" after it, so the exception neither escaped the destructor nor cut the loop short.
TEST_F(DiContainerTest, AFailingDisposeIsLoggedAndTheRestStillRun) {
    {
        DiContainer container;
        container.BindInterfacesAndSelfTo<A>().AsSingle().NonLazy();
        // No interface is listed; IDisposable is added because the class implements it, and that
        // is what earns it the Dispose call.
        container.BindInterfacesTo<ThrowingDispose>().AsSingle().NonLazy();
        container.Start();
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "failed: boom"));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"new A", "init A", "dispose A", "delete A"}));
}

} // namespace
} // namespace kit::DiContainer_test
