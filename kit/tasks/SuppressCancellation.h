#pragma once

#include <coroutine>
#include <optional>
#include <type_traits>
#include <utility>

namespace kit {

// Wraps an awaitable so that cancellation comes back as a value instead of an
// OperationCanceledException: `co_await x.SuppressCancellationThrow()` gives
// true when a void wait was cancelled (false when it ended normally), and
// std::nullopt instead of a result for a cancelled Task<T>. Other errors are
// still thrown. The awaitable must tell Canceled() before await_resume().
template <class Awaiter>
class SuppressCancellation {
public:
    explicit SuppressCancellation(Awaiter&& awaiter) : _awaiter(std::move(awaiter)) {}

    bool await_ready() { return _awaiter.await_ready(); }
    template <class P>
    decltype(auto) await_suspend(std::coroutine_handle<P> handle) {
        return _awaiter.await_suspend(handle);
    }
    auto await_resume() {
        using Result = decltype(_awaiter.await_resume());
        if constexpr (std::is_void_v<Result>) {
            if (_awaiter.Canceled()) {
                return true;
            }
            _awaiter.await_resume();
            return false;
        } else {
            if (_awaiter.Canceled()) {
                return std::optional<Result>();
            }
            return std::optional<Result>(_awaiter.await_resume());
        }
    }

private:
    Awaiter _awaiter;
};

} // namespace kit
