#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "game/core/pools/objectpooling/PoolBase.h"

namespace Lumarth::ObjectPooling {

// A stack of idle plain objects built by their constructor. Pop hands an
// instance over (as a unique_ptr, so it has exactly one holder) and Push takes
// it back; the pool neither clears nor checks what comes back, so callers
// reset an instance themselves when they need to. Holding instances by
// unique_ptr makes pushing one instance twice impossible.
template <class T> class ObjectPool final : public PoolBase<T> {
public:
    static std::unique_ptr<ObjectPool> CreatePool() { return std::make_unique<ObjectPool>(); }

    ObjectPool() = default;
    ~ObjectPool() override = default;

    // Creates `allocateCount` idle instances.
    template <class... Args> void Allocate(int allocateCount, const Args&... constructorArgs) {
        for (int i = 0; i < allocateCount; ++i) {
            CreateInstance(constructorArgs...);
        }
    }

    // One idle instance, from the given constructor arguments, or T's default
    // constructor without any.
    template <class... Args> T& CreateInstance(const Args&... constructorArgs) {
        std::unique_ptr<T> instance;
        if constexpr (sizeof...(Args) > 0) {
            instance = std::make_unique<T>(constructorArgs...);
        } else {
            instance = std::make_unique<T>();
        }
        T& created = *instance;
        _objectPool.push_back(std::move(instance));
        this->RaiseOnInstanceCreated(created);
        return created;
    }

    template <class... Args> std::unique_ptr<T> Pop(const Args&... constructorArgs) {
        if (_objectPool.empty()) {
            Allocate(1, constructorArgs...);
        }
        std::unique_ptr<T> instance = std::move(_objectPool.back());
        _objectPool.pop_back();
        this->RaiseOnInstancePopped(*instance);
        return instance;
    }

    // Nothing to stack for an empty pointer.
    void Push(std::unique_ptr<T> instance) {
        if (!instance) {
            return;
        }
        T& pushed = *instance;
        _objectPool.push_back(std::move(instance));
        this->RaiseOnInstancePushed(pushed);
    }

    void DisposePool() override {
        while (!_objectPool.empty()) {
            std::unique_ptr<T> instance = std::move(_objectPool.back());
            _objectPool.pop_back();
            this->RaiseOnInstanceDisposed(*instance);
        }
        this->RaiseOnPoolDisposed();
    }

    int Count() const { return static_cast<int>(_objectPool.size()); }

private:
    std::vector<std::unique_ptr<T>> _objectPool;
};

} // namespace Lumarth::ObjectPooling
