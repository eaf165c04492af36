#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace Game::Meta::Shop {

// One row of a reward list: a picture, a name and, when there is one, a
// count ("x500").
class RewardItemInfiniteOffer : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> countText;

    // The count from the amount itself; none hides it.
    void Initialize(const std::string& picture, const std::string& name, std::optional<int64_t> amount);
    // The count read from a written amount: its first number, group
    // separators and all. None or empty hides the count, and so does a text
    // with no digit in it (logged).
    void Initialize(const std::string& picture, const std::string& name, const std::string* count);

    // The first number written in the text, taking ',', '.', ' ' and the
    // no-break spaces between digits as group separators; none without a digit
    // (or past 64 bits).
    static std::optional<int64_t> ReadAmount(const std::string& text);

protected:
    void OnDestroy() override;

private:
    void ShowPicture(const std::string& picture);
    void ShowCount(std::optional<int64_t> amount);

    engine::Ref<engine::Sprite> _sprite;
};

} // namespace Game::Meta::Shop
