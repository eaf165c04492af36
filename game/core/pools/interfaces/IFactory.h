#pragma once

#include <any>

namespace PoolingSystem::source::Interfaces {

// Something that hands out objects. The arity picks the form: IFactory<> is
// the untyped one, IFactory<TOutput> makes objects without an input,
// IFactory<TInput, TOutput> makes them from an input.
template <class... Ts> class IFactory;

template <> class IFactory<> {
public:
    virtual ~IFactory() = default;
    // The untyped hand-out; named apart from the typed GetObject because C++
    // cannot overload on the return type alone.
    virtual std::any GetObjectUntyped() = 0;
};

template <class TOutput> class IFactory<TOutput> {
public:
    virtual ~IFactory() = default;
    virtual TOutput GetObject() = 0;
};

template <class TInput, class TOutput> class IFactory<TInput, TOutput> {
public:
    virtual ~IFactory() = default;
    virtual TOutput GetObject(TInput input) = 0;
};

} // namespace PoolingSystem::source::Interfaces
