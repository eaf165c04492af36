#include "kit/tasks/TaskGroup.h"

namespace kit {

struct TaskGroup::Entry final : detail::TaskListener {
    TaskGroup* group = nullptr;
    std::list<std::unique_ptr<Entry>>::iterator position;
    detail::TaskPromiseBase* promise = nullptr;    // a detached coroutine: it frees itself when done
    std::shared_ptr<detail::TaskCoreBase> shared; // a completion source's task

    void OnTaskCompleted(detail::TaskCoreBase& core) override {
        core.ReportIfUnobserved();
        group->Drop(*this);
    }
    void OnTaskDestroyed(detail::TaskCoreBase&) override { group->Drop(*this); }
};

TaskGroup::TaskGroup() = default;

TaskGroup::~TaskGroup() { KillAll(); }

void TaskGroup::Adopt(detail::TaskHandle handle, std::string name) {
    detail::TaskCoreBase* core = handle.Core();
    if (!core) {
        return;
    }
    if (!name.empty()) {
        core->SetName(std::move(name));
    }
    if (core->IsCompleted()) {
        core->ReportIfUnobserved();
        return; // handle goes out of scope and frees the finished task
    }
    auto entry = std::make_unique<Entry>();
    entry->group = this;
    entry->Listen(*core);
    if (handle.IsCoroutine()) {
        entry->promise = handle.Detach();
    } else {
        entry->shared = handle.TakeShared();
    }
    Entry& ref = *entry;
    _entries.push_back(std::move(entry));
    ref.position = std::prev(_entries.end());
}

void TaskGroup::Drop(Entry& entry) {
    // The entry is being told of its task's end; the task's frame frees itself
    // after the telling, so only the bookkeeping goes here.
    _entries.erase(entry.position);
}

void TaskGroup::KillAll() {
    while (!_entries.empty()) {
        std::unique_ptr<Entry> entry = std::move(_entries.front());
        _entries.pop_front();
        entry->StopListening();
        if (entry->promise) {
            detail::KillFrame(*entry->promise);
        }
    }
}

std::vector<std::string> TaskGroup::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : _entries) {
        names.push_back(entry->Listened() ? entry->Listened()->Name() : std::string());
    }
    return names;
}

} // namespace kit
