/*
 * Splits a pool's contract into abstract classes that share no base, so an implementation inherits
 * each slice it offers and a caller can depend on just the slice it uses. The number of template
 * arguments picks the slice; three or more name a type that is declared but never defined, so
 * using one does not compile.
 */
#pragma once

#include <functional>
#include <vector>

namespace PoolingSystem::source::Interfaces {

// The pool side of the callback pools: counts (IPool<>), the object
// operations (IPool<TObj>) and insertion with inputs (IPool<TInput, TObj>).
template <class... Ts> class IPool;

template <> class IPool<> {
public:
    virtual ~IPool() = default;
    virtual int AvailableObjectCount() const = 0;
    virtual int BusyObjectCount() const = 0;
    virtual int PooledObjectCount() const = 0;
};

template <class TObj> class IPool<TObj> {
public:
    using Callback = std::function<void(const TObj&)>;

    virtual ~IPool() = default;
    // A std::function may be empty, and calling an empty one throws std::bad_function_call, so
    // test the result before invoking it.
    virtual const Callback& OnGet() const = 0;
    virtual void SetOnGet(Callback callback) = 0;
    virtual const Callback& OnReleased() const = 0;
    virtual void SetOnReleased(Callback callback) = 0;
    virtual const std::vector<TObj>& PooledObjects() const = 0;
    virtual void ReleaseAll() = 0;
    virtual void ReleaseObject(const TObj& obj) = 0;
    virtual void ReleaseObject(const std::vector<TObj>& objects) = 0;
    virtual void InsertObjects(const std::vector<TObj>& objects) = 0;
    virtual void DisposeObj(const TObj& obj) = 0;
};

template <class TInput, class TObj> class IPool<TInput, TObj> {
public:
    virtual ~IPool() = default;
    // Objects come first here, although TInput leads the template arguments.
    virtual void InsertObjects(const std::vector<TObj>& objects, const std::vector<TInput>& inputs) = 0;
};

} // namespace PoolingSystem::source::Interfaces
