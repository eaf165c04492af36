#pragma once

#include <exception>
#include <functional>
#include <utility>

namespace kit {

// What a stream delivers to: values, then at most one of error or completion.
// A missing error handler rethrows, so an unhandled stream error surfaces at
// whoever raised it instead of vanishing.
template <typename T>
class Observer {
public:
    using NextHandler = std::function<void(const T&)>;
    using ErrorHandler = std::function<void(std::exception_ptr)>;
    using CompletedHandler = std::function<void()>;

    Observer() = default;
    explicit Observer(NextHandler onNext, ErrorHandler onError = nullptr, CompletedHandler onCompleted = nullptr)
        : _onNext(std::move(onNext)), _onError(std::move(onError)), _onCompleted(std::move(onCompleted)) {}

    void OnNext(const T& value) const {
        if (_onNext) {
            _onNext(value);
        }
    }
    void OnError(std::exception_ptr error) const {
        if (_onError) {
            _onError(error);
        } else if (error) {
            std::rethrow_exception(error);
        }
    }
    void OnCompleted() const {
        if (_onCompleted) {
            _onCompleted();
        }
    }

private:
    NextHandler _onNext;
    ErrorHandler _onError;
    CompletedHandler _onCompleted;
};

} // namespace kit
