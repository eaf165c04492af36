#pragma once

// Forward declarations of kit/tasks, for headers that only name these types.
// The default template arguments live here, so every declaration agrees.
namespace kit {

template <class T = void>
class Task;
template <class T = void>
class TaskCompletionSource;
class TaskGroup;
class TaskScheduler;
class CancellationToken;
class CancellationTokenSource;
class CancellationTokenRegistration;

} // namespace kit
