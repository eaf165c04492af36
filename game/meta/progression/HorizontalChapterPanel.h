#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CoreFwd.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/meta/progression/types/ChapterData.h"
#include "game/meta/progression/types/IChapterPanel.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskGroup.h"
#include "kit/tween/Sequence.h"
#include "kit/tween/Tweener.h"
#include "kit/di/DiFwd.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
} // namespace engine
namespace Game::Core {
class ProgressBar;
}

namespace Game::Meta {

class ChapterMissionBadgeContainer;
class MissionBadge;

// The main menu's chapter strip: the chapter's title, a bar with one badge
// per mission spaced evenly between its ends (badge i of n at
// (i + 1) / (n + 1)), done missions green with a tick, and the banner of the
// mission to play next. After a completed chapter the bar fills up and the
// next chapter is laid out with the banner's change sequence, which drives
// the banner material's "_offset" from 0.001 to 10.
class HorizontalChapterPanel final : public Lumarth::UIFramework::UIScreen<>, public IChapterPanel {
public:
    static constexpr std::string_view TemplateName = "HorizontalChapterPanel";
    static constexpr float OffsetStart = 0.001f;
    static constexpr float OffsetEnd = 10.0f;
    static constexpr float ProgressDuration = 1.75f;
    static constexpr float OffsetDuration = 1.5f;

    // Where the chapter on display comes from (the chapter handler in a game).
    struct ChapterSource {
        std::function<std::optional<ChapterData>()> CurrentChapter;
        std::function<uint32_t()> CurrentChapterIndex;
        std::function<uint32_t()> CurrentMissionIndex;
    };

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);
    // Builds the panel's tree under `parent` (switched off while it is built).
    static HorizontalChapterPanel* Create(engine::Transform* parent);

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }

    void Inject(kit::DiContainer& container);
    void Use(ChapterSource source, std::shared_ptr<ChapterMissionBadgeContainer> badges) {
        _state->source = std::move(source);
        _state->badgeContainer = std::move(badges);
    }

    kit::Task<> InitializeChapterVisuals(bool afterCompletion);
    kit::Task<> PlayChapterChangeSequence(engine::Sprite* picture, std::string name);
    kit::Task<> UpdateChapterProgress(bool finished);

    bool IsLaidOut() const { return _state->laidOut; }
    float Offset() const { return _state->offset; }
    const std::vector<MissionBadge*>& Badges() const { return _state->activeBadges; }
    // The fill share of badge i of n.
    static float BadgeRatio(size_t index, size_t count) {
        return static_cast<float>(index + 1) / static_cast<float>(count + 1);
    }

    engine::Ref<engine::Image> bannerImage;
    engine::Ref<engine::Image> secondBannerImage;
    engine::Ref<engine::Image> fadeImage;
    engine::Ref<engine::GameObject> particleEffect;
    engine::Ref<engine::Text> title;
    engine::Ref<Core::ProgressBar> progressBar;
    engine::Ref<engine::Transform> badgeParent;

protected:
    void OnOpening() override;
    void OnDestroyed() override;

private:
    MissionBadge* TakeBadge();
    void ReturnBadges();
    void SetOffset(float value);
    engine::Sprite* SpriteNamed(const std::optional<std::string>& name);
    std::string Title() const;
    kit::Tweener PunchAndPlay(MissionBadge* badge);

    struct State {
        ChapterSource source;
        std::shared_ptr<ChapterMissionBadgeContainer> badgeContainer;
        std::optional<ChapterData> chapterOnDisplay;
        std::vector<MissionBadge*> activeBadges;
        std::vector<MissionBadge*> pool;
        std::map<std::string, engine::Sprite*> sprites;
        kit::Tweener progressTween;
        kit::Sequence changeSequence;
        kit::TaskGroup tasks;
        float offset = OffsetStart;
        bool laidOut = false;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Meta
