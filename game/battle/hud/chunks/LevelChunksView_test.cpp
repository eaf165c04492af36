/*
 * Fires level-start signals at a real row and compares what its nodes show. Each node is boiled
 * down to a short word by Look, so a whole row reads as a list such as "complete+", "active", "-".
 * The tests send the signals through the rig's bus instead of calling the view, which covers its
 * subscription as well. Later starts in a test reuse the nodes of earlier ones, so their order is
 * part of what is tested.
 */
#include "game/battle/hud/chunks/LevelChunksView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/battle/flow/types/LevelConfig.h"
#include "game/battle/flow/types/LevelIdentifier.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/hud/chunks/LevelChunkViewItem.h"
#include "game/battle/hud/testing/HudRig.h"

namespace Game::Core::LevelChunksView_test {
namespace {

// "complete", "active" or "inactive" by the looks a node shows, with "+"
// when its stem to the next node shows; "-" for a hidden node.
std::string Look(const LevelChunkViewItem* item) {
    // Reads the node's own flag, so the answer does not depend on whether the row around it is
    // hidden.
    if (!item->gameObject()->activeSelf()) {
        return "-";
    }
    const bool done = item->_chunkCompleted->activeSelf();
    const bool playing = item->_chunkActive->activeSelf();
    const bool toCome = item->_chunkInactive->activeSelf();
    // A completed mark needs the to-come look beneath it to read as "complete"; a node showing
    // none of the three looks reads "?" and matches no expected row.
    std::string look = done && toCome ? "complete" : playing && !toCome ? "active" : toCome ? "inactive" : "?";
    return look + (item->_chunkStem->activeSelf() ? "+" : "");
}

class ChunkProgress : public ::testing::Test {
protected:
    void SetUp() override {
        hud.Start();
        // Comes after Start because the view needs the rig's canvas as its parent and the running
        // mission's signal bus.
        view = LevelChunksView::Create(hud.canvas->transform());
    }
    void StartChunk(int index, int count) {
        // Each chunk is a level of its own here: indices 0, 1 and 2 become levels 10, 11 and 12.
        const LevelIdentifier id(10 + index, LevelType::Regular);
        auto runtime = std::make_shared<LevelRuntimeConfig>(id, LevelConfig(id));
        runtime->WithChunkInfo(index, count);
        LevelStartedSignal started;
        started.RuntimeConfig = runtime;
        hud.Bus().Fire(started);
    }
    std::vector<std::string> Nodes() const {
        std::vector<std::string> looks;
        for (size_t i = 0; i < view->ItemCount(); ++i) {
            looks.push_back(Look(view->Item(i)));
        }
        return looks;
    }

    UI::Testing::HudRig hud;
    LevelChunksView* view = nullptr;
};

TEST_F(ChunkProgress, AThreeChunkMissionMarksEachChunkAsItIsReached) {
    EXPECT_FALSE(view->gameObject()->activeSelf()) << "hidden until a mission of chunks starts";
    using Nodes = std::vector<std::string>;
    const struct {
        int index;
        Nodes nodes;
    } steps[] = {
        {0, {"active+", "inactive+", "inactive"}},
        {1, {"complete+", "active+", "inactive"}},
        {2, {"complete+", "complete+", "active"}},
    };
    for (const auto& step : steps) {
        StartChunk(step.index, 3);
        EXPECT_TRUE(view->gameObject()->activeSelf()) << step.index;
        // The local alias Nodes hides the fixture's method of that name, hence the explicit this.
        EXPECT_EQ(this->Nodes(), step.nodes) << step.index;
    }
    EXPECT_EQ(view->Item(1)->transform()->parent(), view->Item(0)->transform()->parent())
        << "copies of the first node, beside it";
}

TEST_F(ChunkProgress, AShorterMissionHidesTheNodesItDoesNotNeedAndOneChunkHidesTheRow) {
    StartChunk(0, 3);
    // The third node exists from the start before, so a mission of two chunks must hide it, and
    // the stem of the second node must go.
    StartChunk(1, 2);
    EXPECT_EQ(Nodes(), (std::vector<std::string>{"complete+", "active", "-"}));
    StartChunk(0, 1);
    EXPECT_FALSE(view->gameObject()->activeSelf());
    EXPECT_EQ(view->ItemCount(), 3u) << "the nodes stay for the next mission";
}

} // namespace
} // namespace Game::Core::LevelChunksView_test
