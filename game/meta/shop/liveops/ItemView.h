#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace backends {
struct LiveOpsItemAmount;
} // namespace backends
namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace Game::Meta::Shop {

struct UIItem;

// One reward entry of a live-ops slot: its icon, amount and name.
class ItemView : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::GameObject> textObject;
    bool useShortName = false;

    // `look` may be null; `amountFormat` is the slot look's.
    void Init(const backends::LiveOpsItemAmount& entry, const UIItem* look, const std::string& amountFormat);
    void SetSlotAvailable(bool available);
};

} // namespace Game::Meta::Shop
