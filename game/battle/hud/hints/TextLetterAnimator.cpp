/*
 * Keeps one alpha per visible letter of a label and lets tweens drive each of them. Reset must
 * come first: it sizes the list from the label's parsed text, and until then each letter index is
 * out of range. The tweens write into the list by index and use this component as their target, so
 * Reset and OnDestroy can stop them all together.
 */
#include "game/battle/hud/hints/TextLetterAnimator.h"

#include <cstdint>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "kit/tween/Tweens.h"

namespace Game::Core::UI {
namespace {

// White space as a label lays it out: nothing is drawn for it.
bool IsWhiteSpace(uint32_t codePoint) {
    // Zero-width characters such as 0x200B are listed too, as they would otherwise take up a fade
    // step that shows nothing.
    switch (codePoint) {
    case 0x09:
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x20:
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
    case 0x200B:
    case 0xFEFF:
        return true;
    default:
        return codePoint >= 0x2000 && codePoint <= 0x200A;
    }
}

} // namespace

int TextLetterAnimator::CountVisibleLetters(std::string_view text) {
    int count = 0;
    size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // A broken sequence counts byte by byte: a letter is never merged
        // with what follows it.
        size_t length = 1;
        uint32_t codePoint = lead;
        // The lead byte gives the sequence length and the top bits of the code point. For E2 82 AC
        // the length is 3 and the start value 2; the loop below makes it 0x82 and then 0x20AC, one
        // letter.
        if (lead >= 0xF0 && lead < 0xF8) {
            length = 4;
            codePoint = lead & 0x07u;
        } else if (lead >= 0xE0) {
            length = lead < 0xF0 ? 3 : 1;
            codePoint = lead & 0x0Fu;
        } else if (lead >= 0xC0) {
            length = 2;
            codePoint = lead & 0x1Fu;
        }
        if (length > 1) {
            // A sequence cut off by the end of the text is invalid, and the loop then reads no
            // byte past it.
            bool valid = at + length <= text.size();
            for (size_t i = 1; valid && i < length; ++i) {
                const auto next = static_cast<unsigned char>(text[at + i]);
                // Continuation bytes have the form 10xxxxxx; their low six bits extend the code
                // point.
                valid = (next & 0xC0u) == 0x80u;
                codePoint = (codePoint << 6) | (next & 0x3Fu);
            }
            if (!valid) {
                length = 1;
                codePoint = lead;
            }
        }
        // Control characters below 0x20 are left out along with white space.
        if (!IsWhiteSpace(codePoint) && codePoint >= 0x20) {
            ++count;
        }
        at += length;
    }
    return count;
}

engine::Text* TextLetterAnimator::Label() const {
    return gameObject() ? gameObject()->GetComponent<engine::Text>() : nullptr;
}

void TextLetterAnimator::Reset() {
    // A tween left from a longer text would write past the end of the new list.
    kit::Tweens::Kill(this);
    _alphas.clear();
    engine::Text* label = Label();
    if (!label) {
        return;
    }
    _alphas.assign(static_cast<size_t>(CountVisibleLetters(label->GetParsedText())), 0.0f);
    engine::Color colour = label->color();
    // Only the alpha changes; the label keeps its red, green and blue.
    colour.a = 1.0f;
    label->SetColor(colour);
}

float TextLetterAnimator::LetterAlpha(int letter) const {
    return letter >= 0 && letter < VisibleLetterCount() ? _alphas[static_cast<size_t>(letter)] : 0.0f;
}

int TextLetterAnimator::ShownLetterCount() const {
    int shown = 0;
    for (float alpha : _alphas) {
        // A letter still fading, say at 0.9, does not count as shown.
        if (alpha >= 1.0f) {
            ++shown;
        }
    }
    return shown;
}

kit::Tweener TextLetterAnimator::DOFadeLetter(int letter, float end, float duration) {
    if (letter < 0 || letter >= VisibleLetterCount()) {
        return {};
    }
    const auto index = static_cast<size_t>(letter);
    // The list is only ever replaced by Reset, which kills these first.
    return kit::Tweens::To([this, index] { return _alphas[index]; }, [this, index](float a) { _alphas[index] = a; },
                           end, duration)
        .SetTarget(this);
}

void TextLetterAnimator::DescribeForDump(std::string& out) const {
    // Adds nothing before a Reset that found letters; afterwards it reads like " letters 3/12".
    if (_alphas.empty()) {
        return;
    }
    out += " letters " + std::to_string(ShownLetterCount()) + "/" + std::to_string(VisibleLetterCount());
}

void TextLetterAnimator::OnDestroy() {
    kit::Tweens::Kill(this);
}

} // namespace Game::Core::UI
