#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "backends/liveops/LiveOpsClient.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "game/meta/shop/liveops/LiveOpsTemplates.h"
#include "game/meta/shop/liveops/testing/LiveOpsRig.h"

namespace Game::Meta::Shop::testing {

// Adds records to a content file of the copy: `records` is the text of one
// or more records, each followed by a comma.
inline void AddRecords(const std::filesystem::path& file, const std::string& records) {
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    text.insert(text.find('[') + 1, records);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// The live-ops rig with the start-up bound in the project container, as the
// game binds it, the service started, and a canvas for the shop's views.
class ShopViewRig {
public:
    // `bindings` adds to the project container before the templates load;
    // extra containers and screens go to the live-ops rig.
    explicit ShopViewRig(
        std::function<void(const std::filesystem::path&)> editContent = {},
        std::function<void(kit::DiContainer&)> bindings = {}, std::vector<Data::DataContainer*> extraContainers = {},
        std::function<void(Lumarth::UIFramework::UISettings&, engine::Engine&)> extraScreens = {})
        : live(
              [this, bindings = std::move(bindings)](kit::DiContainer& c) {
                  c.Bind<LiveOpsInitWrapper>().FromMethod([this] { return live.wrapper.get(); });
                  if (bindings) {
                      bindings(c);
                  }
              },
              std::move(editContent), std::move(extraContainers), std::move(extraScreens)) {
        started = live.StartAndWait();
        canvas = engine::UiFactory::CreateCanvas("ShopCanvas");
        // The first load of a template asks the service; later ones answer
        // on the next frame, so the views' frame counts do not hang on it.
        for (const char* name : {"SlotFree", "SlotCurrency", "SlotLootBox", "SlotOffer", "ItemReward"}) {
            started = started && Template(name) != nullptr;
        }
    }

    backends::LiveOpsClient& Client() { return live.Client(); }
    void Step(int frames = 1) { live.rig->Step(frames); }

    // The content's template, loaded as the views load it.
    const engine::GameObject* Template(const std::string& name) {
        const engine::GameObject* made = nullptr;
        bool answered = false;
        LiveOpsTemplates::Load(Client(), name, [&](const engine::GameObject* t) {
            made = t;
            answered = true;
        });
        live.PumpUntil([&answered] { return answered; });
        return made;
    }
    template <class T>
    T* Make(const std::string& templateName) {
        const engine::GameObject* made = Template(templateName);
        engine::GameObject* copy = made ? engine::Object::Instantiate(made, canvas->transform()) : nullptr;
        return copy ? copy->GetComponent<T>() : nullptr;
    }

    LiveOpsRig live;
    bool started = false;
    engine::Canvas* canvas = nullptr;
};

} // namespace Game::Meta::Shop::testing
