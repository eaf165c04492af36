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

// What the callback pools share whatever they make their objects from: the
// busy and idle bookkeeping, the callbacks, the size limit and disposal. The
// pools only differ in how a new object is made and in what they keep beside
// an object, so both keep one copy of the rules below.
//
// Idle objects are handed out most recently released first; an idle object
// that was destroyed meanwhile is dropped when it comes up.
template <class TObj>
class PoolCore : public Interfaces::IFactory<>, public Interfaces::IPool<>, public Interfaces::IPool<TObj> {
public:
    using Callback = std::function<void(const TObj&)>;

    PoolCore(const PoolCore&) = delete;
    PoolCore& operator=(const PoolCore&) = delete;
    ~PoolCore() override = default;

    const Callback& OnGet() const override { return _onGetProperty; }
    void SetOnGet(Callback callback) override { _onGetProperty = std::move(callback); }
    const Callback& OnReleased() const override { return _onReleasedProperty; }
    void SetOnReleased(Callback callback) override { _onReleasedProperty = std::move(callback); }
    const std::vector<TObj>& PooledObjects() const override { return _pooled; }

    virtual void ReleaseObject(const TObj& obj) override {
        if (PoolIdentity::IsMissing(obj)) {
            return;
        }
        Release(PoolIdentity::Key(obj));
    }

    // Releases only when the lease is the object's current hand-out.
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

    virtual void DisposeObj(const TObj& obj) override {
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
            if (!DisposeKey(_pooledKeys.front())) {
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

protected:
    // capacity only matters for a limited pool (maxSize > 0), where it may
    // lower the limit; nothing is created in advance.
    PoolCore(Callback disposeMethod, Callback onGet, Callback onReleased, int capacity, int maxSize)
        : _disposeMethod(std::move(disposeMethod)), _onGet(std::move(onGet)), _onReleased(std::move(onReleased)),
          _maxSize(maxSize), _hasLimit(maxSize > 0) {
        if (_hasLimit) {
            if (capacity > maxSize) {
                _maxSize = capacity;
            }
            _pooled.reserve(static_cast<size_t>(_maxSize));
            _available.Reserve(static_cast<size_t>(_maxSize));
            _busy.Reserve(static_cast<size_t>(_maxSize));
        }
    }

    // An idle object if there is one, else what `create` makes. A failing
    // create or on-get logs "Couldn't register object!\n<what>" and hands out
    // nothing; what the steps before the failure did stays done.
    template <class Create> TObj Acquire(Create&& create) {
        try {
            TObj obj{};
            uint64_t key = 0;
            if (!TakeIdle(&obj, &key)) {
                ApplyLimit();
                obj = create();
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
            kit::Log::Error(std::string("Couldn't register object!\n") + error.what());
            return TObj{};
        }
    }

    PoolLease<TObj> LeaseOf(TObj obj) const {
        PoolLease<TObj> lease;
        lease.object = std::move(obj);
        if (!PoolIdentity::IsMissing(lease.object)) {
            if (const Busy* busy = const_cast<PoolObjectMap<Busy>&>(_busy).Find(PoolIdentity::Key(lease.object))) {
                lease.serial = busy->serial;
            }
        }
        return lease;
    }

    // Takes an outside object in as idle; false when it is missing or tracked.
    bool AddIdle(const TObj& obj) {
        if (PoolIdentity::IsMissing(obj)) {
            return false;
        }
        const uint64_t key = PoolIdentity::Key(obj);
        if (Tracks(key)) {
            return false;
        }
        ApplyLimit();
        _pooled.push_back(obj);
        _pooledKeys.push_back(key);
        _available.PushBack(key, obj);
        return true;
    }

    // Where a pool keeps data beside an object, it drops it here: the object
    // was given back, disposed or found destroyed while idle.
    virtual void ForgetExtras(uint64_t /*key*/) {}

private:
    struct Busy {
        TObj object{};
        uint64_t serial = 0;
    };

    bool Tracks(uint64_t key) const { return _available.Contains(key) || _busy.Contains(key); }

    bool TakeIdle(TObj* obj, uint64_t* key) {
        while (!_available.Empty()) {
            const uint64_t top = _available.BackKey();
            _available.Remove(top, obj);
            if (PoolIdentity::IsMissing(*obj)) {
                // Destroyed while idle: it is gone, so the pool stops
                // counting it.
                ForgetPooled(top);
                ForgetExtras(top);
                continue;
            }
            *key = top;
            return true;
        }
        return false;
    }

    void Release(uint64_t key) {
        Busy busy;
        if (!_busy.Remove(key, &busy)) {
            return;
        }
        ForgetExtras(key);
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
        } else if (!_available.Remove(key, &obj)) {
            return false;
        }
        ForgetExtras(key);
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
    PoolObjectMap<TObj> _available;
    PoolObjectMap<Busy> _busy;
    Callback _disposeMethod;
    Callback _onGet;
    Callback _onReleased;
    int _maxSize;
    bool _hasLimit;
    uint64_t _serial = 0;
};

} // namespace PoolingSystem::source::Bases
