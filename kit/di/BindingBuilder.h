#pragma once

// The fluent rest of a binding line, and the bodies of DiContainer's template
// members. Include kit/di/DiContainer.h, which brings this in.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "kit/di/DiContainer.h"
#include "kit/di/IHierarchySource.h"

namespace kit {

namespace detail {

template <class TConcrete, class TContract>
void* CastTo(void* object) {
    return static_cast<TContract*>(static_cast<TConcrete*>(object));
}

template <class T>
void InjectInto(DiContainer& container, void* object) {
    container.Inject(*static_cast<T*>(object));
}

template <class T>
constexpr bool IsConstructible = !std::is_abstract_v<T> &&
                                 (std::is_constructible_v<T, DiContainer&> || std::is_default_constructible_v<T>);

template <class T>
Produced Construct(DiContainer& owner) {
    std::shared_ptr<T> object;
    if constexpr (std::is_constructible_v<T, DiContainer&>) {
        object = std::make_shared<T>(owner);
    } else {
        object = std::make_shared<T>();
    }
    void* raw = static_cast<void*>(object.get());
    void (*inject)(DiContainer&, void*) = nullptr;
    if constexpr (HasInjectMethod<T>) {
        inject = &InjectInto<T>;
    }
    return Produced{raw, std::move(object), inject};
}

template <class T>
void SetDefaultSource(BindingStatement& statement) {
    statement.source = "new";
    statement.validate = nullptr;
    if constexpr (IsConstructible<T>) {
        statement.produce = &Construct<T>;
    } else {
        statement.produce = [](DiContainer&) -> Produced {
            throw DiError("'" + std::string(TypeNameOf<T>()) +
                          "' cannot be constructed: give its binding a source (To, FromInstance, FromMethod, ...)");
        };
        statement.validate = [](DiContainer& owner, const BindingStatement& self, std::vector<std::string>& problems) {
            (void)owner;
            (void)self;
            problems.push_back("'" + std::string(TypeNameOf<T>()) + "' is bound without a source it can be built from");
        };
    }
}

template <class T, class TInterface>
void AddContract(BindingStatement& statement) {
    static_assert(std::is_base_of_v<TInterface, T>, "the bound class does not implement a listed interface");
    for (const auto& contract : statement.contracts) {
        if (contract.type == &TypeKeyOf<TInterface>()) {
            return;
        }
    }
    statement.contracts.push_back({&TypeKeyOf<TInterface>(), &CastTo<T, TInterface>});
}

template <class T, class... TInterfaces>
void AddInterfaceContracts(BindingStatement& statement) {
    (AddContract<T, TInterfaces>(statement), ...);
    if constexpr (std::is_base_of_v<IInitializable, T>) {
        AddContract<T, IInitializable>(statement);
    }
    if constexpr (std::is_base_of_v<IDisposable, T>) {
        AddContract<T, IDisposable>(statement);
    }
}

template <class T>
struct IsUniquePtr : std::false_type {};
template <class T, class D>
struct IsUniquePtr<std::unique_ptr<T, D>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// A factory may hand back a borrowed object (pointer or reference) or one the
// container should own (unique_ptr or shared_ptr).
template <class TConcrete, class R>
Produced ToProduced(R&& result) {
    using Plain = std::remove_cvref_t<R>;
    if constexpr (std::is_pointer_v<Plain>) {
        return Produced{static_cast<void*>(static_cast<TConcrete*>(result))};
    } else if constexpr (IsUniquePtr<Plain>::value) {
        std::shared_ptr<TConcrete> owned(std::move(result));
        void* raw = static_cast<void*>(owned.get());
        return Produced{raw, std::move(owned)};
    } else if constexpr (IsSharedPtr<Plain>::value) {
        std::shared_ptr<TConcrete> owned = result;
        void* raw = static_cast<void*>(owned.get());
        return Produced{raw, std::move(owned)};
    } else {
        static_assert(std::is_lvalue_reference_v<R>,
                      "a factory returns a pointer, a reference, a unique_ptr or a shared_ptr");
        TConcrete& object = result;
        return Produced{static_cast<void*>(&object)};
    }
}

template <class TConcrete>
TConcrete* FindInHierarchy(DiContainer& owner) {
    IHierarchySource* source = owner.FindHierarchySource();
    if (!source) {
        return nullptr;
    }
    TConcrete* found = nullptr;
    source->VisitComponents([&found](IHierarchyObject& object) {
        found = dynamic_cast<TConcrete*>(&object);
        return found != nullptr;
    });
    return found;
}

} // namespace detail

// The source, scope and conditions of a binding line.
template <class TConcrete>
class BindingBuilder {
public:
    BindingBuilder(DiContainer& container, BindingStatement& statement)
        : _container(&container), _statement(&statement) {}

    // One instance per container for every AsSingle line of this class.
    BindingBuilder& AsSingle() {
        _statement->shareByType = true;
        return *this;
    }
    // One instance for this line (also what a line without a scope gets).
    BindingBuilder& AsCached() {
        _statement->shareByType = false;
        return *this;
    }
    // Built when the container starts, in binding order, instead of at first resolve.
    BindingBuilder& NonLazy() {
        _statement->nonLazy = true;
        return *this;
    }
    BindingBuilder& Lazy() {
        _statement->nonLazy = false;
        return *this;
    }
    // Only an object of exactly this class receives it (in its Inject or its
    // constructor); a conditional binding wins over a plain one.
    template <class TTarget>
    BindingBuilder& WhenInjectedInto() {
        _statement->whenInjectedInto = &typeid(TTarget);
        return *this;
    }
    // Every container created under this one, and under those, gets a copy
    // of this line with its own object.
    BindingBuilder& CopyIntoAllSubContainers() {
        _statement->copyIntoSubContainers = true;
        return *this;
    }

    // A given object; the container neither owns nor injects it (QueueForInject does that).
    BindingBuilder& FromInstance(TConcrete& instance) { return FromInstance(&instance); }
    BindingBuilder& FromInstance(TConcrete* instance) {
        _statement->source = "instance";
        _statement->produce = [instance](DiContainer&) -> Produced {
            if (!instance) {
                throw DiError("'" + std::string(TypeNameOf<TConcrete>()) + "' is bound to a null instance");
            }
            return Produced{static_cast<void*>(instance)};
        };
        _statement->validate = [instance](DiContainer& owner, const BindingStatement& self,
                                          std::vector<std::string>& problems) {
            if (!instance) {
                problems.push_back(owner.Describe(self) + " is bound to a null instance");
            }
        };
        return *this;
    }
    // A factory `R()` or `R(kit::DiContainer&)`, called once. R is a pointer or
    // reference (borrowed) or a unique_ptr / shared_ptr (owned by the container).
    template <class F>
    BindingBuilder& FromMethod(F factory) {
        _statement->source = "method";
        _statement->validate = nullptr;
        _statement->produce = [factory = std::move(factory)](DiContainer& owner) mutable -> Produced {
            Produced produced;
            if constexpr (std::is_invocable_v<F&, DiContainer&>) {
                produced = detail::ToProduced<TConcrete>(factory(owner));
            } else {
                produced = detail::ToProduced<TConcrete>(factory());
            }
            if (!produced.object) {
                throw DiError("The factory of '" + std::string(TypeNameOf<TConcrete>()) + "' returned nothing");
            }
            return produced;
        };
        return *this;
    }
    // The object is resolved from a private child container that an installer
    // fills; the child is built at the first resolve and lives with this container.
    SubContainerBuilder<TConcrete> FromSubContainerResolve() {
        return SubContainerBuilder<TConcrete>(*_container, *_statement);
    }
    // The first component of this class in the scene's hierarchy, inactive
    // objects included, through the hook the scene layer sets. The component
    // is not injected here: the scene layer injects its components.
    BindingBuilder& FromComponentInHierarchy() {
        static_assert(std::is_polymorphic_v<TConcrete>, "scene components are polymorphic");
        _statement->source = "hierarchy";
        _statement->produce = [](DiContainer& owner) -> Produced {
            if (!owner.FindHierarchySource()) {
                throw DiError("No scene hierarchy is set to find '" + std::string(TypeNameOf<TConcrete>()) +
                              "' in (container '" + owner.Name() + "')");
            }
            TConcrete* found = detail::FindInHierarchy<TConcrete>(owner);
            if (!found) {
                throw DiError("No '" + std::string(TypeNameOf<TConcrete>()) + "' in the scene hierarchy of container '" +
                              owner.Name() + "'");
            }
            return Produced{static_cast<void*>(found)};
        };
        _statement->validate = [](DiContainer& owner, const BindingStatement& self,
                                  std::vector<std::string>& problems) {
            if (!owner.FindHierarchySource()) {
                problems.push_back(owner.Describe(self) + " needs a scene hierarchy, and none is set");
            } else if (!detail::FindInHierarchy<TConcrete>(owner)) {
                problems.push_back(owner.Describe(self) + " is not in the scene hierarchy");
            }
        };
        return *this;
    }

protected:
    DiContainer* _container;
    BindingStatement* _statement;
};

// Bind<T>(): the same, plus To<Impl>() to bind T to a class that implements it.
template <class TContract>
class BindBuilder : public BindingBuilder<TContract> {
public:
    using BindingBuilder<TContract>::BindingBuilder;

    template <class TImpl>
    BindingBuilder<TImpl> To() {
        static_assert(std::is_base_of_v<TContract, TImpl>, "To<Impl>() needs a class that implements the bound type");
        BindingStatement& statement = *this->_statement;
        statement.concrete = &TypeKeyOf<TImpl>();
        statement.contracts.front().cast = &detail::CastTo<TImpl, TContract>;
        detail::SetDefaultSource<TImpl>(statement);
        return BindingBuilder<TImpl>(*this->_container, statement);
    }
};

// FromSubContainerResolve().ByInstaller<T>() or .ByMethod(fill).
template <class TConcrete>
class SubContainerBuilder {
public:
    SubContainerBuilder(DiContainer& container, BindingStatement& statement)
        : _container(&container), _statement(&statement) {}

    template <class TInstaller>
    BindingBuilder<TConcrete> ByInstaller() {
        return ByMethod([](DiContainer& sub) { sub.Install<TInstaller>(); });
    }

    template <class F>
    BindingBuilder<TConcrete> ByMethod(F fill) {
        std::function<void(DiContainer&)> install = std::move(fill);
        _statement->source = "sub-container";
        _statement->produce = [install](DiContainer& owner) -> Produced {
            std::shared_ptr<DiContainer> sub = owner.CreateInternalSubContainer(std::string(TypeNameOf<TConcrete>()));
            install(*sub);
            sub->Start();
            TConcrete* object = sub->template TryResolve<TConcrete>(Lookup::Local);
            if (!object) {
                throw DiError("The sub-container installer for '" + std::string(TypeNameOf<TConcrete>()) +
                              "' does not bind it");
            }
            return Produced{static_cast<void*>(object), std::move(sub)};
        };
        _statement->validate = [install](DiContainer& owner, const BindingStatement& self,
                                         std::vector<std::string>& problems) {
            std::shared_ptr<DiContainer> sub = owner.CreateInternalSubContainer(std::string(TypeNameOf<TConcrete>()));
            install(*sub);
            if (!sub->template HasBinding<TConcrete>(Lookup::Local)) {
                problems.push_back(owner.Describe(self) + ": its sub-container installer does not bind it");
            }
            sub->CollectProblems(problems);
        };
        return BindingBuilder<TConcrete>(*_container, *_statement);
    }

private:
    DiContainer* _container;
    BindingStatement* _statement;
};

// --- DiContainer's template members: here, after the builders they return,
// so that this header and DiContainer.h work in either include order.


template <class TInstaller, class... Args>
void DiContainer::Install(Args&&... args) {
    static_assert(std::is_base_of_v<Installer, TInstaller>, "Install<T> needs a kit::Installer");
    TInstaller installer(std::forward<Args>(args)...);
    Install(installer);
}

template <class T>
BindBuilder<T> DiContainer::Bind() {
    auto statement = std::make_unique<BindingStatement>();
    statement->concrete = &TypeKeyOf<T>();
    statement->contracts.push_back({&TypeKeyOf<T>(), &detail::CastTo<T, T>});
    detail::SetDefaultSource<T>(*statement);
    return BindBuilder<T>(*this, AddStatement(std::move(statement)));
}

template <class T, class... TInterfaces>
BindingBuilder<T> DiContainer::BindInterfacesTo() {
    auto statement = std::make_unique<BindingStatement>();
    statement->concrete = &TypeKeyOf<T>();
    detail::AddInterfaceContracts<T, TInterfaces...>(*statement);
    detail::SetDefaultSource<T>(*statement);
    return BindingBuilder<T>(*this, AddStatement(std::move(statement)));
}

template <class T, class... TInterfaces>
BindingBuilder<T> DiContainer::BindInterfacesAndSelfTo() {
    auto statement = std::make_unique<BindingStatement>();
    statement->concrete = &TypeKeyOf<T>();
    statement->contracts.push_back({&TypeKeyOf<T>(), &detail::CastTo<T, T>});
    detail::AddInterfaceContracts<T, TInterfaces...>(*statement);
    detail::SetDefaultSource<T>(*statement);
    return BindingBuilder<T>(*this, AddStatement(std::move(statement)));
}

template <class T>
BindingBuilder<T> DiContainer::BindInstance(T& instance) {
    auto builder = Bind<T>();
    builder.FromInstance(instance);
    return builder;
}

template <class T>
bool DiContainer::Unbind() {
    return UnbindRaw(TypeKeyOf<T>());
}

template <class T>
BindBuilder<T> DiContainer::Rebind() {
    Unbind<T>();
    return Bind<T>();
}

template <class T>
bool DiContainer::HasBinding(Lookup lookup) const {
    return HasBindingRaw(TypeKeyOf<T>(), lookup);
}

template <class T>
T& DiContainer::Resolve() {
    return *static_cast<T*>(ResolveRaw(TypeKeyOf<T>(), true, Lookup::WithParents));
}

template <class T>
T* DiContainer::TryResolve(Lookup lookup) {
    return static_cast<T*>(ResolveRaw(TypeKeyOf<T>(), false, lookup));
}

template <class T>
std::vector<T*> DiContainer::ResolveAll(Lookup lookup) {
    std::vector<void*> raw;
    ResolveAllRaw(TypeKeyOf<T>(), lookup, raw);
    std::vector<T*> result;
    result.reserve(raw.size());
    for (void* object : raw) {
        result.push_back(static_cast<T*>(object));
    }
    return result;
}

template <class T, class... Args>
std::unique_ptr<T> DiContainer::Instantiate(Args&&... args) {
    std::unique_ptr<T> object;
    {
        AskerScope asker(typeid(T));
        if constexpr (std::is_constructible_v<T, DiContainer&, Args&&...>) {
            object = std::make_unique<T>(*this, std::forward<Args>(args)...);
        } else {
            object = std::make_unique<T>(std::forward<Args>(args)...);
        }
    }
    Inject(*object);
    return object;
}

template <class T>
void DiContainer::Inject(T& object) {
    if constexpr (detail::HasInjectMethod<T>) {
        AskerScope asker(typeid(object));
        object.Inject(*this);
    } else {
        static_assert(!detail::HasInjectMember<T>, "Inject must be callable as `void Inject(kit::DiContainer&)`");
    }
}

template <class T>
void DiContainer::QueueForInject(T& object) {
    T* target = &object;
    AddInjection([this, target] { Inject(*target); });
}

template <class T>
T& DiContainer::Extension() {
    auto& slot = _extensions[&TypeKeyOf<T>()];
    if (!slot) {
        slot = std::make_shared<T>();
    }
    return *static_cast<T*>(slot.get());
}

} // namespace kit
