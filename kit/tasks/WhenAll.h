#pragma once

#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "kit/tasks/JoinAwaiter.h"
#include "kit/tasks/Task.h"

namespace kit {

// A task that ends when every one of `tasks` has ended, owning them meanwhile
// (dropping it kills those still running). It waits for all of them even after
// one failed, then rethrows the first failure in argument order (a fault before
// a cancellation); the other errors count as observed. Finished at once when all
// are. Results come back in argument order.

inline Task<> WhenAll(std::vector<Task<>> tasks) {
    std::vector<detail::TaskCoreBase*> cores;
    cores.reserve(tasks.size());
    for (auto& task : tasks) {
        cores.push_back(detail::TaskAccess::Core(task));
    }
    detail::JoinAwaiter join(cores, detail::JoinAwaiter::Mode::All);
    co_await join;
    detail::ThrowFirstFailure(cores);
}

template <class T>
    requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<detail::TaskCoreBase*> cores;
    cores.reserve(tasks.size());
    for (auto& task : tasks) {
        cores.push_back(detail::TaskAccess::Core(task));
    }
    detail::JoinAwaiter join(cores, detail::JoinAwaiter::Mode::All);
    co_await join;
    detail::ThrowFirstFailure(cores);
    std::vector<T> results;
    results.reserve(tasks.size());
    for (auto& task : tasks) {
        results.push_back(std::move(detail::TaskAccess::Core(task)->Value()));
    }
    co_return results;
}

// Tasks of different kinds; a Task<> when any of them has no result.
template <class... Ts>
    requires(sizeof...(Ts) == 0 || (std::is_void_v<Ts> || ...))
Task<> WhenAll(Task<Ts>... tasks) {
    std::vector<detail::TaskCoreBase*> cores{detail::TaskAccess::Core(tasks)...};
    detail::JoinAwaiter join(cores, detail::JoinAwaiter::Mode::All);
    co_await join;
    detail::ThrowFirstFailure(cores);
}

template <class... Ts>
    requires(sizeof...(Ts) > 0 && (!std::is_void_v<Ts> && ...))
Task<std::tuple<Ts...>> WhenAll(Task<Ts>... tasks) {
    std::vector<detail::TaskCoreBase*> cores{detail::TaskAccess::Core(tasks)...};
    detail::JoinAwaiter join(cores, detail::JoinAwaiter::Mode::All);
    co_await join;
    detail::ThrowFirstFailure(cores);
    co_return std::tuple<Ts...>(std::move(detail::TaskAccess::Core(tasks)->Value())...);
}

} // namespace kit
