#pragma once

#include <algorithm>
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/pools/bases/PoolCore.h"
#include "game/core/pools/bases/PoolIdentity.h"
#include "game/core/pools/bases/PoolObjectMap.h"
#include "game/core/pools/interfaces/IFactory.h"
#include "game/core/pools/interfaces/IPool.h"
#include "kit/core/Log.h"

namespace PoolingSystem::source::Bases {

// Callback pools. PoolBase<T> hands out objects made by a create callback;
// PoolBase<TInput, TObj> makes them from an input. Both hand out the most
// recently released idle object first.
//
// T is a reference type: std::shared_ptr<Record> for plain records,
// engine::Ref<Component> for scene components (a destroyed component then
// reads as missing and is skipped), a plain pointer where the caller owns the
// objects. The pool keeps a reference to every object it tracks; the holder
// of a busy object keeps its own until it gives it back.
//
// Between GetObject and ReleaseObject the object belongs to the caller and is
// never handed out again. Releasing twice, releasing an object that is not
// busy, or releasing nothing does nothing. A failing create or on-get callback
// logs "Couldn't register object!\n<what>" and hands out nothing; what the
// steps before the failure did stays done (an object whose on-get failed stays
// busy).
template <class... Ts> class PoolBase;

template <class T> class PoolBase<T> : public PoolCore<T>, public Interfaces::IFactory<T> {
public:
    using Callback = typename PoolCore<T>::Callback;
    using CreateMethod = std::function<T()>;

    PoolBase(CreateMethod createMethod, Callback disposeMethod = {}, Callback onGet = {}, Callback onReleased = {},
             int capacity = 0, int maxSize = 0)
        : PoolCore<T>(std::move(disposeMethod), std::move(onGet), std::move(onReleased), capacity, maxSize),
          _createMethod(std::move(createMethod)) {}

    virtual T GetObject() override {
        return this->Acquire([this] { return _createMethod(); });
    }

    // GetObject with the serial of this hand-out.
    PoolLease<T> GetLease() { return this->LeaseOf(GetObject()); }

    std::any GetObjectUntyped() override { return std::any(GetObject()); }

    virtual void InsertObjects(const std::vector<T>& objects) override {
        for (const T& obj : objects) {
            this->AddIdle(obj);
        }
    }

private:
    CreateMethod _createMethod;
};

// The input pool: objects are made from an input (the component pools pass
// the parent transform).
template <class TInput, class TObj>
class PoolBase<TInput, TObj>
    : public PoolCore<TObj>, public Interfaces::IFactory<TInput, TObj>, public Interfaces::IPool<TInput, TObj> {
public:
    using Callback = typename PoolCore<TObj>::Callback;
    using CreateMethod = std::function<TObj(TInput)>;

    PoolBase(CreateMethod createMethod, Callback disposeMethod = {}, Callback onGet = {}, Callback onReleased = {},
             int capacity = 0, int maxSize = 0)
        : PoolCore<TObj>(std::move(disposeMethod), std::move(onGet), std::move(onReleased), capacity, maxSize),
          _createMethod(std::move(createMethod)) {}

    virtual TObj GetObject(TInput input) override {
        return this->Acquire([this, &input] { return _createMethod(std::move(input)); });
    }

    PoolLease<TObj> GetLease(TInput input) { return this->LeaseOf(GetObject(std::move(input))); }

    std::any GetObjectUntyped() override { return std::any(GetObject(TInput{})); }

    virtual void InsertObjects(const std::vector<TObj>& objects, const std::vector<TInput>& inputs) override {
        if (inputs.size() < objects.size()) {
            kit::Log::Error("Couldn't insert all objects, num of objects[" + std::to_string(objects.size()) +
                            "] & inputs[" + std::to_string(inputs.size()) + "] aren't equal!");
        }
        const size_t count = std::min(objects.size(), inputs.size());
        for (size_t i = 0; i < count; ++i) {
            if (this->AddIdle(objects[i])) {
                _spawnInputs.PushBack(PoolIdentity::Key(objects[i]), inputs[i]);
            }
        }
    }

    virtual void InsertObjects(const std::vector<TObj>& objects) override {
        kit::Log::Error(
            "This is a pool that takes an input value, consider injecting the objects with their input values.");
        InsertObjects(objects, std::vector<TInput>(objects.size()));
    }

    void Dispose() override {
        PoolCore<TObj>::Dispose();
        _spawnInputs.Clear();
    }

    // The input recorded for an object inserted with InsertObjects(objects,
    // inputs), kept until the object is first released; null otherwise.
    const TInput* SpawnInputOf(const TObj& obj) const {
        if (PoolIdentity::IsMissing(obj)) {
            return nullptr;
        }
        return const_cast<PoolObjectMap<TInput>&>(_spawnInputs).Find(PoolIdentity::Key(obj));
    }

protected:
    void ForgetExtras(uint64_t key) override { _spawnInputs.Remove(key); }

private:
    PoolObjectMap<TInput> _spawnInputs;
    CreateMethod _createMethod;
};

} // namespace PoolingSystem::source::Bases
