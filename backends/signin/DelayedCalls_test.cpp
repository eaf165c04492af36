#include "backends/signin/DelayedCalls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace backends::DelayedCalls_test {
namespace {

TEST(DelayedCalls, RunOnTheirFrameInPostOrderNeverInsideThePost) {
    engine::Engine loop;
    DelayedCalls calls(loop);
    std::vector<std::string> ran;
    calls.Post(2, [&] { ran.push_back("b@" + std::to_string(loop.GetTime().frameCount)); });
    calls.Post(1, [&] {
        ran.push_back("a@" + std::to_string(loop.GetTime().frameCount));
        // Posted while running: waits for its own frame.
        calls.Post(0, [&] { ran.push_back("c@" + std::to_string(loop.GetTime().frameCount)); });
    });
    calls.Post(2, [&] { ran.push_back("d@" + std::to_string(loop.GetTime().frameCount)); });
    EXPECT_TRUE(ran.empty());
    loop.Run(3, 0.02f);
    EXPECT_EQ(ran, (std::vector<std::string>{"a@1", "b@2", "d@2", "c@2"}));
    EXPECT_EQ(calls.Pending(), 0u);
}

} // namespace
} // namespace backends::DelayedCalls_test
