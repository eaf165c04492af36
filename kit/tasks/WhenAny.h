#pragma once

#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "kit/tasks/JoinAwaiter.h"
#include "kit/tasks/Task.h"

namespace kit {

// A task that ends with the first of `tasks` to end, giving its index (and its
// result). When some have already ended, the lowest such index wins at once. A
// winner that failed makes WhenAny fail the same way. The losers run on for as
// long as the WhenAny task lives and are killed with it: `co_await WhenAny(...)`
// on temporaries ends them as soon as the winner is known. Without tasks it fails
// with std::invalid_argument.

inline Task<int> WhenAny(std::vector<Task<>> tasks) {
    if (tasks.empty()) {
        throw std::invalid_argument("WhenAny needs at least one task");
    }
    std::vector<detail::TaskCoreBase*> cores;
    cores.reserve(tasks.size());
    for (auto& task : tasks) {
        cores.push_back(detail::TaskAccess::Core(task));
    }
    detail::JoinAwaiter join(cores, detail::JoinAwaiter::Mode::Any);
    const int winner = co_await join;
    cores[winner]->ThrowIfFailed();
    co_return winner;
}

template <class T>
    requires(!std::is_void_v<T>)
Task<std::pair<int, T>> WhenAny(std::vector<Task<T>> tasks) {
    if (tasks.empty()) {
        throw std::invalid_argument("WhenAny needs at least one task");
    }
    std::vector<detail::TaskCoreBase*> cores;
    cores.reserve(tasks.size());
    for (auto& task : tasks) {
        cores.push_back(detail::TaskAccess::Core(task));
    }
    detail::JoinAwaiter join(cores, detail::JoinAwaiter::Mode::Any);
    const int winner = co_await join;
    cores[winner]->ThrowIfFailed();
    co_return std::pair<int, T>(winner, std::move(detail::TaskAccess::Core(tasks[winner])->Value()));
}

// Tasks of any kinds; gives the winner's index.
template <class... Ts>
    requires(sizeof...(Ts) > 0)
Task<int> WhenAny(Task<Ts>... tasks) {
    std::vector<detail::TaskCoreBase*> cores{detail::TaskAccess::Core(tasks)...};
    detail::JoinAwaiter join(cores, detail::JoinAwaiter::Mode::Any);
    const int winner = co_await join;
    cores[winner]->ThrowIfFailed();
    co_return winner;
}

} // namespace kit
