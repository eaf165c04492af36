#include "kit/core/TypeName.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace kit::type_name_test {
struct Probe {};
} // namespace kit::type_name_test

namespace TypeName_test {

TEST(TypeName, NamesTypesAsWritten) {
    EXPECT_EQ(kit::ReadableTypeName(typeid(kit::type_name_test::Probe)), "kit::type_name_test::Probe");
    EXPECT_EQ(kit::ReadableTypeName(typeid(int)), "int");
    EXPECT_EQ(kit::ReadableTypeName(std::type_index(typeid(std::map<int, kit::type_name_test::Probe>))),
              "std::map<int, kit::type_name_test::Probe, std::less<int>, "
              "std::allocator<std::pair<int const, kit::type_name_test::Probe> > >");
}

} // namespace TypeName_test
