/*
 * Makes a short stack of images look like an endless reel. Spin builds the whole sequence up
 * front: after a pause, each tick hands the sprites one image along, moves the spin target and
 * then puts it back at rest. The next tick's hand-over hides that jump back. SetBooster shows a
 * booster without motion, and SpinDuration adds up the same tick durations that Spin uses. The
 * tweens that reveal the title run outside the sequence.
 */
#include "game/battle/hud/boosters/BoosterSlotView.h"

#include <memory>
#include <utility>

#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTweens.h"
#include "kit/core/Log.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/tween/Tweens.h"

namespace Game::Core::UI {

namespace {

engine::Color White(float alpha) { return engine::Color(1.0f, 1.0f, 1.0f, alpha); }

// The last tick takes as long as the one before it plus 1.5 s. For spinCount 15 that is 0.02 s for
// tick 0, 0.16 s for tick 14 and 1.66 s for tick 15.
float TickDuration(int tick, int spinCount) {
    const float linear = BoosterSlotView::FirstTickDuration + BoosterSlotView::TickGrowth * static_cast<float>(tick);
    return tick < spinCount ? linear : linear - BoosterSlotView::TickGrowth + BoosterSlotView::LastTickExtra;
}

} // namespace

float BoosterSlotView::SpinDuration(int index) {
    const int spinCount = index + ExtraTicks;
    float total = SpinPause;
    // The bound is inclusive, as in Spin, so index 0 runs 16 ticks: 1 + 1.35 + 1.66 = 4.01 s.
    // Index 1 gives 4.19 s.
    for (int tick = 0; tick <= spinCount; ++tick) {
        total += TickDuration(tick, spinCount);
    }
    return total;
}

void BoosterSlotView::SetTitle(const BoosterSlotViewProperties& properties) {
    if (engine::Text* title = _boosterTitle.Get()) {
        title->SetText(properties.Title);
        title->SetColor(White(properties.Locked ? 0.3f : 1.0f));
    }
}

void BoosterSlotView::SetBooster(const BoosterSlotViewProperties& properties) {
    SetTitle(properties);
    if (engine::Text* title = _boosterTitle.Get()) {
        // Spin leaves the title at double size until its reveal, so the scale is set back here.
        title->transform()->SetLocalScale(engine::Vector3(1.0f));
    }
    for (auto& image : _slots) {
        if (image) {
            image->SetSprite(properties.Icon);
        }
    }
}

engine::Sprite* BoosterSlotView::RandomSprite(const std::vector<engine::Sprite*>& sprites) const {
    if (sprites.empty()) {
        return nullptr;
    }
    return sprites[static_cast<size_t>(kit::EngineRandom::Shared().Range(0, static_cast<int32_t>(sprites.size())))];
}

void BoosterSlotView::Spin(const BoosterSlotViewProperties& properties, std::function<void()> onFinished) {
    engine::Text* title = _boosterTitle.Get();
    if (title) {
        title->SetText("");
    }
    for (auto& image : _slots) {
        if (image) {
            image->SetSprite(RandomSprite(properties.PossibleSprites));
        }
    }
    engine::RectTransform* target = _spinTarget.Get();
    // Two images are the minimum, as the reel's step is the distance between the first two.
    const bool hasReel = target != nullptr && _slots.size() >= 2 && _slots[0] && _slots[1];
    const float offset =
        hasReel ? _slots[0]->rectTransform()->anchoredPosition().y - _slots[1]->rectTransform()->anchoredPosition().y
                : 0.0f;
    _spinOffsetY = offset;
    // With images at 0 and -200 the offset is 200, which fits a positive _spinSpeed; a negative
    // one needs the first image below the second.
    if (!hasReel || (_spinSpeed < 0.0f && offset >= 0.0f) || (_spinSpeed > 0.0f && offset <= 0.0f)) {
        kit::Log::Warning("SLOT is wrong..");
        return;
    }
    const engine::Vector2 rest = target->anchoredPosition();
    const int spinCount = properties.Index + ExtraTicks;

    _seq->Kill(true);
    kit::Sequence seq = kit::Tweens::Sequence();
    seq.AppendInterval(SpinPause);
    if (title) {
        title->transform()->SetLocalScale(engine::Vector3(2.0f));
        engine::Color faded = title->color();
        faded.a = 0.0f;
        title->SetColor(faded);
    }

    // The state the ticks share, kept alive by the sequence's callbacks.
    const engine::Ref<BoosterSlotView> self(this);
    // The callbacks run long after this call returns, when the caller's properties may be gone
    // (BoosterUI passes a local), so they need a copy.
    auto shown = std::make_shared<BoosterSlotViewProperties>(properties);
    const engine::Ref<engine::RectTransform> spinTarget(target);
    for (int tick = 0; tick <= spinCount; ++tick) {
        // The icon enters on both of the last two ticks. A reel of a, b, c becomes b, c, icon and
        // then c, icon, icon, so the third image carries the icon into the second one's place and
        // the jump back to rest does not show there.
        const bool lastTwo = tick >= spinCount - 1;
        seq.AppendCallback([self, shown, lastTwo] {
            if (!self) {
                return;
            }
            // Every image takes the next one's sprite; a new one comes in last.
            std::vector<engine::Ref<engine::Image>>& reel = self->_slots;
            // Going upwards matters: each image reads its neighbour before that neighbour is
            // overwritten.
            for (size_t i = 0; i + 1 < reel.size(); ++i) {
                if (reel[i] && reel[i + 1]) {
                    reel[i]->SetSprite(reel[i + 1]->sprite());
                }
            }
            if (!reel.empty() && reel.back()) {
                reel.back()->SetSprite(lastTwo ? shown->Icon : self->RandomSprite(shown->PossibleSprites));
            }
        });
        const float goal = tick < spinCount ? _spinOffsetY : rest.y + _spinOffsetY;
        std::function<float()> getY = [spinTarget] { return spinTarget ? spinTarget->anchoredPosition().y : 0.0f; };
        std::function<void(float)> setY = [spinTarget](float y) {
            if (spinTarget) {
                engine::Vector2 at = spinTarget->anchoredPosition();
                at.y = y;
                spinTarget->SetAnchoredPosition(at);
            }
        };
        kit::Tweener move = kit::Tweens::To<float>(getY, setY, goal, TickDuration(tick, spinCount));
        move.SetEase(tick < spinCount ? kit::Ease::Linear : kit::Ease::OutBack).SetTarget(target);
        seq.Append(move);
        // The title starts to appear when the tick before the last ends, so its reveal plays while
        // the slow last tick still runs.
        const bool revealTitle = tick == spinCount - 1;
        seq.AppendCallback([self, shown, lastTwo, revealTitle, spinTarget, rest] {
            if (!self) {
                return;
            }
            // For a locked slot the second of these two writes restores the 0.3 alpha, after the
            // reveal's fade has ended at 1.
            if (lastTwo) {
                self->SetTitle(*shown);
            }
            engine::Text* shownTitle = self->_boosterTitle.Get();
            if (revealTitle && shownTitle) {
                engine::TransformTweens::DOScale(shownTitle->transform(), 1.0f, TitleRevealDuration)
                    .SetEase(kit::Ease::OutBack);
                engine::UiTweens::DOFade(shownTitle, 1.0f, TitleRevealDuration).SetEase(kit::Ease::OutQuad);
            }
            if (spinTarget) {
                spinTarget->SetAnchoredPosition(rest);
            }
        });
    }
    seq.OnComplete([self, shown, onFinished = std::move(onFinished)] {
        if (!self) {
            return;
        }
        // A result that is not accented also switches off an accent left from an earlier spin.
        if (self->_accentVFX) {
            self->_accentVFX->SetActive(shown->Accented);
        }
        if (onFinished) {
            onFinished();
        }
    });
    seq.SetTarget(gameObject());
    *_seq = seq;
}

void BoosterSlotView::OnDestroy() {
    _seq->Kill(false);
    if (_boosterTitle) {
        // The scale tween runs on the transform and the fade on the text, so each gets its own
        // kill.
        kit::Tweens::Kill(_boosterTitle->transform());
        kit::Tweens::Kill(_boosterTitle.Get());
    }
}

BoosterSlotView* BoosterSlotView::Create(engine::Transform* parent) {
    engine::RectTransform* root = engine::UiFactory::CreateRect("_slot", parent);
    root->SetSizeDelta(engine::Vector2(360.0f, 480.0f));
    auto* view = root->gameObject()->AddComponent<BoosterSlotView>();
    view->_boosterTitle = engine::UiFactory::CreateText("_boosterTitle", root, "");
    view->_boosterTitle->rectTransform()->SetAnchoredPosition(engine::Vector2(0.0f, 200.0f));
    engine::RectTransform* spinTarget = engine::UiFactory::CreateRect("_spinTarget", root);
    view->_spinTarget = spinTarget;
    for (int i = 0; i < 3; ++i) {
        engine::Image* reel = engine::UiFactory::CreateImage("Reel" + std::to_string(i), spinTarget);
        reel->rectTransform()->SetSizeDelta(engine::Vector2(200.0f, 200.0f));
        // The first y minus the second is 200, which agrees with the default _spinSpeed of 1 when
        // Spin checks the stacking.
        reel->rectTransform()->SetAnchoredPosition(engine::Vector2(0.0f, -200.0f * static_cast<float>(i)));
        view->_slots.emplace_back(reel);
    }
    engine::GameObject* accent = engine::UiFactory::CreateRect("_accentVFX", root)->gameObject();
    accent->SetActive(false);
    view->_accentVFX = accent;
    return view;
}

} // namespace Game::Core::UI
