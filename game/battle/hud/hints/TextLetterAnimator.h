#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UIBehaviour.h"
#include "kit/tween/Tweener.h"

namespace engine {
class Text;
}

namespace Game::Core::UI {

// Fades the letters of its object's text label one by one. Reset() takes the
// label's shown text: every visible letter (a code point that is not white
// space, rich-text tags left out) gets an alpha of its own, all 0, and from
// then on the letters carry the label's alpha, so the label itself is made
// opaque. The dump says how many letters show.
class TextLetterAnimator final : public engine::MonoBehaviour, public engine::IUiDescribable {
public:
    // The visible letters of `text`, each counted once however many bytes
    // it takes.
    static int CountVisibleLetters(std::string_view text);

    void Reset();
    int VisibleLetterCount() const { return static_cast<int>(_alphas.size()); }
    // 0 for a letter the text does not have.
    float LetterAlpha(int letter) const;
    // Letters at full alpha.
    int ShownLetterCount() const;
    // The k-th visible letter's alpha to `end` over `duration` seconds, from
    // its value when the tween starts; an empty tween for a letter the text
    // does not have.
    kit::Tweener DOFadeLetter(int letter, float end, float duration);

    void DescribeForDump(std::string& out) const override;

protected:
    void OnDestroy() override;

private:
    engine::Text* Label() const;

    std::vector<float> _alphas;
};

} // namespace Game::Core::UI
