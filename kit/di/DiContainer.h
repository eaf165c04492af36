#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kit/di/BindingStatement.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/di/IInitializable.h"
#include "kit/di/IInjectable.h"
#include "kit/di/Installer.h"
#include "kit/di/TypeKey.h"

namespace kit {

// Where a lookup goes: this container only, or up through its parents.
enum class Lookup { Local, WithParents };

// Misuse of the container: a missing or ambiguous binding, a constructor cycle,
// a source that cannot deliver. The message names the types involved.
class DiError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {
template <class T>
concept HasInjectMethod = requires(T& object, DiContainer& container) { object.Inject(container); };
template <class T>
concept HasInjectMember = requires { &T::Inject; };
} // namespace detail

// A runtime, scoped dependency-injection container.
//
// Contract for services: the container constructs first and injects second,
// so services may depend on each other in cycles. A class receives its
// dependencies in a member `void Inject(kit::DiContainer& container)`, called
// once right after construction (or by Inject(object) for objects the container
// did not build); it resolves what it needs there and keeps plain pointers.
// A constructor taking `kit::DiContainer&` is used when present, for what
// must exist during construction; dependencies resolved there cannot be
// cyclic (the container reports the cycle).
//
// Life of a container: installers bind (resolving then logs a warning), Start()
// raises the post-install event, builds the "at once" bindings and every
// start-up binding in binding order, injects the queued objects, then calls
// Initialize in binding order. Destruction calls Dispose on what it produced,
// then destroys what it owns, both in reverse order of completion: an object
// counts as created once built and injected, so a service goes before the
// services it resolved while it was being built.
//
// Child containers see their parents' bindings; a child must go before its
// parent. Everything runs on the main thread.
class DiContainer {
public:
    explicit DiContainer(std::string name = "Project");
    ~DiContainer();
    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;

    const std::string& Name() const { return _name; }
    DiContainer* Parent() const { return _parent; }
    // A scene container: it gets a copy of every binding marked
    // CopyIntoAllSubContainers, then its own installers, then Start().
    [[nodiscard]] std::unique_ptr<DiContainer> CreateSubContainer(std::string name);

    // Installing.
    void Install(Installer& installer);
    template <class TInstaller, class... Args>
    void Install(Args&&... args);
    // Raised by Start() after every installer ran and before anything is built.
    void OnPostInstall(std::function<void()> handler);
    void Start();
    bool IsInstalling() const { return _installing; }
    bool IsStarted() const { return _started; }

    // Binding. Each returns a builder for the rest of the line.
    template <class T>
    BindBuilder<T> Bind();
    // C++ cannot list a class's interfaces, so the line lists them. Both forms
    // add kit::IInitializable and kit::IDisposable by themselves when T
    // implements them, since they stand for "all its interfaces".
    template <class T, class... TInterfaces>
    BindingBuilder<T> BindInterfacesTo();
    template <class T, class... TInterfaces>
    BindingBuilder<T> BindInterfacesAndSelfTo();
    template <class T>
    BindingBuilder<T> BindInstance(T& instance);
    // Removes this container's bindings of T; what they produced stays owned.
    template <class T>
    bool Unbind();
    template <class T>
    BindBuilder<T> Rebind();
    template <class T>
    bool HasBinding(Lookup lookup = Lookup::WithParents) const;

    // Resolving. Resolve throws DiError naming the missing type and the type that
    // asked, or when several plain bindings would answer (a conditional one wins
    // over plain ones).
    template <class T>
    T& Resolve();
    template <class T>
    T* TryResolve(Lookup lookup = Lookup::WithParents);
    // Every matching binding in binding order: this container's first, then its parent's.
    template <class T>
    std::vector<T*> ResolveAll(Lookup lookup = Lookup::WithParents);
    // A new T that the caller owns, injected from this container.
    template <class T, class... Args>
    std::unique_ptr<T> Instantiate(Args&&... args);
    // Calls object.Inject(*this); objects without an Inject member are left alone.
    template <class T>
    void Inject(T& object);
    // Injects the object at Start(), before the start-up calls (at once when already started).
    template <class T>
    void QueueForInject(T& object);

    // The scene behind FromComponentInHierarchy; the nearest container that has one is used.
    void SetHierarchySource(IHierarchySource* source) { _hierarchy = source; }
    IHierarchySource* FindHierarchySource() const;

    // Per-container state of a library built on the container (the signal
    // declarations): made on first use, destroyed after everything the
    // container owns.
    template <class T>
    T& Extension();

    // Checks the "at once" bindings without building them and logs one error
    // per problem; returns how many there were. Never throws.
    int Validate();
    // One line per binding, in binding order.
    std::vector<std::string> DescribeBindings() const;

private:
    template <class>
    friend class BindingBuilder;
    template <class>
    friend class BindBuilder;
    template <class>
    friend class SubContainerBuilder;

    struct ContractRef {
        BindingStatement* statement = nullptr;
        size_t index = 0;
    };
    struct ContractEntry {
        std::vector<ContractRef> refs;
        // The answer of a lone unconditional binding once produced: the
        // common case costs one map lookup.
        void* single = nullptr;
    };

    // Who is asking: the type being built or injected, innermost last.
    class AskerScope {
    public:
        explicit AskerScope(const std::type_info& type);
        ~AskerScope();
        AskerScope(const AskerScope&) = delete;
        AskerScope& operator=(const AskerScope&) = delete;
    };

    DiContainer(DiContainer* parent, std::string name, bool runsLifecycle);
    std::shared_ptr<DiContainer> CreateInternalSubContainer(std::string name);

    BindingStatement& AddStatement(std::unique_ptr<BindingStatement> statement);
    void* ResolveRaw(const TypeKey& type, bool required, Lookup lookup);
    void ResolveAllRaw(const TypeKey& type, Lookup lookup, std::vector<void*>& out);
    bool HasBindingRaw(const TypeKey& type, Lookup lookup) const;
    bool UnbindRaw(const TypeKey& type);
    bool PickMatch(const std::vector<ContractRef>& refs, const TypeKey& type, ContractRef& out) const;
    void* ProduceContract(ContractRef ref);
    void* Produce(BindingStatement& statement);
    bool IsStartUpBinding(const BindingStatement& statement) const;
    void CollectProblems(std::vector<std::string>& problems);
    std::string Describe(const BindingStatement& statement) const;
    void WarnResolveWhileInstalling(const TypeKey& type) const;
    [[noreturn]] void ThrowMissing(const TypeKey& type) const;
    void AddInjection(std::function<void()> injection);

    std::string _name;
    DiContainer* _parent = nullptr;
    // False for the private containers behind FromSubContainerResolve: the
    // binding in the parent lists the contracts, so the parent makes the
    // start-up and tear-down calls and they must not run twice.
    bool _runsLifecycle = true;
    bool _installing = true;
    bool _started = false;
    bool _destroying = false;
    IHierarchySource* _hierarchy = nullptr;
    size_t _nextOrder = 0;
    std::unordered_map<const TypeKey*, std::shared_ptr<void>> _extensions;
    std::vector<std::unique_ptr<BindingStatement>> _statements;
    std::unordered_map<const TypeKey*, ContractEntry> _contracts;
    std::unordered_map<const TypeKey*, BindingStatement*> _sharedByType;
    std::vector<BindingStatement*> _produced;
    std::vector<std::shared_ptr<void>> _owned;
    std::vector<std::function<void()>> _postInstall;
    std::vector<std::function<void()>> _injectQueue;
    std::vector<DiContainer*> _children;
};

} // namespace kit

// The builders and the bodies of the template members above.
#include "kit/di/BindingBuilder.h"
