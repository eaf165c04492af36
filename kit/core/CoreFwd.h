#pragma once

// Forward declarations of kit/core, for headers that only name these types.
namespace kit {

class MainLoop;
class IClock;
class LoopService;
class PhaseHook;
class Disposable;
class CompositeDisposable;
template <class... Args>
class CallbackList;

} // namespace kit
