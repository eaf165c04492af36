#pragma once

#include <any>
#include <initializer_list>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

#include "kit/reflect/MemberInfo.h"
#include "kit/reflect/ReflectFwd.h"

namespace kit {

// A method reached by name. Arguments follow the exact-type rule of the
// setters; a wrong count or type throws std::invalid_argument, as calling a
// method wrongly is the caller's mistake. A void method returns an empty any.
class MethodInfo : public MemberInfo {
public:
    std::type_index ReturnType() const { return _returnType; }
    const std::vector<std::type_index>& ParameterTypes() const { return _parameterTypes; }

    std::any Invoke(const ObjectRef& obj, std::span<const std::any> args = {}) const;
    std::any Invoke(const ObjectRef& obj, std::initializer_list<std::any> args) const {
        return Invoke(obj, std::span<const std::any>(args.begin(), args.size()));
    }
    virtual std::any InvokeAt(void* obj, std::span<const std::any> args) const = 0;

protected:
    MethodInfo(std::string name, MemberAccess access, bool isStatic, const TypeInfo* declaring,
               std::type_index returnType, std::vector<std::type_index> parameterTypes)
        : MemberInfo(MemberKind::Method, std::move(name), access, isStatic, declaring), _returnType(returnType),
          _parameterTypes(std::move(parameterTypes)) {}

private:
    std::type_index _returnType;
    std::vector<std::type_index> _parameterTypes;
};

} // namespace kit
