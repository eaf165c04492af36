#include "kit/json/Json.h"

#include <gtest/gtest.h>

#include "kit/core/Log.h"

namespace jsontest {

enum class Kind { None = 0, Big = 1, Small = 2 };
void Describe(kit::EnumBuilder<Kind>& e) {
    e.Name("Test.Kind").Values({{Kind::None, "None"}, {Kind::Big, "Big"}, {Kind::Small, "Small"}});
}

struct Inner {
    int a = 1;
    static void Describe(kit::TypeBuilder<Inner>& t) { t.Name("Test.Inner").Json("a", &Inner::a); }
};

struct Rec {
    int i = 0;
    Kind k = Kind::None;
    std::vector<Inner> list;
    std::map<Kind, int> byKind;
    static void Describe(kit::TypeBuilder<Rec>& t) {
        t.Name("Test.Rec");
        t.Json("i", &Rec::i);
        t.Json("k", &Rec::k);
        t.Json("list", &Rec::list);
        t.Json("by_kind", &Rec::byKind);
    }
};

TEST(JsonSmoke, RoundTrip) {
    Rec r;
    r.i = 5;
    r.k = Kind::Big;
    r.list = {Inner{2}, Inner{3}};
    r.byKind[Kind::Small] = 4;
    std::string text = kit::Json::Serialize(r);
    EXPECT_EQ(text, R"({"i":5,"k":"Big","list":[{"a":2},{"a":3}],"by_kind":{"Small":4}})");
    Rec back;
    auto result = kit::Json::Populate(text, back);
    EXPECT_TRUE(result.Ok());
    EXPECT_EQ(back.i, 5);
    EXPECT_EQ(back.k, Kind::Big);
    ASSERT_EQ(back.list.size(), 2u);
    EXPECT_EQ(back.byKind[Kind::Small], 4);
}

} // namespace jsontest
