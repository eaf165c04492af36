#include "game/core/loading/LoadingController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "kit/tasks/Task.h"

namespace Game::Core::LoadingController_test {
namespace {

constexpr float Dt = 1.0f / 60.0f;

struct Stage {
    float cap;
    int readyAfterFrame; // the stage's condition turns true after this frame; -1: true from the start
};

struct ProgressCase {
    const char* name;
    std::vector<Stage> stages;
    // The bar's value at the end of every frame it changed (frame 0: before
    // the first frame).
    std::vector<std::pair<int64_t, float>> values;
};

// Runs the stages one after the other as the loader does and records the
// bar whenever it changed. At 60 frames a second a 0.1 s step is 6 frames.
std::vector<std::pair<int64_t, float>> RunStages(const std::vector<Stage>& stages, int frames, bool finishes = true) {
    engine::Engine engine;
    engine::GameObject* object = engine::GameObject::Create("Loading");
    // Inactive: the controller's own sequence stays out of the way.
    object->SetActive(false);
    LoadingController* controller = object->AddComponent<LoadingController>();

    std::vector<bool> ready(stages.size());
    for (size_t i = 0; i < stages.size(); ++i) {
        ready[i] = stages[i].readyAfterFrame < 0;
    }
    auto run = [](LoadingController* loading, const std::vector<Stage>* all, std::vector<bool>* flags) -> kit::Task<> {
        for (size_t i = 0; i < all->size(); ++i) {
            auto isReady = [flags, i] { return (*flags)[i]; };
            kit::Task<> stage = loading->WaitForTask((*all)[i].cap, isReady);
            co_await stage;
        }
    };
    std::vector<std::pair<int64_t, float>> values{{0, controller->LoadingProgress()}};
    kit::Task<> sequence = run(controller, &stages, &ready);
    if (controller->LoadingProgress() != values.back().second) {
        values.back().second = controller->LoadingProgress();
    }
    for (int frame = 1; frame <= frames; ++frame) {
        engine.Tick(Dt);
        if (controller->LoadingProgress() != values.back().second) {
            values.emplace_back(frame, controller->LoadingProgress());
        }
        for (size_t i = 0; i < stages.size(); ++i) {
            if (stages[i].readyAfterFrame == frame) {
                ready[i] = true;
            }
        }
    }
    EXPECT_EQ(sequence.IsCompletedSuccessfully(), finishes);
    return values;
}

TEST(LoadingProgress, StepsByAFiftiethEveryTenthOfASecondAndLandsOnEachCap) {
    const ProgressCase cases[] = {
        {"configuration already ready: straight to 0.5", {{0.5f, -1}}, {{0, 0.5f}}},
        {"configuration taking a little over 1 s: ten steps, one above the cap, then the cap",
         {{0.5f, 75}},
         {{0, 0.0f},
          {6, 0.05f},
          {12, 0.1f},
          {18, 0.15f},
          {24, 0.2f},
          {30, 0.25f},
          {36, 0.3f},
          {42, 0.35f},
          {48, 0.4f},
          {54, 0.45f},
          {60, 0.5f},
          {66, 0.55f},
          {78, 0.5f}}},
        {"all three stages: each starts where the previous one landed, and holds above its cap",
         {{0.5f, -1}, {0.9f, 40}, {1.0f, 100}},
         {{0, 0.5f},
          {6, 0.55f},
          {12, 0.6f},
          {18, 0.65f},
          {24, 0.7f},
          {30, 0.75f},
          {36, 0.8f},
          {42, 0.9f}, // the step to 0.85 and the cap in one frame
          {48, 0.95f},
          {54, 1.0f},
          {60, 1.05f},
          {102, 1.0f}}},
    };
    for (const ProgressCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto values = RunStages(c.stages, 150);
        ASSERT_EQ(values.size(), c.values.size());
        for (size_t i = 0; i < values.size(); ++i) {
            EXPECT_EQ(values[i].first, c.values[i].first) << "change " << i;
            EXPECT_NEAR(values[i].second, c.values[i].second, 1e-4f) << "change " << i;
        }
    }
}

TEST(LoadingProgress, AStageThatNeverFinishesHoldsTheBarJustAboveItsCap) {
    const auto values = RunStages({{0.5f, -1}, {0.9f, 100000}}, 600, false);
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values.back().first, 54);
    EXPECT_NEAR(values.back().second, 0.95f, 1e-4f);
}

} // namespace
} // namespace Game::Core::LoadingController_test
