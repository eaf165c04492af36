#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "kit/tasks/Task.h"

namespace kit {

// Owns tasks that should die with their owner (a screen, a unit, a service):
// Run() hands a task over; the group drops it when it ends and kills every task
// still running when it is destroyed or KillAll() is called (their frames are
// destroyed, so their locals' destructors run). Errors of its tasks go to the
// unobserved-exception handler like those of forgotten tasks; cancellations are
// dropped. A task killed from inside its own code dies when it next suspends.
class TaskGroup {
public:
    TaskGroup();
    ~TaskGroup();
    TaskGroup(const TaskGroup&) = delete;
    TaskGroup& operator=(const TaskGroup&) = delete;

    template <class T>
    void Run(Task<T>&& task, std::string name = {}) {
        Adopt(detail::TaskAccess::Release(std::move(task)), std::move(name));
    }

    void KillAll();
    // Tasks still running.
    size_t Count() const { return _entries.size(); }
    std::vector<std::string> Names() const;

private:
    struct Entry;
    void Adopt(detail::TaskHandle handle, std::string name);
    void Drop(Entry& entry);

    std::list<std::unique_ptr<Entry>> _entries;
};

} // namespace kit
