/*
 * Opens a small made-up screen in a real UIFrame and checks the files, pixels, tree text and log
 * lines that UiSnapshotRecorder produces. RegisterFixture builds the screen as a prefab with parts
 * at known places, Fixture puts it in the panel layer before the frame is built, and Step runs
 * engine frames so that the recorder's hook fires. Count and Pixel then look into the PNG read
 * back. A test has to step once before it opens the screen, since the recorder finds and
 * subscribes to the UIFrame in its hook.
 */
#include "app/snapshots/UiSnapshotRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/snapshots/PngFile.h"
#include "app/snapshots/UiSnapshotDrawer.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/ui/GameUISettings.h"
#include "game/core/ui/LayerInfo.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIFrame.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UISettings.h"
#include "game/core/ui/UITransition.h"
#include "kit/core/Log.h"
#include "kit/testing/TempDir.h"

namespace app::UiSnapshotRecorder_test {
namespace {

// A screen of a few boxes: a red box, a white label on a blue box, a green
// button that takes no finger, and two parts that must not show (one
// switched off, one faded out). Screen pixels, y up, on the 1080 × 1920
// screen; the picture is half that.
class FixtureScreen final : public Lumarth::UIFramework::UIScreen<> {
public:
    // Matches the panel layer in which Fixture registers the screen.
    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }
};

constexpr Rgb Red{255, 0, 0};
constexpr Rgb White{255, 255, 255};
constexpr Rgb Green{0, 255, 0};
constexpr Rgb Magenta{255, 0, 255};
// Has to equal what the drawer makes of engine::Color::yellow(); with any other value the check
// that no yellow is drawn would pass whatever the picture holds.
constexpr Rgb Yellow{255, 235, 4};

// With anchors and pivot in the parent's bottom left corner, the position is that corner's offset
// and the size delta is the size itself: x 100-300 gives position 100 and size 200. The numbers
// are screen pixels as long as the parent fills the screen.
engine::RectTransform* At(engine::RectTransform* rect, float x0, float y0, float x1, float y1) {
    rect->SetAnchors(engine::Vector2(0.0f), engine::Vector2(0.0f));
    rect->SetPivot(engine::Vector2(0.0f));
    rect->SetAnchoredPosition(engine::Vector2(x0, y0));
    rect->SetSizeDelta(engine::Vector2(x1 - x0, y1 - y0));
    return rect;
}

Lumarth::UIFramework::ScreenInfo RegisterFixture(engine::Engine& engine) {
    engine.Prefabs().Register("FixtureScreen", [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        // Anchors from 0 to 1 with no size delta stretch the root over its whole parent, which At
        // relies on for the parts below.
        rect->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
        rect->SetSizeDelta(engine::Vector2(0.0f));
        root.AddComponent<FixtureScreen>();
        engine::Image* red = engine::UiFactory::CreateImage("RedBox", rect);
        At(red->rectTransform(), 100.0f, 1600.0f, 300.0f, 1800.0f);
        red->SetColor(engine::Color::red());
        engine::Image* under = engine::UiFactory::CreateImage("LabelBox", rect);
        At(under->rectTransform(), 100.0f, 1300.0f, 500.0f, 1400.0f);
        under->SetColor(engine::Color(0.0f, 0.0f, 0.5f, 1.0f));
        // The colour is left as CreateText sets it; the test looks for these glyphs in white.
        engine::Text* label = engine::UiFactory::CreateText("Label", under->transform(), "AB 12");
        label->rectTransform()->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
        label->rectTransform()->SetSizeDelta(engine::Vector2(0.0f));
        engine::Button* button = engine::UiFactory::CreateButton("Button", rect);
        At(button->rectTransform(), 600.0f, 1600.0f, 900.0f, 1700.0f);
        button->gameObject()->GetComponent<engine::Image>()->SetColor(engine::Color::green());
        button->SetInteractable(false);
        engine::Image* hidden = engine::UiFactory::CreateImage("Hidden", rect);
        At(hidden->rectTransform(), 100.0f, 100.0f, 900.0f, 900.0f);
        hidden->SetColor(engine::Color::magenta());
        hidden->gameObject()->SetActive(false);
        engine::RectTransform* faded = engine::UiFactory::CreateStretched("Faded", rect);
        // The yellow image below stays active and opaque itself, so only the group's alpha can
        // keep it out of the picture.
        faded->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0.0f);
        engine::Image* yellow = engine::UiFactory::CreateImage("Yellow", faded);
        At(yellow->rectTransform(), 100.0f, 1000.0f, 900.0f, 1200.0f);
        yellow->SetColor(engine::Color::yellow());
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get("FixtureScreen");
    return info;
}

// The engine is declared before the frame pointer, and a test makes its recorder after the
// fixture, so the recorder is destroyed while the engine it refers to still exists.
struct Fixture {
    kit::testing::TempDir dir;
    engine::Engine engine;
    Lumarth::UIFramework::UIFrame* frame = nullptr;

    Fixture() {
        std::shared_ptr<Lumarth::UIFramework::UISettings> settings = Game::Core::GameUISettings::Create();
        // The screen has to be in its layer before BuildUIFrame reads the settings. The loop goes
        // by reference, or the push would land in a copy.
        for (Lumarth::UIFramework::LayerInfo& layer : settings->layers) {
            if (layer.Name == Game::Core::GameUISettings::PanelLayer) {
                layer.Screens.push_back(RegisterFixture(engine));
            }
        }
        frame = settings->BuildUIFrame();
        frame->Initialize();
    }
    void Step(int frames = 1) { engine.Run(frames, 1.0f / 60.0f); }
};

// Pixels of `colour` inside and outside a picture box.
struct Where {
    int inside = 0;
    int outside = 0;
};
// The box is half open: x1 and y1 are already outside. An empty box such as 0, 0, 0, 0 counts each
// match as outside, which the test uses to show that a colour is absent.
Where Count(const PngFile::Image& image, Rgb colour, int x0, int y0, int x1, int y1) {
    Where where;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 3;
            if (Rgb{image.rgb[at], image.rgb[at + 1], image.rgb[at + 2]} == colour) {
                (x >= x0 && x < x1 && y >= y0 && y < y1 ? where.inside : where.outside) += 1;
            }
        }
    }
    return where;
}
// Does no range check, so x and y must lie within the picture.
Rgb Pixel(const PngFile::Image& image, int x, int y) {
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 3;
    return {image.rgb[at], image.rgb[at + 1], image.rgb[at + 2]};
}

std::vector<std::string> Files(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(UiSnapshotRecorder, EachScreenOnceOpenedAsBoxesAndLabelsWithItsTreeBeside) {
    Fixture fixture;
    kit::LogCapture log;
    UiSnapshotRecorder recorder(fixture.engine, fixture.dir.Path().string());
    // Lets the hook find the UIFrame and subscribe. Without this frame the opening below would go
    // unseen.
    fixture.Step();
    fixture.frame->Open<FixtureScreen>();
    fixture.Step();
    // Read after the step, when the count still names the frame in which the picture was taken.
    const std::string name = UiSnapshotRecorder::FileName(fixture.engine.GetTime().frameCount, "FixtureScreen");
    ASSERT_EQ(Files(fixture.dir.Path()), (std::vector<std::string>{name, name.substr(0, name.size() - 4) + ".txt"}));
    // The boxes are the red one, the label's blue one and the button's green one. The hidden and
    // the faded image would make five.
    EXPECT_EQ(log.CountContaining("[UiSnapshot] " + name + ": FixtureScreen opened, 3 boxes, 1 labels, 1 buttons"), 1u);

    std::string error;
    const auto image = PngFile::Read(fixture.dir / name, error);
    ASSERT_TRUE(image) << error;
    ASSERT_EQ(image->width, 540);
    ASSERT_EQ(image->height, 960);
    // The red box, x 100-300 and y 1600-1800 up, is x 50-150 and y 60-160 down.
    EXPECT_EQ(Pixel(*image, 100, 110), Red);
    const Where red = Count(*image, Red, 50, 60, 150, 160);
    // The exact area shows that edges land on whole pixels and that nothing covers the box.
    EXPECT_EQ(red.inside, 100 * 100);
    EXPECT_EQ(red.outside, 0);
    // The label's glyphs sit in its box (x 50-250, y 260-310).
    const Where label = Count(*image, White, 50, 260, 250, 310);
    // A lower bound, because the number of lit dots depends on the font and its size. No white may
    // lie outside, which also holds the button to its grey outline, as a usable one would be
    // outlined in white.
    EXPECT_GT(label.inside, 40);
    EXPECT_EQ(label.outside, 0);
    // The button (x 300-450, y 110-160) takes no finger: outlined in grey
    // over its green.
    EXPECT_EQ(Pixel(*image, 300, 110), UiSnapshotDrawer::DisabledButtonOutline);
    // The button's middle, well clear of the outline two pixels wide.
    EXPECT_EQ(Pixel(*image, 375, 135), Green);
    // Switched off and faded out: not in the picture at all.
    EXPECT_EQ(Count(*image, Magenta, 0, 0, 0, 0).outside, 0);
    EXPECT_EQ(Count(*image, Yellow, 0, 0, 0, 0).outside, 0);

    std::ifstream tree(fixture.dir.Path() / (name.substr(0, name.size() - 4) + ".txt"));
    std::stringstream text;
    text << tree.rdbuf();
    // The tree keeps the object's full name, while the file name and the log line drop "(Clone)".
    EXPECT_NE(text.str().find("FixtureScreen(Clone)"), std::string::npos);
    EXPECT_NE(text.str().find("Label \"AB 12\""), std::string::npos);
    // The switched-off image is left out of the text as well as the picture.
    EXPECT_EQ(text.str().find("Hidden"), std::string::npos);

    // The next opening is a picture of its own; the whole UI on request.
    fixture.frame->Close<FixtureScreen>();
    // This frame passes between closing and opening, so the second picture gets a later frame
    // number and does not replace the first.
    fixture.Step();
    fixture.frame->Open<FixtureScreen>();
    fixture.Step();
    // Drawn at once, without a step. It shares the frame number with the picture before it, and
    // "UI" in place of the screen's name keeps the files apart.
    recorder.TakeWholeUi("at t00001.000.png");
    EXPECT_EQ(recorder.Written(), 3);
    EXPECT_EQ(log.CountContaining("the whole UI at t00001.000.png"), 1u);
    // Three pictures, each a PNG with its text file.
    EXPECT_EQ(Files(fixture.dir.Path()).size(), 6u);
}

TEST(UiSnapshotRecorder, AFolderThatCannotBeWrittenIsOneErrorAndTheEnd) {
    Fixture fixture;
    kit::LogCapture log;
    // Neither folder exists and the recorder does not make them, so the first write fails.
    UiSnapshotRecorder recorder(fixture.engine, (fixture.dir.Path() / "missing" / "deeper").string());
    fixture.Step();
    fixture.frame->Open<FixtureScreen>();
    fixture.Step();
    // The opening has already failed by now. This call returns before it draws, which keeps the
    // log at one error.
    recorder.TakeWholeUi("again");
    EXPECT_TRUE(recorder.Failed());
    EXPECT_EQ(recorder.Written(), 0);
    EXPECT_EQ(log.CountContaining("no more pictures of the UI are taken"), 1u);
}

TEST(UiSnapshotRecorder, NamesSortByFrameAndKeepToPlainCharacters) {
    EXPECT_EQ(UiSnapshotRecorder::FileName(734, "StandIn.BattleUi"), "f000734-StandIn.BattleUi.png");
    // Six digits are a minimum, so a seventh is kept and not cut. The slash must go, as it would
    // otherwise name a subfolder.
    EXPECT_EQ(UiSnapshotRecorder::FileName(1234567, "A/B C"), "f1234567-A_B_C.png");
    EXPECT_EQ(UiSnapshotRecorder::FileName(0, ""), "f000000-screen.png");
}

} // namespace
} // namespace app::UiSnapshotRecorder_test
