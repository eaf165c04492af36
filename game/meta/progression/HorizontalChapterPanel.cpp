/*
 * Lays out a chapter as a bar of mission badges and animates progress along it.
 * InitializeChapterVisuals waits for a chapter, fills the bar with pooled badges, and either sets
 * the fill and banner at once or, after a completed chapter, runs the fill beside
 * PlayChapterChangeSequence. UpdateChapterProgress moves the bar of the chapter on display and,
 * when that chapter is finished, goes on into InitializeChapterVisuals. They share the active
 * badges, the chapter on display, the laidOut flag and the stored tweens, which are killed before
 * new ones take their place.
 */
#include "game/meta/progression/HorizontalChapterPanel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTweens.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/ui/UITransition.h"
#include "game/core/util/ui/ProgressBar.h"
#include "game/meta/progression/ChapterHandler.h"
#include "game/meta/progression/ChapterMissionBadgeContainer.h"
#include "game/meta/progression/MissionBadge.h"
#include "kit/di/DiContainer.h"
#include "kit/tasks/Waits.h"
#include "kit/tasks/WhenAll.h"
#include "kit/tween/Easing.h"
#include "kit/tween/TweenTasks.h"
#include "kit/tween/Tweens.h"

namespace Game::Meta {
namespace {

constexpr const char* TitleKey = "shared_content_chapter";

void SetAlpha(engine::Image* image, float alpha) {
    if (image) {
        engine::Color colour = image->color();
        colour.a = alpha;
        image->SetColor(colour);
    }
}

// The badge stays inactive until TakeBadge switches it on, by which time its references are set.
MissionBadge* CreateBadge(engine::Transform* parent) {
    engine::RectTransform* rect = engine::UiFactory::CreateRect("MissionBadge", parent);
    engine::GameObject* object = rect->gameObject();
    object->SetActive(false);
    engine::Image* image = engine::UiFactory::CreateImage("_image", rect);
    engine::GameObject* tick = engine::UiFactory::CreateImage("_completedIcon", rect)->gameObject();
    engine::GameObject* vfx = engine::UiFactory::CreateRect("_vfx", rect)->gameObject();
    auto* badge = object->AddComponent<MissionBadge>();
    badge->image = image;
    badge->completedIcon = tick;
    badge->vfx = vfx;
    tick->SetActive(false);
    return badge;
}

} // namespace

HorizontalChapterPanel* HorizontalChapterPanel::Create(engine::Transform* parent) {
    engine::RectTransform* root = engine::UiFactory::CreateStretched(std::string(TemplateName), parent);
    root->gameObject()->SetActive(false);
    engine::Image* banner = engine::UiFactory::CreateImage("_bannerImage", root);
    engine::Image* second = engine::UiFactory::CreateImage("_secondBannerImage", root);
    engine::Image* fade = engine::UiFactory::CreateImage("_fadeImage", root);
    engine::GameObject* particles = engine::UiFactory::CreateRect("_particleEffect", root)->gameObject();
    engine::Text* title = engine::UiFactory::CreateText("_title", root, "");
    engine::RectTransform* track = engine::UiFactory::CreateRect("_progressBar", root);
    track->SetSizeDelta(engine::Vector2(600.0f, 40.0f));
    engine::RectTransform* filler = engine::UiFactory::CreateStretched("_filler", track);
    auto* bar = track->gameObject()->AddComponent<Core::ProgressBar>();
    bar->filler = filler;
    auto* panel = root->gameObject()->AddComponent<HorizontalChapterPanel>();
    panel->bannerImage = banner;
    panel->secondBannerImage = second;
    panel->fadeImage = fade;
    panel->particleEffect = particles;
    panel->title = title;
    panel->progressBar = bar;
    // Badges become children of the bar itself, so an anchor at 0.5 is the middle of the bar at
    // whatever width it has.
    panel->badgeParent = track;
    root->gameObject()->SetActive(true);
    return panel;
}

Lumarth::UIFramework::ScreenInfo HorizontalChapterPanel::RegisterTemplate(engine::Engine& engine) {
    const std::string name(TemplateName);
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        HorizontalChapterPanel* panel = Create(root.transform());
        static_cast<void>(panel);
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    return info;
}

// Without a chapter handler the source stays as it was, perhaps with empty functions, which is why
// the readers test each one before calling it. The functions hold a plain pointer, so the handler
// has to outlive their use.
void HorizontalChapterPanel::Inject(kit::DiContainer& container) {
    if (auto* chapters = container.TryResolve<ChapterHandler>()) {
        _state->source = {[chapters] { return chapters->CurrentChapter(); },
                   [chapters] { return chapters->CurrentChapterIndex(); },
                   [chapters] { return chapters->CurrentMissionIndex(); }};
    }
    _state->badgeContainer = ChapterMissionBadgeContainer::Load();
}

void HorizontalChapterPanel::OnOpening() {
    SetOffset(OffsetStart);
    if (engine::GameObject* effect = particleEffect.Get()) {
        effect->SetActive(false);
    }
    if (engine::Image* fade = fadeImage.Get()) {
        fade->gameObject()->SetActive(false);
    }
    // A finished layout is kept when the panel opens again. A first opening, or one after a layout
    // that did not reach its end, starts a new one.
    if (!_state->laidOut) {
        _state->tasks.Run(InitializeChapterVisuals(false), "HorizontalChapterPanel.InitializeChapterVisuals");
    }
}

// The stored tweens write to the bar, the title and this panel through captured pointers, so they
// have to stop before those objects go.
void HorizontalChapterPanel::OnDestroyed() {
    _state->progressTween.Kill();
    _state->changeSequence.Kill();
    _state->tasks.KillAll();
}

void HorizontalChapterPanel::SetOffset(float value) { _state->offset = value; }

// Creates a sprite the first time its name is asked for and returns the same object from then on,
// so missions with the same picture share one sprite. No name gives null.
engine::Sprite* HorizontalChapterPanel::SpriteNamed(const std::optional<std::string>& name) {
    if (!name) {
        return nullptr;
    }
    auto found = _state->sprites.find(*name);
    if (found == _state->sprites.end()) {
        found = _state->sprites.emplace(*name, engine::Object::Create<engine::Sprite>(*name)).first;
    }
    return found->second;
}

// The index counts from 0 and the title from 1, so index 0 reads as chapter 1. It is widened
// before the addition, so even the largest uint32_t cannot wrap to 0.
std::string HorizontalChapterPanel::Title() const {
    const uint32_t index = _state->source.CurrentChapterIndex ? _state->source.CurrentChapterIndex() : 0;
    return Core::LocaHelper::GetText(TitleKey, static_cast<int64_t>(index) + 1);
}

// Returns the punch so that a caller can wait for it: the layout after a completed chapter does,
// while UpdateChapterProgress lets it run beside the fill. The badge must not be null.
kit::Tweener HorizontalChapterPanel::PunchAndPlay(MissionBadge* badge) {
    badge->PlayVfx();
    return engine::TransformTweens::DOPunchScale(badge->transform(), engine::Vector3(0.1f), 0.25f, 1, 0.0f);
}

// Badges are appended in the order they are taken, so activeBadges[i] belongs to mission i. A
// pooled badge still has its former look; the caller has to reset its effect, place, picture and
// state.
MissionBadge* HorizontalChapterPanel::TakeBadge() {
    MissionBadge* badge = nullptr;
    if (!_state->pool.empty()) {
        badge = _state->pool.back();
        _state->pool.pop_back();
    } else {
        badge = CreateBadge(badgeParent.Get() ? badgeParent.Get() : transform());
    }
    badge->gameObject()->SetActive(true);
    _state->activeBadges.push_back(badge);
    return badge;
}

// Keeps the badges for the next layout instead of destroying them: going from three missions to
// five reuses three and builds two.
void HorizontalChapterPanel::ReturnBadges() {
    for (MissionBadge* badge : _state->activeBadges) {
        badge->gameObject()->SetActive(false);
        _state->pool.push_back(badge);
    }
    _state->activeBadges.clear();
}

kit::Task<> HorizontalChapterPanel::InitializeChapterVisuals(bool afterCompletion) {
    std::optional<ChapterData> chapter;
    // Asks again each frame until there is a chapter. An empty function counts as no chapter, so
    // the wait lasts until a source is set or the task is killed.
    while (!(chapter = _state->source.CurrentChapter ? _state->source.CurrentChapter() : std::nullopt)) {
        co_await kit::NextFrame();
    }
    // Done only after the wait, so the old chapter stays visible until there is one to replace it.
    // A fill tween left running would overwrite the fill set below.
    _state->progressTween.Kill();
    ReturnBadges();
    _state->chapterOnDisplay = chapter;
    const std::string name = Title();
    // After a completed chapter the old title stays for now; the change sequence swaps it while
    // the text is transparent.
    if (!afterCompletion) {
        if (engine::Text* text = title.Get()) {
            text->SetText(name);
        }
    }
    const uint32_t current = _state->source.CurrentMissionIndex ? _state->source.CurrentMissionIndex() : 0;
    const size_t count = chapter->Missions.size();
    Core::ProgressBar* bar = progressBar.Get();
    // Stays false until the layout reaches one of its two ends, so one cut short is repeated at
    // the next opening.
    _state->laidOut = false;
    MissionBadge* currentBadge = nullptr;
    for (size_t i = 0; i < count; ++i) {
        MissionBadge* badge = TakeBadge();
        badge->DisableVfx();
        // Anchored at its share of the bar, so it stays there as the bar is laid out.
        auto* rect = static_cast<engine::RectTransform*>(badge->transform());
        rect->SetAnchors(engine::Vector2(BadgeRatio(i, count), 0.5f), engine::Vector2(BadgeRatio(i, count), 0.5f));
        rect->SetAnchoredPosition(engine::Vector2(0.0f));
        badge->SetBadgeSprite(SpriteNamed(_state->badgeContainer
                                              ? _state->badgeContainer->ReturnMissionBadge(chapter->Missions[i])
                                              : std::nullopt));
        // Missions before the current one are done: with current at 2, badges 0 and 1.
        badge->SetBadgeState(i < current);
        if (i == current) {
            currentBadge = badge;
        }
    }
    // A position past the chapter's missions has no current badge: laid out
    // again at the next opening.
    if (!currentBadge) {
        co_return;
    }
    // The bar ends exactly at the current badge: mission 2 of 5 gives 3 / 6 = 0.5.
    const float ratio = BadgeRatio(current, count);
    engine::Sprite* banner = SpriteNamed(
        _state->badgeContainer ? _state->badgeContainer->ReturnMissionBanner(chapter->Missions[current]) : std::nullopt);
    if (!afterCompletion) {
        if (bar) {
            bar->SetFillAmount(ratio);
        }
        if (engine::Image* image = bannerImage.Get()) {
            image->SetSprite(banner);
        }
        _state->laidOut = true;
        co_return;
    }
    // The tween below starts from the fill it reads off the bar, so the bar has to be emptied
    // first.
    if (bar) {
        bar->SetFillAmount(0.0f);
    }
    kit::Tweener fill = kit::Tweens::To<float>(
        [bar] { return bar ? bar->FillAmount() : 0.0f; },
        [bar](float v) {
            if (bar) {
                bar->SetFillAmount(v);
            }
        },
        ratio, ProgressDuration);
    fill.SetEase(kit::Ease::InCubic);
    _state->progressTween = fill;
    std::vector<kit::Task<>> both;
    // The lambda captures nothing on purpose: its closure is gone after this statement while the
    // coroutine still runs, and parameters are kept in the coroutine's own frame. The badge is
    // punched only once the fill has reached it.
    both.push_back([](HorizontalChapterPanel* self, kit::Tweener tween, MissionBadge* reached) -> kit::Task<> {
        co_await kit::WaitForTween(tween);
        co_await kit::WaitForTween(self->PunchAndPlay(reached));
    }(this, fill, currentBadge));
    both.push_back(PlayChapterChangeSequence(banner, name));
    co_await kit::WhenAll(std::move(both));
    _state->laidOut = true;
}

// Shows the new picture on the second banner while the offset runs, then hands it to the main one.
// The name is taken by value because the coroutine uses it long after the call.
kit::Task<> HorizontalChapterPanel::PlayChapterChangeSequence(engine::Sprite* picture, std::string name) {
    if (engine::Image* second = secondBannerImage.Get()) {
        second->SetSprite(picture);
    }
    SetOffset(OffsetStart);
    engine::Image* fade = fadeImage.Get();
    if (fade) {
        fade->gameObject()->SetActive(true);
        SetAlpha(fade, 0.0f);
    }
    // A sequence still running would write the same offset and title as the new one.
    _state->changeSequence.Kill();
    engine::Text* text = title.Get();
    kit::Sequence sequence = kit::Tweens::Sequence();
    kit::Tweener offset =
        kit::Tweens::To<float>([this] { return _state->offset; }, [this](float v) { SetOffset(v); }, OffsetEnd, OffsetDuration);
    // The title turns transparent and grows to 1.5 here, so the two tweens appended below have
    // something to bring back. The overlay reaches half opacity after 1 s, within the 1.5 s of the
    // offset.
    offset.SetEase(kit::Ease::Linear).OnStart([this, fade, text] {
        if (fade) {
            engine::UiTweens::DOFade(fade, 0.5f, 1.0f);
        }
        if (engine::GameObject* effect = particleEffect.Get()) {
            effect->SetActive(true);
        }
        if (text) {
            engine::Color colour = text->color();
            colour.a = 0.0f;
            text->SetColor(colour);
            text->transform()->SetLocalScale(engine::Vector3(1.5f));
        }
    });
    sequence.Append(offset);
    if (text) {
        kit::Tweener scale = engine::TransformTweens::DOScale(text->transform(), 1.0f, 0.6f);
        // The text changes when the offset run is over and the title is still invisible; its
        // fade-in starts 0.05 s later. With the 0.6 s scale the sequence takes 1.5 + 0.6 = 2.1 s.
        scale.SetEase(kit::Ease::OutBack).OnStart([text, name] { text->SetText(name); });
        sequence.Append(scale);
        kit::Tweener appear = engine::UiTweens::DOFade(text, 1.0f, 0.25f);
        appear.SetDelay(0.05f);
        sequence.Join(appear);
    }
    _state->changeSequence = sequence;
    co_await kit::WaitForTween(sequence);
    // Both banners hold the same picture before the offset jumps back to its start.
    if (engine::Image* image = bannerImage.Get()) {
        image->SetSprite(picture);
    }
    SetOffset(OffsetStart);
    if (fade) {
        // Awaited so that the overlay is switched off only once it is fully transparent.
        co_await kit::WaitForTween(engine::UiTweens::DOFade(fade, 0.0f, 1.0f));
        fade->gameObject()->SetActive(false);
    }
    if (engine::GameObject* effect = particleEffect.Get()) {
        effect->SetActive(false);
    }
}

kit::Task<> HorizontalChapterPanel::UpdateChapterProgress(bool finished) {
    if (!_state->chapterOnDisplay || !_state->chapterOnDisplay->IsValid() || _state->activeBadges.empty()) {
        co_return;
    }
    // Counted from the badges on display, as the source may already be in the next chapter. The
    // position is held within them: 5 with three badges becomes 2. The check above rules out a
    // count of 0, for which count - 1 would wrap.
    const size_t count = _state->activeBadges.size();
    const size_t current =
        std::min<size_t>(_state->source.CurrentMissionIndex ? _state->source.CurrentMissionIndex() : 0, count - 1);
    _state->progressTween.Kill();
    Core::ProgressBar* bar = progressBar.Get();
    if (!bar) {
        co_return;
    }
    const float target = finished ? 1.0f : BadgeRatio(current, count);
    // A bar already at its target returns before anything plays, so a repeated call does not punch
    // the badge again.
    if (std::abs(bar->FillAmount() - target) < 0.01f) {
        co_return;
    }
    // With current at 2, badge 1 is punched and marked done. At 0 there is no badge before it, so
    // badge 0 is punched and keeps its state.
    MissionBadge* reached = _state->activeBadges[current == 0 ? 0 : current - 1];
    PunchAndPlay(reached);
    if (current != 0) {
        reached->SetBadgeState(true);
    }
    kit::Tweener fill = kit::Tweens::To<float>([bar] { return bar->FillAmount(); },
                                               [bar](float v) { bar->SetFillAmount(v); }, target, ProgressDuration);
    fill.SetEase(kit::Ease::InCubic);
    _state->progressTween = fill;
    co_await kit::WaitForTween(fill);
    // The old bar runs to its end first, because the new layout takes these badges back into the
    // pool.
    if (finished) {
        co_await InitializeChapterVisuals(true);
    }
}

} // namespace Game::Meta
