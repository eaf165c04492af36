#pragma once

// Forward declarations of kit/di, for headers that only name these types
// (a service's `void Inject(kit::DiContainer&)`).
namespace kit {

class DiContainer;
class DiError;
class IHierarchyObject;
class IHierarchySource;
class IInjectable;
class IInitializable;
class IDisposable;
class Installer;
template <class TConcrete>
class BindingBuilder;
template <class TContract>
class BindBuilder;
template <class TConcrete>
class SubContainerBuilder;

} // namespace kit
