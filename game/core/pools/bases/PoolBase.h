#pragma once

#include <algorithm>
#include <any>
#include <cstdint>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/core/pools/bases/PoolIdentity.h"
#include "game/core/pools/bases/PoolObjectMap.h"
#include "game/core/pools/interfaces/IFactory.h"
#include "game/core/pools/interfaces/IPool.h"
#include "kit/core/Log.h"
#include "kit/dotnet/Math.h"

namespace PoolingSystem::source::Bases {

// One hand-out of a pooled object with the serial of that hand-out. A holder
// that keeps a lease instead of the bare object cannot give back someone
// else's object by mistake: once the object was released and handed out
// again, the old lease is stale and releasing through it does nothing.
template <class T> struct PoolLease {
    T object{};
    uint64_t serial = 0;

    explicit operator bool() const { return !PoolIdentity::IsMissing(object); }
};

namespace detail {

inline void LogRegisterFailure(const std::exception& error) {
    kit::Log::Error(std::string("Couldn't register object!\n") + error.what());
}

} // namespace detail

// Callback pools. PoolBase<T> hands out objects made by a create callback and
// keeps its idle ones in an insertion-ordered set (the most recently released
// is handed out first); PoolBase<TInput, TObj> makes them from an input and
// keeps its idle ones on a stack.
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

template <class T>
class PoolBase<T> : public Interfaces::IFactory<>,
                    public Interfaces::IFactory<T>,
                    public Interfaces::IPool<>,
                    public Interfaces::IPool<T> {
public:
    using Callback = std::function<void(const T&)>;
    using CreateMethod = std::function<T()>;

    // capacity only matters for a limited pool (maxSize > 0), where it may
    // lower the limit; nothing is created in advance.
    PoolBase(CreateMethod createMethod, Callback disposeMethod = {}, Callback onGet = {}, Callback onReleased = {},
             int capacity = 0, int maxSize = 0)
        : _createMethod(std::move(createMethod)), _disposeMethod(std::move(disposeMethod)), _onGet(std::move(onGet)),
          _onReleased(std::move(onReleased)), _maxSize(maxSize), _hasLimit(maxSize > 0) {
        if (_hasLimit) {
            if (capacity > maxSize) {
                _maxSize = capacity;
            }
            _pooled.reserve(static_cast<size_t>(_maxSize));
            _available.Reserve(static_cast<size_t>(_maxSize));
            _busy.Reserve(static_cast<size_t>(_maxSize));
        }
    }
    PoolBase(const PoolBase&) = delete;
    PoolBase& operator=(const PoolBase&) = delete;
    ~PoolBase() override = default;

    const Callback& OnGet() const override { return _onGetProperty; }
    void SetOnGet(Callback callback) override { _onGetProperty = std::move(callback); }
    const Callback& OnReleased() const override { return _onReleasedProperty; }
    void SetOnReleased(Callback callback) override { _onReleasedProperty = std::move(callback); }
    const std::vector<T>& PooledObjects() const override { return _pooled; }

    virtual T GetObject() override {
        uint64_t key = 0;
        T obj{};
        try {
            if (!_available.Empty()) {
                key = _available.BackKey();
                _available.Remove(key, &obj);
            } else {
                ApplyLimit();
                obj = _createMethod();
                if (PoolIdentity::IsMissing(obj)) {
                    throw std::runtime_error("The create method returned no object.");
                }
                key = PoolIdentity::Key(obj);
                if (Tracks(key)) {
                    throw std::runtime_error("An item with the same key has already been added.");
                }
                _pooled.push_back(obj);
                _pooledKeys.push_back(key);
            }
            _busy.PushBack(key, Busy{obj, ++_serial});
            if (_onGet) {
                _onGet(obj);
            }
            if (_onGetProperty) {
                _onGetProperty(obj);
            }
            return obj;
        } catch (const std::exception& error) {
            detail::LogRegisterFailure(error);
            return T{};
        }
    }

    // GetObject with the serial of this hand-out.
    PoolLease<T> GetLease() {
        PoolLease<T> lease;
        lease.object = GetObject();
        if (!PoolIdentity::IsMissing(lease.object)) {
            if (const Busy* busy = _busy.Find(PoolIdentity::Key(lease.object))) {
                lease.serial = busy->serial;
            }
        }
        return lease;
    }

    std::any GetObjectUntyped() override { return std::any(GetObject()); }

    virtual void ReleaseObject(const T& obj) override {
        if (PoolIdentity::IsMissing(obj)) {
            return;
        }
        Release(PoolIdentity::Key(obj));
    }

    // Releases only when the lease is the object's current hand-out.
    bool ReleaseObject(const PoolLease<T>& lease) {
        if (!IsCurrent(lease)) {
            return false;
        }
        Release(PoolIdentity::Key(lease.object));
        return true;
    }

    bool IsCurrent(const PoolLease<T>& lease) const {
        if (PoolIdentity::IsMissing(lease.object)) {
            return false;
        }
        const Busy* busy = const_cast<PoolObjectMap<Busy>&>(_busy).Find(PoolIdentity::Key(lease.object));
        return busy && busy->serial == lease.serial;
    }

    virtual void ReleaseObject(const std::vector<T>& objects) override {
        for (const T& obj : objects) {
            ReleaseObject(obj);
        }
    }

    virtual void ReleaseAll() override {
        while (!_busy.Empty()) {
            Release(_busy.FrontKey());
        }
        _busy.Clear();
    }

    virtual void InsertObjects(const std::vector<T>& objects) override {
        for (const T& obj : objects) {
            if (PoolIdentity::IsMissing(obj)) {
                continue;
            }
            const uint64_t key = PoolIdentity::Key(obj);
            if (Tracks(key)) {
                continue;
            }
            ApplyLimit();
            _pooled.push_back(obj);
            _pooledKeys.push_back(key);
            _available.PushBack(key, obj);
        }
    }

    virtual void DisposeObj(const T& obj) override {
        if (PoolIdentity::IsMissing(obj)) {
            return;
        }
        DisposeKey(PoolIdentity::Key(obj));
    }

    // Removes a share (0..1) of every tracked object: idle ones first, oldest
    // first, then busy ones, longest held first. The count rounds half to even.
    void DisposePooledObjects(float percentage) {
        if (!(percentage > 0.0f)) {
            return;
        }
        percentage = std::min(percentage, 1.0f);
        const int n = kit::Math::RoundToInt(percentage * static_cast<float>(PooledObjectCount()));
        int disposed = 0;
        while (disposed < n && !_available.Empty()) {
            DisposeKey(_available.FrontKey());
            ++disposed;
        }
        while (disposed < n && !_busy.Empty()) {
            DisposeKey(_busy.FrontKey());
            ++disposed;
        }
    }

    virtual void Dispose() {
        while (!_pooled.empty()) {
            const uint64_t key = _pooledKeys.front();
            if (!DisposeKey(key)) {
                // Cannot happen while every tracked object sits in one of the
                // two sets; never loop on it if it does.
                _pooled.erase(_pooled.begin());
                _pooledKeys.erase(_pooledKeys.begin());
            }
        }
        _available.Clear();
        _busy.Clear();
        _pooled.clear();
        _pooledKeys.clear();
    }

    int AvailableObjectCount() const override { return PooledObjectCount() - BusyObjectCount(); }
    int BusyObjectCount() const override { return static_cast<int>(_busy.Count()); }
    int PooledObjectCount() const override { return static_cast<int>(_pooled.size()); }

private:
    struct Busy {
        T object{};
        uint64_t serial = 0;
    };

    bool Tracks(uint64_t key) const { return _available.Contains(key) || _busy.Contains(key); }

    void Release(uint64_t key) {
        Busy busy;
        if (!_busy.Remove(key, &busy)) {
            return;
        }
        _available.PushBack(key, busy.object);
        if (_onReleased) {
            _onReleased(busy.object);
        }
        if (_onReleasedProperty) {
            _onReleasedProperty(busy.object);
        }
    }

    // A limited pool that is full makes room by disposing its longest-held
    // busy object (an idle one when nothing is busy, which only objects
    // inserted from outside can cause).
    void ApplyLimit() {
        if (!_hasLimit || PooledObjectCount() < _maxSize) {
            return;
        }
        if (!_busy.Empty()) {
            DisposeKey(_busy.FrontKey());
        } else if (!_available.Empty()) {
            DisposeKey(_available.FrontKey());
        }
    }

    bool DisposeKey(uint64_t key) {
        T obj{};
        Busy busy;
        if (_busy.Remove(key, &busy)) {
            obj = std::move(busy.object);
        } else if (!_available.Remove(key, &obj)) {
            return false;
        }
        const auto at = std::find(_pooledKeys.begin(), _pooledKeys.end(), key);
        if (at != _pooledKeys.end()) {
            const auto index = at - _pooledKeys.begin();
            _pooled.erase(_pooled.begin() + index);
            _pooledKeys.erase(at);
        }
        if (_disposeMethod) {
            _disposeMethod(obj);
        }
        return true;
    }

    Callback _onGetProperty;
    Callback _onReleasedProperty;
    std::vector<T> _pooled;
    std::vector<uint64_t> _pooledKeys;
    PoolObjectMap<T> _available;
    PoolObjectMap<Busy> _busy;
    CreateMethod _createMethod;
    Callback _disposeMethod;
    Callback _onGet;
    Callback _onReleased;
    int _maxSize;
    bool _hasLimit;
    uint64_t _serial = 0;
};

// The input pool: objects are made from an input (the component pools pass
// the parent transform) and idle ones wait on a stack. Idle objects that have
// been destroyed meanwhile are dropped when they come up.
template <class TInput, class TObj>
class PoolBase<TInput, TObj> : public Interfaces::IFactory<>,
                               public Interfaces::IFactory<TInput, TObj>,
                               public Interfaces::IPool<>,
                               public Interfaces::IPool<TObj>,
                               public Interfaces::IPool<TInput, TObj> {
public:
    using Callback = std::function<void(const TObj&)>;
    using CreateMethod = std::function<TObj(TInput)>;

    PoolBase(CreateMethod createMethod, Callback disposeMethod = {}, Callback onGet = {}, Callback onReleased = {},
             int capacity = 0, int maxSize = 0)
        : _createMethod(std::move(createMethod)), _disposeMethod(std::move(disposeMethod)), _onGet(std::move(onGet)),
          _onReleased(std::move(onReleased)), _maxSize(maxSize), _hasLimit(maxSize > 0) {
        if (_hasLimit) {
            if (capacity > maxSize) {
                _maxSize = capacity;
            }
            _pooled.reserve(static_cast<size_t>(_maxSize));
            _available.reserve(static_cast<size_t>(_maxSize));
            _busy.Reserve(static_cast<size_t>(_maxSize));
        }
    }
    PoolBase(const PoolBase&) = delete;
    PoolBase& operator=(const PoolBase&) = delete;
    ~PoolBase() override = default;

    const Callback& OnGet() const override { return _onGetProperty; }
    void SetOnGet(Callback callback) override { _onGetProperty = std::move(callback); }
    const Callback& OnReleased() const override { return _onReleasedProperty; }
    void SetOnReleased(Callback callback) override { _onReleasedProperty = std::move(callback); }
    const std::vector<TObj>& PooledObjects() const override { return _pooled; }

    virtual TObj GetObject(TInput input) override {
        TObj obj{};
        uint64_t key = 0;
        try {
            bool found = false;
            while (!_available.empty()) {
                Idle top = std::move(_available.back());
                _available.pop_back();
                if (PoolIdentity::IsMissing(top.object)) {
                    // Destroyed while idle: it is gone, so the pool stops
                    // counting it.
                    ForgetPooled(top.key);
                    _spawnInputs.Remove(top.key);
                    continue;
                }
                obj = std::move(top.object);
                key = top.key;
                found = true;
                break;
            }
            if (!found) {
                ApplyLimit();
                obj = _createMethod(std::move(input));
                if (PoolIdentity::IsMissing(obj)) {
                    throw std::runtime_error("The create method returned no object.");
                }
                key = PoolIdentity::Key(obj);
                if (Tracks(key)) {
                    throw std::runtime_error("An item with the same key has already been added.");
                }
                _pooled.push_back(obj);
                _pooledKeys.push_back(key);
            }
            _busy.PushBack(key, Busy{obj, ++_serial});
            if (_onGet) {
                _onGet(obj);
            }
            if (_onGetProperty) {
                _onGetProperty(obj);
            }
            return obj;
        } catch (const std::exception& error) {
            detail::LogRegisterFailure(error);
            return TObj{};
        }
    }

    PoolLease<TObj> GetLease(TInput input) {
        PoolLease<TObj> lease;
        lease.object = GetObject(std::move(input));
        if (!PoolIdentity::IsMissing(lease.object)) {
            if (const Busy* busy = _busy.Find(PoolIdentity::Key(lease.object))) {
                lease.serial = busy->serial;
            }
        }
        return lease;
    }

    std::any GetObjectUntyped() override { return std::any(GetObject(TInput{})); }

    virtual void ReleaseObject(const TObj& obj) override {
        if (PoolIdentity::IsMissing(obj)) {
            return;
        }
        Release(PoolIdentity::Key(obj));
    }

    bool ReleaseObject(const PoolLease<TObj>& lease) {
        if (!IsCurrent(lease)) {
            return false;
        }
        Release(PoolIdentity::Key(lease.object));
        return true;
    }

    bool IsCurrent(const PoolLease<TObj>& lease) const {
        if (PoolIdentity::IsMissing(lease.object)) {
            return false;
        }
        const Busy* busy = const_cast<PoolObjectMap<Busy>&>(_busy).Find(PoolIdentity::Key(lease.object));
        return busy && busy->serial == lease.serial;
    }

    virtual void ReleaseObject(const std::vector<TObj>& objects) override {
        for (const TObj& obj : objects) {
            ReleaseObject(obj);
        }
    }

    virtual void ReleaseAll() override {
        while (!_busy.Empty()) {
            Release(_busy.FrontKey());
        }
        _busy.Clear();
    }

    virtual void InsertObjects(const std::vector<TObj>& objects, const std::vector<TInput>& inputs) override {
        if (inputs.size() < objects.size()) {
            kit::Log::Error("Couldn't insert all objects, num of objects[" + std::to_string(objects.size()) +
                            "] & inputs[" + std::to_string(inputs.size()) + "] aren't equal!");
        }
        const size_t count = std::min(objects.size(), inputs.size());
        for (size_t i = 0; i < count; ++i) {
            const TObj& obj = objects[i];
            if (PoolIdentity::IsMissing(obj)) {
                continue;
            }
            const uint64_t key = PoolIdentity::Key(obj);
            if (Tracks(key)) {
                continue;
            }
            ApplyLimit();
            _pooled.push_back(obj);
            _pooledKeys.push_back(key);
            _available.push_back(Idle{obj, key});
            _spawnInputs.PushBack(key, inputs[i]);
        }
    }

    virtual void InsertObjects(const std::vector<TObj>& objects) override {
        kit::Log::Error(
            "This is a pool that takes an input value, consider injecting the objects with their input values.");
        InsertObjects(objects, std::vector<TInput>(objects.size()));
    }

    virtual void DisposeObj(const TObj& obj) override {
        if (PoolIdentity::IsMissing(obj)) {
            return;
        }
        DisposeKey(PoolIdentity::Key(obj));
    }

    void DisposePooledObjects(float percentage) {
        if (!(percentage > 0.0f)) {
            return;
        }
        percentage = std::min(percentage, 1.0f);
        const int n = kit::Math::RoundToInt(percentage * static_cast<float>(PooledObjectCount()));
        int disposed = 0;
        while (disposed < n && !_available.empty()) {
            DisposeKey(_available.front().key);
            ++disposed;
        }
        while (disposed < n && !_busy.Empty()) {
            DisposeKey(_busy.FrontKey());
            ++disposed;
        }
    }

    virtual void Dispose() {
        while (!_pooled.empty()) {
            if (!DisposeKey(_pooledKeys.front())) {
                _pooled.erase(_pooled.begin());
                _pooledKeys.erase(_pooledKeys.begin());
            }
        }
        _available.clear();
        _busy.Clear();
        _spawnInputs.Clear();
        _pooled.clear();
        _pooledKeys.clear();
    }

    // The input recorded for an object inserted with InsertObjects(objects,
    // inputs), kept until the object is first released; null otherwise.
    const TInput* SpawnInputOf(const TObj& obj) const {
        if (PoolIdentity::IsMissing(obj)) {
            return nullptr;
        }
        return const_cast<PoolObjectMap<TInput>&>(_spawnInputs).Find(PoolIdentity::Key(obj));
    }

    int AvailableObjectCount() const override { return PooledObjectCount() - BusyObjectCount(); }
    int BusyObjectCount() const override { return static_cast<int>(_busy.Count()); }
    int PooledObjectCount() const override { return static_cast<int>(_pooled.size()); }

private:
    struct Busy {
        TObj object{};
        uint64_t serial = 0;
    };
    struct Idle {
        TObj object{};
        uint64_t key = 0;
    };

    bool Tracks(uint64_t key) const {
        return _busy.Contains(key) || std::find(_pooledKeys.begin(), _pooledKeys.end(), key) != _pooledKeys.end();
    }

    void Release(uint64_t key) {
        Busy busy;
        if (!_busy.Remove(key, &busy)) {
            return;
        }
        _spawnInputs.Remove(key);
        _available.push_back(Idle{busy.object, key});
        if (_onReleased) {
            _onReleased(busy.object);
        }
        if (_onReleasedProperty) {
            _onReleasedProperty(busy.object);
        }
    }

    void ApplyLimit() {
        if (!_hasLimit || PooledObjectCount() < _maxSize) {
            return;
        }
        if (!_busy.Empty()) {
            DisposeKey(_busy.FrontKey());
        } else if (!_available.empty()) {
            DisposeKey(_available.front().key);
        }
    }

    void ForgetPooled(uint64_t key) {
        const auto at = std::find(_pooledKeys.begin(), _pooledKeys.end(), key);
        if (at != _pooledKeys.end()) {
            const auto index = at - _pooledKeys.begin();
            _pooled.erase(_pooled.begin() + index);
            _pooledKeys.erase(at);
        }
    }

    bool DisposeKey(uint64_t key) {
        TObj obj{};
        Busy busy;
        if (_busy.Remove(key, &busy)) {
            obj = std::move(busy.object);
            _spawnInputs.Remove(key);
        } else {
            const auto at =
                std::find_if(_available.begin(), _available.end(), [key](const Idle& idle) { return idle.key == key; });
            if (at == _available.end()) {
                return false;
            }
            obj = std::move(at->object);
            _available.erase(at);
            _spawnInputs.Remove(key);
        }
        ForgetPooled(key);
        if (_disposeMethod) {
            _disposeMethod(obj);
        }
        return true;
    }

    Callback _onGetProperty;
    Callback _onReleasedProperty;
    std::vector<TObj> _pooled;
    std::vector<uint64_t> _pooledKeys;
    std::vector<Idle> _available;
    PoolObjectMap<Busy> _busy;
    PoolObjectMap<TInput> _spawnInputs;
    CreateMethod _createMethod;
    Callback _disposeMethod;
    Callback _onGet;
    Callback _onReleased;
    int _maxSize;
    bool _hasLimit;
    uint64_t _serial = 0;
};

} // namespace PoolingSystem::source::Bases
