#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "kit/reactive/Observable.h"
#include "kit/reactive/Subject.h"
#include "kit/reactive/Unit.h"

namespace Game::Core {

// A handler of an ObservableEvent. C++ cannot compare two functions, so a
// handler's identity is the object made from the callable: keep the handler
// you added to remove it again (copies share the identity).
//
//     ObservableEvent<int>::Handler onPicked = [this](int index) { Pick(index); };
//     popup.OnPicked += onPicked;
//     ...
//     popup.OnPicked -= onPicked;
template <class... Args> class EventHandler {
public:
    EventHandler() = default;
    template <class F>
    requires(!std::same_as<std::remove_cvref_t<F>, EventHandler> && std::invocable<F&, const Args&...>)
        EventHandler(F function) // NOLINT: a lambda is the usual way to make one
        : _function(std::make_shared<const std::function<void(const Args&...)>>(std::move(function))) {}

    void operator()(const Args&... args) const { (*_function)(args...); }
    explicit operator bool() const { return _function != nullptr; }
    bool operator==(const EventHandler& other) const { return _function == other._function; }

private:
    std::shared_ptr<const std::function<void(const Args&...)>> _function;
};

namespace detail {

// What both forms share: handlers first, in the order they were added, then
// the stream's observers. A delivery works on the handlers as they were when
// it began (added or removed ones count from the next delivery); the stream
// follows kit's rule for its observers. Nothing is caught: a failing handler
// or observer ends this delivery (everything after it misses the value) and
// its exception reaches the caller; the event itself stays usable.
template <class Handler, class Value> class ObservableEventCore {
public:
    ObservableEventCore() = default;
    ObservableEventCore(const ObservableEventCore&) = delete;
    ObservableEventCore& operator=(const ObservableEventCore&) = delete;
    ~ObservableEventCore() { Clear(); }

    void Add(Handler handler) {
        if (handler) {
            _actions.push_back(std::move(handler));
        }
    }
    // Removes the most recently added occurrence; an unknown handler changes nothing.
    void Remove(const Handler& handler) {
        auto found = std::find(_actions.rbegin(), _actions.rend(), handler);
        if (found != _actions.rend()) {
            _actions.erase(std::next(found).base());
        }
    }

    // The stream, made on the first call; values sent before it existed are
    // not kept for it.
    kit::Observable<Value> AsObservable() {
        if (!_subject) {
            _subject = std::make_unique<kit::Subject<Value>>();
        }
        return _subject->AsObservable();
    }

    // Drops every handler and ends the stream without telling its observers;
    // they subscribe again through AsObservable.
    void Clear() {
        _actions.clear();
        if (_subject) {
            _subject->Dispose();
            _subject.reset();
        }
    }

    size_t HandlerCount() const { return _actions.size(); }

protected:
    template <class Call> void Deliver(const Value& value, Call&& call) {
        const std::vector<Handler> handlers = _actions;
        for (const Handler& handler : handlers) {
            call(handler);
        }
        if (_subject) {
            _subject->OnNext(value);
        }
    }

private:
    std::vector<Handler> _actions;
    std::unique_ptr<kit::Subject<Value>> _subject;
};

} // namespace detail

// An event that callers either subscribe to with handlers (+= and -=) or
// observe as a reactive stream; the owner fires it with SafeInvoke.
// ObservableEvent<> is the twin without a value (its stream carries kit::Unit).
template <class T = void> class ObservableEvent : public detail::ObservableEventCore<EventHandler<T>, T> {
public:
    using Handler = EventHandler<T>;

    ObservableEvent& operator+=(Handler handler) {
        this->Add(std::move(handler));
        return *this;
    }
    ObservableEvent& operator-=(const Handler& handler) {
        this->Remove(handler);
        return *this;
    }
    friend ObservableEvent& operator+(ObservableEvent& event, Handler handler) { return event += std::move(handler); }
    friend ObservableEvent& operator-(ObservableEvent& event, const Handler& handler) { return event -= handler; }

    // Safe only against there being no handler or observer.
    void SafeInvoke(const T& value) {
        this->Deliver(value, [&value](const Handler& handler) { handler(value); });
    }
};

template <> class ObservableEvent<void> : public detail::ObservableEventCore<EventHandler<>, kit::Unit> {
public:
    using Handler = EventHandler<>;

    ObservableEvent& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }
    ObservableEvent& operator-=(const Handler& handler) {
        Remove(handler);
        return *this;
    }
    friend ObservableEvent& operator+(ObservableEvent& event, Handler handler) { return event += std::move(handler); }
    friend ObservableEvent& operator-(ObservableEvent& event, const Handler& handler) { return event -= handler; }

    void SafeInvoke() {
        Deliver(kit::Unit{}, [](const Handler& handler) { handler(); });
    }
};

} // namespace Game::Core
