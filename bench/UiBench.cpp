/*
 * Measures four UI costs: a pointer raycast, a frame with a moving touch, the relayout of a text
 * list and a dump of the UI tree. Each benchmark makes its own engine first, then its widgets, and
 * ticks one frame before the loop so that the first frame's work is not timed. BuildScreen
 * supplies the widgets for all but the list benchmark, which builds its own column.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/InputDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTreeDump.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

// A screen of `count` buttons with labels, in rows of ten panels.
engine::Canvas* BuildScreen(int count) {
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Canvas");
    engine::RectTransform* panel = nullptr;
    for (int i = 0; i < count; ++i) {
        // Index 0 starts a panel, so panel is set before the first button needs it. With 25
        // buttons, panels begin at 0, 10 and 20 and the last holds five.
        if (i % 10 == 0) {
            panel = engine::UiFactory::CreateStretched("Panel" + std::to_string(i / 10), canvas->transform());
        }
        engine::Button* b = engine::UiFactory::CreateButton("Button" + std::to_string(i), panel, "Label");
        engine::RectTransform* rt = b->rectTransform();
        rt->SetAnchors({0, 0}, {0, 0});
        // The strides scatter the buttons without random numbers, so every run has the same
        // screen. Button 30 lands at x 1110 % 1000 = 110 and y 1590 % 1800 = 1590. As 37 and 1000
        // share no factor, no two of the first 1000 buttons have the same x.
        rt->SetAnchoredPosition({static_cast<float>((i * 37) % 1000), static_cast<float>((i * 53) % 1800)});
    }
    return canvas;
}

} // namespace

// One "is the pointer over UI" question: canvases brought up to date, then
// every graphic tested, topmost first.
static void BM_UiRaycastAll(benchmark::State& state) {
    engine::Engine e;
    BuildScreen(static_cast<int>(state.range(0)));
    auto& events = e.Service<engine::EventSystem>();
    e.Tick(1.0f / 60.0f);
    engine::PointerEventData data;
    data.position = {540, 960};
    std::vector<engine::RaycastResult> hits;
    for (auto _ : state) {
        events.RaycastAll(data, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_UiRaycastAll)->Arg(100)->Arg(1000)->Complexity();

// A frame with a finger held down and moving over the screen.
static void BM_UiFrameWithFinger(benchmark::State& state) {
    engine::Engine e;
    BuildScreen(static_cast<int>(state.range(0)));
    auto& input = e.Service<engine::InputDevice>();
    e.Service<engine::EventSystem>();
    // The finger goes down once and is never lifted, so every timed frame belongs to the same
    // drag.
    input.TouchDown(0, {540, 960});
    e.Tick(1.0f / 60.0f);
    float x = 540;
    for (auto _ : state) {
        // The position changes on every frame: 547, 554 and so on up to 904, which is past 900, so
        // the next is 100. From there it climbs by 7 to 905 and wraps again.
        x = x > 900 ? 100 : x + 7;
        input.TouchMove(0, {x, 960});
        e.Tick(1.0f / 60.0f);
    }
}
BENCHMARK(BM_UiFrameWithFinger)->Arg(100)->Arg(1000);

// Relaying out a list of `n` text rows after one row's text changed.
static void BM_UiListRelayout(benchmark::State& state) {
    engine::Engine e;
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Canvas");
    engine::RectTransform* list = engine::UiFactory::CreateRect("List", canvas->transform());
    // Only the width is fixed here; the height is left to the fitter below, which follows the
    // rows.
    list->SetSizeDelta({600, 0});
    auto* group = list->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    group->SetChildForceExpandHeight(false);
    list->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    std::vector<engine::Text*> rows;
    for (int i = 0; i < state.range(0); ++i) {
        rows.push_back(engine::UiFactory::CreateText("Row" + std::to_string(i), list, "row " + std::to_string(i)));
    }
    e.Tick(1.0f / 60.0f);
    const int n = static_cast<int>(rows.size());
    // Counts rounds across the whole run; i % n picks the row and i / n the pass. With 50 rows,
    // rounds 0 to 49 set the long text and rounds 50 to 99 the short one, so each round really
    // changes one row.
    int i = 0;
    for (auto _ : state) {
        // Every row alternates between one line and three.
        rows[static_cast<size_t>(i % n)]->SetText((i / n) % 2 ? "short" : std::string(80, 'x'));
        ++i;
        // Brings the layout up to date at once, without a tick, so the rest of an engine frame
        // stays out of the timing.
        engine::Canvas::ForceUpdateCanvases();
    }
    state.counters["rebuilds"] = benchmark::Counter(
        static_cast<double>(e.Service<engine::UiSystem>().LayoutRebuildCount()), benchmark::Counter::kAvgIterations);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_UiListRelayout)->Arg(50)->Arg(100)->Arg(200)->Arg(500)->Complexity();

// Nothing changes between rounds, so each one dumps the same 100 buttons in ten panels. The result
// goes to DoNotOptimize so that the compiler cannot drop the work as unused.
static void BM_UiTreeDump(benchmark::State& state) {
    engine::Engine e;
    BuildScreen(static_cast<int>(state.range(0)));
    e.Tick(1.0f / 60.0f);
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::UiTreeDump::Dump());
    }
}
BENCHMARK(BM_UiTreeDump)->Arg(100);
