#include "backends/content/HttpContentServerClient.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "backends/content/ContentFolderServer.h"
#include "engine/core/Engine.h"
#include "engine/web/WebRequestService.h"
#include "engine/web/testing/LoopbackResponder.h"
#include "kit/tasks/Task.h"
#include "kit/testing/TempDir.h"

namespace backends::HttpContentServerClient_test {
namespace {

// One answer as a test sees it.
struct Answer {
    int calls = 0;
    int64_t frame = -1;
    ContentResponse response;
};

class ContentServerTest : public ::testing::Test {
protected:
    static constexpr float Dt = 0.25f; // exact in binary, so time-outs land on exact frames
    static constexpr int MaxFrames = 200;

    void SetUp() override {
        Write("morsk_config/prod/fleet_v3.json", R"({"fleet": [1, 2, 3]})");
        Write("secret.txt", "outside the served folder");
        ASSERT_TRUE(server.Start()) << server.Error();
    }

    void Write(const std::string& relative, const std::string& text) {
        auto path = dir.Path() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    std::function<void(const ContentResponse&)> Record(Answer& answer) {
        return [this, &answer](const ContentResponse& r) {
            ++answer.calls;
            answer.frame = loop.GetTime().frameCount;
            answer.response = r;
        };
    }

    // Steps frames until the answer comes, giving the network a moment between
    // frames; bounded, so a broken case fails instead of hanging.
    Answer Get(const std::string& url, double timeout = 5.0) {
        Answer answer;
        client.Get(url, timeout, Record(answer));
        for (int i = 0; i < MaxFrames && answer.calls == 0; ++i) {
            loop.Tick(Dt);
            if (answer.calls == 0) {
                loop.Service<engine::WebRequestService>().WaitForActivity(20);
            }
        }
        return answer;
    }

    kit::testing::TempDir dir;
    ContentFolderServer server{dir.Path().string()};
    engine::Engine loop;
    HttpContentServerClient client{loop};
};

TEST_F(ContentServerTest, AFileOfTheFolderIsAnsweredWithItsBody) {
    Answer answer = Get(server.BaseUrl() + "/morsk_config/prod/fleet_v3.json");
    ASSERT_EQ(answer.calls, 1);
    EXPECT_TRUE(answer.response.Success);
    EXPECT_EQ(answer.response.StatusCode, 200);
    EXPECT_EQ(answer.response.Text, R"({"fleet": [1, 2, 3]})");
    EXPECT_TRUE(answer.response.Error.empty());
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].path, "/morsk_config/prod/fleet_v3.json");
}

TEST_F(ContentServerTest, MissingFilesAndPathsLeavingTheFolderAre404) {
    ContentFolderServer inner((dir.Path() / "morsk_config").string());
    ASSERT_TRUE(inner.Start()) << inner.Error();
    std::filesystem::create_symlink(dir.Path() / "secret.txt", dir.Path() / "morsk_config/link.txt");
    for (const char* path : {"/prod/missing.json", "/prod", "/../secret.txt", "/prod/../../secret.txt",
                             "/%2e%2e/secret.txt", "/..%2fsecret.txt", "/link.txt"}) {
        SCOPED_TRACE(path);
        Answer answer = Get(inner.BaseUrl() + path);
        ASSERT_EQ(answer.calls, 1);
        EXPECT_FALSE(answer.response.Success);
        EXPECT_EQ(answer.response.StatusCode, 404);
        EXPECT_EQ(answer.response.Error, "HTTP/1.1 404 Not Found");
        EXPECT_FALSE(answer.response.TimedOut);
    }
}

TEST_F(ContentServerTest, AServerThatNeverAnswersTimesOutOnAnExactFrame) {
    engine::testing::LoopbackResponder silent([](const engine::testing::Received&) { return std::nullopt; });
    Answer answer;
    const int64_t sentOn = loop.GetTime().frameCount;
    client.Get(silent.Url("/morsk_config/prod/fleet_v3.json"), 5.0, Record(answer));
    loop.Run(19, Dt);
    EXPECT_EQ(answer.calls, 0) << "4.75 s of 5 s passed";
    loop.Tick(Dt);
    ASSERT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.frame, sentOn + 20);
    EXPECT_FALSE(answer.response.Success);
    EXPECT_TRUE(answer.response.TimedOut);
    EXPECT_EQ(answer.response.Error, "Request timeout");
}

TEST_F(ContentServerTest, AStoppedServerIsAConnectionError) {
    const std::string url = server.BaseUrl() + "/morsk_config/prod/fleet_v3.json";
    server.Stop();
    Answer answer = Get(url);
    ASSERT_EQ(answer.calls, 1);
    EXPECT_FALSE(answer.response.Success);
    EXPECT_EQ(answer.response.StatusCode, 0);
    EXPECT_FALSE(answer.response.Error.empty());
}

kit::Task<void> Fetch(IContentServerClient& client, std::string url, std::optional<ContentResponse>& out) {
    ContentResponse response = co_await client.GetAsync(url, 5.0);
    out = response;
}

TEST_F(ContentServerTest, TheTaskFormAnswersLikeTheCallback) {
    std::optional<ContentResponse> response;
    kit::Task<void> task = Fetch(client, server.BaseUrl() + "/morsk_config/prod/fleet_v3.json", response);
    for (int i = 0; i < MaxFrames && !response; ++i) {
        loop.Tick(Dt);
        loop.Service<engine::WebRequestService>().WaitForActivity(20);
    }
    ASSERT_TRUE(response);
    EXPECT_EQ(response->Text, R"({"fleet": [1, 2, 3]})");
}

TEST(HttpContentServerClient, ATaskWhoseLoopGoesBeforeTheAnswerIsCancelled) {
    engine::testing::LoopbackResponder silent([](const engine::testing::Received&) { return std::nullopt; });
    std::optional<kit::Task<ContentResponse>> task;
    {
        engine::Engine loop;
        HttpContentServerClient client(loop);
        task = client.GetAsync(silent.Url("/x.json"), 0.0);
        loop.Tick(0.25f);
        EXPECT_FALSE(task->IsCompleted());
    }
    EXPECT_TRUE(task->IsCanceled());
}

TEST(ContentFolderServer, AMissingFolderDoesNotStart) {
    kit::testing::TempDir dir;
    ContentFolderServer server(dir / "nowhere");
    EXPECT_FALSE(server.Start());
    EXPECT_NE(server.Error().find("nowhere"), std::string::npos);
}

} // namespace
} // namespace backends::HttpContentServerClient_test
