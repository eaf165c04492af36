#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/Vectors.h"
#include "game/events/leagues/types/LeaguesFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/meta/progression/types/RankSignals.h"
#include "kit/core/Disposable.h"
#include "kit/tasks/CancellationToken.h"
#include "kit/tasks/Task.h"
#include "kit/tween/Sequence.h"

#include "engine/render/FeedbackPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/menus/common/ProfileAvatarView.h"
#include "game/menus/common/RankBadge.h"

namespace engine {
class GameObject;
} // namespace engine
namespace kit {
class SignalBus;
}
namespace Game::Data {
class DataManager;
}
namespace Game::Core {
class UIManager;
}

namespace Game::Menus {

class XpToRankIconMap;

// The player's rank in the top pane: name, badge, the bar to the next rank
// and the numbers. On an opening with rank points not shown yet it plays the
// gain (the gain label flies out, the bar fills, across a rank boundary with
// the rank-up) as a queued action, then fires RankUpdatedSignal, which the
// progression answers by marking the points shown.
class RankViewController : public engine::MonoBehaviour {
public:
    static constexpr int32_t ActionPriority = 100;
    static constexpr float PauseSeconds = 1.0f;

    engine::Ref<RankBadge> _rankBadge;
    engine::Ref<engine::Text> rankName;
    engine::Ref<engine::Text> rankStatusText;
    bool useStatusUnits = false;
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::Image> _fillbarFill;
    engine::Ref<engine::Text> _gainText;
    engine::Ref<engine::GameObject> _rankUpParticle;
    float _fillSpeed = 2.0f;
    bool _skipTransition = false;
    engine::Ref<engine::Sprite> _fillBarBlue;
    engine::Ref<engine::Sprite> _fillBarGreen;
    // The player's avatar and (optional) display name, kept as the profile
    // changes; the button opens the profile screen.
    engine::Ref<ProfileAvatarView> _avatarView;
    engine::Ref<engine::Button> _profileButton;
    engine::Ref<engine::Text> _profileName;
    // Optional: the rank-up's sound and shake, played as the bar tops out.
    engine::Ref<engine::FeedbackPlayer> _mmfPlayer;

    // Once, when the top pane is made: the project's services, where the
    // gain label rests, and the player's name, followed from then on.
    void Init();
    // The rank of the points already shown.
    void ShowRankViewStatic();
    // Plays the gain not shown yet as a queued action; without one, tells at
    // once that there is nothing to show.
    void UpdateView();
    // The profile button's tap: the profile screen, where one is built.
    void OpenProfile();

    // "12,345/20,000", or with units "12.3K/20K".
    std::string StatusText(double value, int64_t upper) const;

protected:
    // A view switched off mid-gain jumps to its end, so the queue that waits
    // for it goes on.
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct State {
        kit::SignalBus* bus = nullptr;
        Data::DataManager* data = nullptr;
        Core::UIManager* ui = nullptr;
        XpToRankIconMap* rankMap = nullptr;
        kit::Disposable profileChanged;
        kit::Disposable profileTap;
        engine::Vector3 gainPosition;
        kit::Sequence fill;
        kit::Sequence text;
        kit::Sequence gain;
        std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    };

    static kit::Task<> PlayGainOf(std::weak_ptr<bool> alive, RankViewController* view, kit::CancellationToken token);
    kit::Task<> PlayGain(kit::CancellationToken token);
    void ShowRankName(int32_t rank, const char* key);
    void SetBar(float value);
    void SetFill(engine::Sprite* sprite);
    void FireUpdated(const Meta::RankUpdateData& data);
    void ShowProfile(const Leagues::UserProfileData& profile);
    bool ReadXp(int64_t& xp, int64_t& lastXp) const;

    engine::Transient<State> _state;
};

} // namespace Game::Menus
