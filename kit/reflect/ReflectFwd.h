#pragma once

// Forward declarations for class headers that declare their description:
//
//     static void Describe(kit::TypeBuilder<CurrencyData>& type);
//
// and keep the builder itself out of the header.
namespace kit {

class TypeInfo;
class EnumInfo;
class MemberInfo;
class DataMemberInfo;
class FieldInfo;
class PropertyInfo;
class MethodInfo;
class ObjectRef;
template <class T>
class TypeBuilder;
template <class E>
class EnumBuilder;

} // namespace kit
