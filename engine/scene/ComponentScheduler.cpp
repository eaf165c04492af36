/*
 * Runs Start and the per-frame callbacks of live components from main-loop hooks. OnEnabled queues
 * a component that has not started; RunStarts starts it, and Register adds it to the lists its
 * callback mask selects, which RunList walks. Each component stores its index in every list, so
 * leaving one only nulls an entry, and Compact closes the gaps after a pass.
 */
#include "engine/scene/ComponentScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectStore.h"
#include "kit/core/Log.h"

namespace engine {
namespace {
// Indexed by list, in the order of kCallbacks and kNames in RunList, and equal to the
// Component::Callback bits; these must change together.
constexpr uint8_t kListBits[4] = {1 << 0, 1 << 1, 1 << 2, 1 << 3};
}

ComponentScheduler::ComponentScheduler(Engine& engine) : _engine(engine) {
    _fixedHook = engine.AddHook(kit::Phase::FixedUpdate, kit::PhaseOrder::Components, [this] { RunList(kFixed); });
    // RunList takes its count after RunStarts, so a component started here gets its first Update
    // in the same frame.
    _updateHook = engine.AddHook(kit::Phase::Update, kit::PhaseOrder::Components, [this] {
        RunStarts();
        RunList(kUpdate);
    });
    // The engine's state components (animators, particles, audio) advance
    // after every script's Update and before the tasks of the phase.
    _engineHook =
        engine.AddHook(kit::Phase::Update, kit::PhaseOrder::Components + 50, [this] { RunList(kEngine); });
    _lateHook = engine.AddHook(kit::Phase::LateUpdate, kit::PhaseOrder::Components, [this] { RunList(kLate); });
}

ComponentScheduler::~ComponentScheduler() = default;

void ComponentScheduler::OnEnabled(Component* component) {
    if (component->_started) {
        Register(component);
        return;
    }
    // OnDisabled leaves a waiting entry in place, so this check stops a component that is switched
    // off and on before its Start from being queued twice.
    if (component->_pendingSlot < 0) {
        component->_pendingSlot = static_cast<int>(_pendingStart.size());
        _pendingStart.push_back(component);
    }
}

void ComponentScheduler::OnDisabled(Component* component) {
    for (int list = 0; list < kListCount; ++list) {
        int& slot = component->_slots[list];
        if (slot >= 0) {
            // Erasing would shift later entries, making their stored slots wrong and upsetting a
            // pass in progress.
            _lists[list][slot] = nullptr;
            slot = -1;
            _dirty[list] = true;
        }
    }
}

// Also clears the waiting entry, so no list here still points to the component. The lists hold raw
// pointers, so this must happen before it is freed.
void ComponentScheduler::Forget(Component* component) {
    OnDisabled(component);
    if (component->_pendingSlot >= 0) {
        _pendingStart[component->_pendingSlot] = nullptr;
        component->_pendingSlot = -1;
    }
}

void ComponentScheduler::Register(Component* component) {
    for (int list = 0; list < kListCount; ++list) {
        // The slot check prevents a double entry when Start disables and re-enables its component:
        // OnEnabled registers it, then RunStarts calls Register again.
        if ((component->_callbacks & kListBits[list]) && component->_slots[list] < 0) {
            component->_slots[list] = static_cast<int>(_lists[list].size());
            _lists[list].push_back(component);
        }
    }
}

void ComponentScheduler::RunStarts() {
    const size_t count = _pendingStart.size();
    if (count == 0) {
        return;
    }
    ObjectStore::CallbackScope scope(_engine.Objects());
    for (size_t i = 0; i < count; ++i) {
        Component* c = _pendingStart[i];
        if (!c) {
            continue;
        }
        _pendingStart[i] = nullptr;
        c->_pendingSlot = -1;
        // A component disabled while waiting loses its place; with its slot reset, the next
        // OnEnabled can queue it again.
        if (!c->_live || c->_started) {
            continue;
        }
        // Set before the call, so being re-enabled inside Start leads to Register and not to a
        // second Start.
        c->_started = true;
        c->Invoke(&Component::Start, "Start");
        if (c->_live && !c->_dead) {
            Register(c);
        }
    }
    // Components that went live during the pass start next frame.
    _pendingStart.erase(_pendingStart.begin(), _pendingStart.begin() + static_cast<std::ptrdiff_t>(count));
    // The erase moved the remaining entries forward, so their slots are rewritten: after 3
    // processed entries, slots 3 and 4 become 0 and 1.
    for (size_t i = 0; i < _pendingStart.size(); ++i) {
        if (_pendingStart[i]) {
            _pendingStart[i]->_pendingSlot = static_cast<int>(i);
        }
    }
}

void ComponentScheduler::RunList(List list) {
    auto& entries = _lists[list];
    // The count is fixed up front, so components a callback adds to this list wait for its next
    // pass.
    const size_t count = entries.size();
    if (count > 0) {
        ObjectStore::CallbackScope scope(_engine.Objects());
        static constexpr void (Component::*kCallbacks[kListCount])() = {
            &Component::FixedUpdate, &Component::Update, &Component::LateUpdate, &Component::EngineUpdate};
        static constexpr const char* kNames[kListCount] = {"FixedUpdate", "Update", "LateUpdate", "EngineUpdate"};
        const auto callback = kCallbacks[list];
        // One guard around the whole pass keeps the per-component cost at a
        // virtual call; after a throw the pass resumes with the next one.
        size_t i = 0;
        while (i < count) {
            try {
                for (; i < count; ++i) {
                    // Read through the vector each time: a callback may
                    // tombstone entries (never move them) while the pass runs.
                    if (Component* c = entries[i]) {
                        (c->*callback)();
                    }
                }
            } catch (const std::exception& e) {
                kit::Log::Error(e.what());
                // The throw skipped the loop's own increment, so i still points at the failing
                // component; without this step it would be called again.
                ++i;
            } catch (...) {
                kit::Log::Error(std::string("Unknown exception in ") + kNames[list] + " of '" +
                                (entries[i] ? entries[i]->name() : std::string("?")) + "'");
                ++i;
            }
        }
    }
    // Compacting moves entries, so it waits until the loop above has finished.
    if (_dirty[list]) {
        Compact(list);
    }
}

void ComponentScheduler::Compact(List list) {
    auto& entries = _lists[list];
    size_t write = 0;
    for (size_t read = 0; read < entries.size(); ++read) {
        if (Component* c = entries[read]) {
            // Slots follow their entries: [A, null, B] becomes [A, B] and B's slot goes from 2 to
            // 1.
            c->_slots[list] = static_cast<int>(write);
            entries[write++] = c;
        }
    }
    entries.resize(write);
    _dirty[list] = false;
}

// Nulled entries stay until the next compaction, so the list's size could be too high.
size_t ComponentScheduler::UpdateCount() const {
    return static_cast<size_t>(
        std::count_if(_lists[kUpdate].begin(), _lists[kUpdate].end(), [](Component* c) { return c != nullptr; }));
}

size_t ComponentScheduler::PendingStartCount() const {
    return static_cast<size_t>(
        std::count_if(_pendingStart.begin(), _pendingStart.end(), [](Component* c) { return c != nullptr; }));
}

} // namespace engine
