/*
 * Fills one reward row from a picture, a name and an amount. A written amount goes through
 * ReadAmount first, and the overload for text then hands over to the one for numbers, so both draw
 * the row the same way. The row creates its own sprite, replaces it when the picture's name
 * changes and destroys it when the row itself is destroyed.
 */
#include "game/meta/shop/rewardlists/RewardItemInfiniteOffer.h"

#include <limits>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "kit/core/Log.h"

namespace Game::Meta::Shop {

namespace {

// Compares the byte directly, so the bytes of a UTF-8 space, which can be negative as char, are
// simply not digits.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The length of a group separator at `at`: ',', '.', ' ', or the UTF-8
// no-break (U+00A0) and narrow no-break (U+202F) spaces; 0 for anything else.
size_t SeparatorLength(std::string_view text, size_t at) {
    // The position must lie inside the text. An apostrophe is accepted as well, so "1'234" reads
    // as 1234.
    const char c = text[at];
    if (c == ',' || c == '.' || c == ' ' || c == '\'') {
        return 1;
    }
    const std::string_view rest = text.substr(at);
    if (rest.starts_with("\xC2\xA0")) {
        return 2;
    }
    if (rest.starts_with("\xE2\x80\xAF")) {
        return 3;
    }
    return 0;
}

} // namespace

std::optional<int64_t> RewardItemInfiniteOffer::ReadAmount(const std::string& text) {
    const std::string_view view(text);
    size_t at = 0;
    while (at < view.size() && !IsDigit(view[at])) {
        ++at;
    }
    if (at == view.size()) {
        return std::nullopt;
    }
    int64_t amount = 0;
    while (at < view.size()) {
        if (IsDigit(view[at])) {
            const int digit = view[at] - '0';
            // Tests before multiplying, so the sum cannot overflow: with 922337203685477580 read
            // so far, a 7 still fits and gives the largest 64-bit value, while an 8 returns none.
            if (amount > (std::numeric_limits<int64_t>::max() - digit) / 10) {
                return std::nullopt;
            }
            amount = amount * 10 + digit;
            ++at;
            continue;
        }
        // A separator counts only between digits.
        const size_t separator = SeparatorLength(view, at);
        // The number ends unless a digit follows the separator at once: "1,234" goes on to 1234,
        // but "5, 6" ends at 5. The length of a group is not checked.
        if (separator == 0 || at + separator >= view.size() || !IsDigit(view[at + separator])) {
            break;
        }
        at += separator;
    }
    return amount;
}

void RewardItemInfiniteOffer::Initialize(const std::string& picture, const std::string& name,
                                         std::optional<int64_t> amount) {
    ShowPicture(picture);
    if (nameText) {
        nameText->SetText(name);
    }
    ShowCount(amount);
}

void RewardItemInfiniteOffer::Initialize(const std::string& picture, const std::string& name,
                                         const std::string* count) {
    std::optional<int64_t> amount;
    if (count && !count->empty()) {
        amount = ReadAmount(*count);
        if (!amount) {
            kit::Log::Error("RewardItemInfiniteOffer: no number found in the count \"" + *count +
                            "\"; the row shows no count");
        }
    }
    Initialize(picture, name, amount);
}

void RewardItemInfiniteOffer::ShowCount(std::optional<int64_t> amount) {
    if (!countText) {
        return;
    }
    countText->gameObject()->SetActive(amount.has_value());
    if (amount) {
        countText->SetText("x" + std::to_string(*amount));
    }
}

void RewardItemInfiniteOffer::ShowPicture(const std::string& picture) {
    if (!image) {
        return;
    }
    // An empty name clears the image but keeps _sprite, so the same picture can return without a
    // new sprite.
    if (picture.empty()) {
        image->SetSprite(nullptr);
        return;
    }
    if (!_sprite || _sprite->name() != picture) {
        if (_sprite) {
            engine::Object::Destroy(_sprite.Get());
        }
        _sprite = engine::Object::Create<engine::Sprite>(picture);
    }
    image->SetSprite(_sprite.Get());
}

void RewardItemInfiniteOffer::OnDestroy() {
    if (_sprite) {
        engine::Object::Destroy(_sprite.Get());
    }
}

} // namespace Game::Meta::Shop
