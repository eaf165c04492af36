/*
 * Runs one table of paths through the splitter twice, once for each way of treating empty names,
 * and compares the names in order.
 */
#include "engine/scene/HierarchyPath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace HierarchyPath_test {

namespace {

struct PathCase {
    const char* path;
    std::vector<std::string> skipped;
    std::vector<std::string> kept;
};

// Copies the views into strings so that they compare directly with the expected lists.
std::vector<std::string> Names(std::string_view path, engine::EmptyNames empty) {
    std::vector<std::string> names;
    for (std::string_view part : engine::SplitHierarchyPath(path, empty)) {
        names.emplace_back(part);
    }
    return names;
}

class HierarchyPathSplit : public testing::TestWithParam<PathCase> {};

TEST_P(HierarchyPathSplit, CutsAtEverySlash) {
    const PathCase& c = GetParam();
    // The path is added to the message to show which row failed.
    EXPECT_EQ(Names(c.path, engine::EmptyNames::Skip), c.skipped) << c.path;
    EXPECT_EQ(Names(c.path, engine::EmptyNames::Keep), c.kept) << c.path;
}

// The rows differ between the two lists only where a name is empty: "/" has one before its slash
// and none after, so it gives nothing or a single "".
INSTANTIATE_TEST_SUITE_P(Paths, HierarchyPathSplit,
                         testing::Values(PathCase{"", {}, {}}, PathCase{"Canvas", {"Canvas"}, {"Canvas"}},
                                         PathCase{"Canvas/Panel/Button", {"Canvas", "Panel", "Button"},
                                                  {"Canvas", "Panel", "Button"}},
                                         PathCase{"a//b", {"a", "b"}, {"a", "", "b"}},
                                         PathCase{"/a", {"a"}, {"", "a"}}, PathCase{"a/", {"a"}, {"a"}},
                                         PathCase{"/", {}, {""}}, PathCase{"Name (1)/x y", {"Name (1)", "x y"},
                                                                           {"Name (1)", "x y"}}));

} // namespace

} // namespace HierarchyPath_test
