/*
 * Resolves the object to the method's declaring class before the virtual InvokeAt runs; a static
 * method skips this and gets a null target.
 */
#include "kit/reflect/MethodInfo.h"

#include <stdexcept>

#include "kit/reflect/TypeInfo.h"

namespace kit {

std::any MethodInfo::Invoke(const ObjectRef& obj, std::span<const std::any> args) const {
    void* target = nullptr;
    if (!IsStatic()) {
        target = obj.As(DeclaringType());
        if (!target) {
            throw std::invalid_argument("Method " + Name() + " needs an object of " + DeclaringType().FullName());
        }
    }
    return InvokeAt(target, args);
}

} // namespace kit
