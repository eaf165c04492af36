#pragma once

// Forward declarations of kit/signals, for headers that only name these types.
namespace kit {

class SignalBus;
class SignalDeclarations;
class SignalBusInstaller;

} // namespace kit
