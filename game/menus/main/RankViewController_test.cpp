/*
 * Drives the rank view through a gain from start to end and checks what it shows and when it
 * reports. RankRig puts the view into a project container with fake ranks and profiles, collects
 * queued actions and rank updates in two lists, and leaves it to the test to run the action. Time
 * passes only through Step, so the checks sit at chosen moments of the pause, the fills and the
 * gap. With 100 points to a rank, the expected bar and numbers can be worked out by hand.
 */
#include "game/menus/main/RankViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/publisher/LocalLocalizationTable.h"
#include "engine/core/Engine.h"
#include "engine/render/FeedbackJournal.h"
#include "engine/render/FeedbackPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/ActionPair.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/IRankManager.h"
#include "game/data/player/ProgressData.h"
#include "game/events/leagues/types/IPlayerProfileManager.h"
#include "game/events/leagues/types/IProfileAvatarProvider.h"
#include "game/events/leagues/types/ProfileAvatarElement.h"
#include "game/events/leagues/types/UserProfileData.h"
#include "game/menus/common/ProfileAvatarView.h"
#include "game/menus/common/RankBadge.h"
#include "game/menus/main/XpToRankIconMap.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/CancellationTokenSource.h"

namespace Game::Menus::RankViewController_test {
namespace {

// Ranks every 100 points: rank 1 from 0, rank 2 from 100...
class HundredsRanks final : public Data::IRankManager {
public:
    // The division drops the remainder, so 199 is still rank 2 and 200 is already rank 3.
    int32_t GetRankForXp(int64_t experience) override { return static_cast<int32_t>(experience / 100) + 1; }
    int64_t GetRequiredExpForRank(int32_t rank) override { return (rank - 1) * 100LL; }
    int32_t GetRankPointsEarn(int32_t, int32_t) override { return 0; }
    void AddProgress(int32_t) override {}
    bool HasPendingRankUp() override { return false; }
};

// The rank view over the player's points in a project container; the queued
// gain is run by the test, in frames of 0.05 s.
// The player's profile, renamed when the test says so.
class FakeProfiles final : public Leagues::IPlayerProfileManager {
public:
    std::shared_ptr<Leagues::UserProfileData> profile = std::make_shared<Leagues::UserProfileData>("Kapitan", "", "");
    std::vector<ProfileChanged> listeners;

    std::shared_ptr<Leagues::UserProfileData> GetPlayerProfile() override { return profile; }
    // Puts a new profile object in place and tells the listeners, so a view that held on to the
    // old one would show the old name.
    void ChangePlayerDisplayName(const std::string& value) override {
        profile = std::make_shared<Leagues::UserProfileData>(value, "", "");
        for (const ProfileChanged& listener : listeners) {
            listener(*profile);
        }
    }
    // Changes the present profile in place, the other way a change can reach the view.
    void ChangePlayerAvatarPicture(const std::string& pictureId) override {
        profile->ChangePictureId(pictureId);
        for (const ProfileChanged& listener : listeners) {
            listener(*profile);
        }
    }
    void ChangePlayerAvatarFrame(const std::string&) override {}
    bool IsElementUnlocked(const std::string&) const override { return true; }
    void UnlockElement(const std::string&) override {}
    // Disposing clears the whole list, which is enough for the one view that subscribes and lets a
    // test see the release as an empty list.
    kit::Disposable OnPlayerProfileChanged(ProfileChanged handler) override {
        listeners.push_back(std::move(handler));
        return kit::Disposable([this] { listeners.clear(); });
    }
};

// Every id is its own picture's sprite, "Avatar_<id>"; frames have none.
class EchoAvatars final : public Leagues::IProfileAvatarProvider {
public:
    // The result points at a single member that the next call overwrites, so it has to be used
    // before another picture is asked for.
    const Leagues::ProfileAvatarElement* GetPicture(const std::string& id) const override {
        _picture = {id, "Avatar_" + id, Leagues::ElementAccessType::Free};
        return &_picture;
    }
    const Leagues::ProfileAvatarElement* GetFrame(const std::string&) const override { return nullptr; }
    const std::vector<Leagues::ProfileAvatarElement>& PictureElements() const override { return _none; }
    const std::vector<Leagues::ProfileAvatarElement>& FrameElements() const override { return _none; }

private:
    mutable Leagues::ProfileAvatarElement _picture;
    std::vector<Leagues::ProfileAvatarElement> _none;
};

// Owns everything the view touches. The engine is declared first because the canvas, labels and
// view below are created in it, and members are initialised in the order they are declared.
struct RankRig {
    static constexpr float Dt = 0.05f;

    engine::Engine engine;
    backends::LocalLocalizationTable texts;
    Data::ProgressData progress;
    Data::DataManager data;
    HundredsRanks ranks;
    XpToRankIconMap rankMap;
    kit::SignalBus bus;
    kit::DiContainer project{"Project"};
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Canvas");
    RankViewController* view = canvas->gameObject()->AddComponent<RankViewController>();
    engine::Text* name = engine::UiFactory::CreateText("RankName", canvas->transform(), "");
    engine::Text* status = engine::UiFactory::CreateText("Status", canvas->transform(), "");
    engine::Text* gain = engine::UiFactory::CreateText("Gain", canvas->transform(), "");
    engine::Slider* slider = engine::UiFactory::CreateSlider("Bar", canvas->transform());
    engine::GameObject* particle = engine::GameObject::Create("RankUp");
    engine::Text* profileName = engine::UiFactory::CreateText("ProfileName", canvas->transform(), "");
    engine::Image* avatarPicture = engine::UiFactory::CreateImage("Picture", canvas->transform());
    ProfileAvatarView* avatar = avatarPicture->gameObject()->AddComponent<ProfileAvatarView>();
    engine::FeedbackPlayer* feedback =
        engine::GameObject::Create("RankUpFeedback")->AddComponent<engine::FeedbackPlayer>();
    EchoAvatars avatars;
    FakeProfiles profiles;
    // Filled by the bus in place of a real action queue; nothing in it runs until RunQueued is
    // called.
    std::vector<std::shared_ptr<Core::ActionPair>> queued;
    std::vector<Meta::RankUpdateData> updates;
    kit::Disposable queueListener;
    kit::Disposable updateListener;

    RankRig(int64_t lastXp, int64_t xp) {
        // Which of the two name keys applies is the leagues' configuration's
        // business; both read the same here.
        texts.AddLanguage("EN",
                          R"({"shared_content_rank": "Rank {0}", "shared_content_level": "Rank {0}",
                              "main_menu_rank-current": "Now rank {0}"})",
                          "test");
        // The table is shared beyond this rig, so the destructor takes it out again before texts
        // is destroyed.
        Core::LocaHelper::UseTable(&texts);
        progress.LastXp = lastXp;
        progress.Xp = xp;
        data.Use({&progress}, {});
        rankMap.UseRankManager(&ranks);
        // Both signals are declared before the subscriptions below and before the view can fire
        // them.
        bus.DeclareSignal<Core::EnqueueActionRequestSignal>();
        bus.DeclareSignal<Meta::RankUpdatedSignal>();
        queueListener = bus.Subscribe<Core::EnqueueActionRequestSignal>(
            [this](const Core::EnqueueActionRequestSignal& signal) { queued.push_back(signal.ActionPair); });
        updateListener = bus.Subscribe<Meta::RankUpdatedSignal>(
            [this](const Meta::RankUpdatedSignal& signal) { updates.push_back(signal.Data); });
        project.BindInstance(bus);
        project.BindInstance(data);
        project.BindInstance(rankMap);
        project.Bind<Leagues::IPlayerProfileManager>().FromInstance(profiles);
        project.Start();
        // Makes the container the one that project lookups find. It has to happen before Init,
        // which takes its services from there.
        Core::PKSceneContext::InitSceneContext(project, Core::SceneContextType::Project);
        // The references are set before Init as well, since Init records where the gain label
        // rests and shows the profile at once.
        view->rankName = name;
        view->rankStatusText = status;
        view->_gainText = gain;
        view->_slider = slider;
        view->_rankUpParticle = particle;
        view->_profileName = profileName;
        avatar->_picture = avatarPicture;
        avatar->UseAvatarProvider(&avatars);
        view->_avatarView = avatar;
        view->_mmfPlayer = feedback;
        view->Init();
    }
    ~RankRig() {
        // The view lets go of the profiles, the bus and the queue when it is
        // destroyed: before they go, not with the engine after them.
        engine::Object::DestroyImmediate(canvas->gameObject());
        Core::LocaHelper::UseTable(nullptr);
        Core::PKSceneContext::RemoveContainer(project);
    }
    // Runs the one queued action without waiting for it, so the test can look at the view in the
    // middle of the gain. A failed assertion here leaves only this helper, not the test that
    // called it.
    void RunQueued(kit::CancellationToken token = {}) {
        ASSERT_EQ(queued.size(), 1u);
        queued.front()->Run(token).Forget();
    }
    // Adding a half rounds to the nearest frame, since a quotient such as 0.9 / 0.05 may come out
    // just below 18 and lose a frame to the cast.
    void Step(float seconds) { engine.Run(static_cast<int>(seconds / Dt + 0.5f), Dt); }
    // Counts the plays in the engine's journal, which a new rig starts afresh with its own engine.
    size_t RankUpFeedbacks() {
        return engine.Service<engine::FeedbackJournal>().Count(engine::FeedbackJournal::Kind::Play);
    }
    // Joins name, numbers and bar into one string, with the bar as a whole percentage: a value of
    // 0.5 reads as 50.
    std::string Shown() const {
        return name->text() + " | " + status->text() + " | " + std::to_string(static_cast<int>(slider->value() * 100));
    }
};

// 250 points lie halfway between 200 and 300, hence rank 3 and a bar at 50. Shown and present
// points are equal, so the update comes straight from UpdateView with no action queued.
TEST(RankViewController, WithNothingNewTheStaticViewShowsAndTheUpdateIsAtOnce) {
    RankRig rig(250, 250);
    rig.view->ShowRankViewStatic();
    EXPECT_EQ(rig.Shown(), "Rank 3 | 250/300 | 50");
    rig.view->UpdateView();
    EXPECT_TRUE(rig.queued.empty());
    ASSERT_EQ(rig.updates.size(), 1u);
    EXPECT_EQ(rig.updates[0].PrevXp, 250);
    EXPECT_EQ(rig.updates[0].CurrentXp, 250);
    EXPECT_EQ(rig.updates[0].PrevXpRankData.Rank, 3);
    EXPECT_FALSE(rig.updates[0].RankedUp());
}

TEST(RankViewController, AGainWithinARankFillsTheBarAfterThePauseThenTells) {
    RankRig rig(120, 170);
    rig.view->UpdateView();
    ASSERT_EQ(rig.queued.size(), 1u);
    EXPECT_EQ(rig.queued[0]->Priority(), 100);
    EXPECT_EQ(rig.queued[0]->BlockType(), Core::InteractionBlockType::UiInteraction);
    EXPECT_TRUE(rig.updates.empty()) << "nothing told before the queue runs it";

    rig.progress.Xp = 180;  // the points as they are when the action runs
    rig.RunQueued();
    rig.Step(0.05f);
    // The starting picture is drawn as soon as the action runs: 20 of the 100 points in rank 2.
    // The gain text is already 180 - 120 = 60.
    EXPECT_EQ(rig.Shown(), "Rank 2 | 120/200 | 20");
    EXPECT_EQ(rig.gain->text(), "+60");
    // This brings the time to 0.95 s, just short of the one-second pause.
    rig.Step(0.9f);
    EXPECT_EQ(rig.Shown(), "Rank 2 | 120/200 | 20") << "still in the pause";
    // At 2.15 s the pause and the one-second fill are both over, so the signal has been fired; the
    // gain label is still on its way out.
    rig.Step(1.2f);
    EXPECT_EQ(rig.Shown(), "Rank 2 | 180/200 | 80");
    // PlayGain switches the particle off at the start, and only a rank-up switches it on.
    EXPECT_FALSE(rig.particle->activeSelf());
    EXPECT_EQ(rig.RankUpFeedbacks(), 0u) << "no rank-up, no rank-up sound";
    ASSERT_EQ(rig.updates.size(), 1u);
    EXPECT_EQ(rig.updates[0].PrevXp, 120);
    EXPECT_EQ(rig.updates[0].CurrentXp, 180);
    EXPECT_FALSE(rig.updates[0].RankedUp());
}

TEST(RankViewController, AGainAcrossABoundaryRanksUpHalfwayAndTellsAtTheEnd) {
    struct Case {
        const char* name;
        int64_t xp;
        const char* end;
    };
    // The second case lands on the threshold itself: the bar fills for rank 2 and then has nothing
    // to fill in rank 3, so it ends at 0.
    const Case cases[] = {
        {"into the next rank", 230, "Now rank 3 | 230/300 | 30"},
        {"exactly on the next rank's threshold", 200, "Now rank 3 | 200/300 | 0"},
    };
    for (const Case& c : cases) {
        RankRig rig(150, c.xp);
        rig.view->UpdateView();
        rig.RunQueued();
        // At 1.3 s the first fill is still running, as it ends at 1.0 + 0.5 = 1.5 s.
        rig.Step(1.3f);
        EXPECT_EQ(rig.name->text(), "Rank 2") << c.name << ": the first fill takes 0.5 s after the 1 s pause";
        EXPECT_TRUE(rig.updates.empty()) << c.name;
        EXPECT_EQ(rig.RankUpFeedbacks(), 0u) << c.name;
        // At 1.6 s the bar has topped out and rests in the 0.25 s gap: the rank has changed, but
        // the second fill starts only at 1.75 s.
        rig.Step(0.3f);
        EXPECT_EQ(rig.name->text(), "Now rank 3") << c.name;
        EXPECT_TRUE(rig.particle->activeSelf()) << c.name;
        EXPECT_EQ(rig.RankUpFeedbacks(), 1u) << c.name << ": the rank-up feedback plays as the bar tops out";
        // At 2.6 s both cases are over; the longer one ends at about 1.9 s, since its second fill
        // takes 0.3 / 2 = 0.15 s.
        rig.Step(1.0f);
        EXPECT_EQ(rig.Shown(), c.end) << c.name;
        ASSERT_EQ(rig.updates.size(), 1u) << c.name;
        EXPECT_TRUE(rig.updates[0].RankedUp()) << c.name;
        EXPECT_EQ(rig.updates[0].CurrentXpRankData.Rank, 3) << c.name;
    }
}

// Uses a gain inside rank 2, because the wait of a rank-up takes no token and would go on to
// report.
TEST(RankViewController, ACancelledGainWithinARankTellsNothing) {
    RankRig rig(120, 170);
    rig.view->UpdateView();
    kit::CancellationTokenSource cancel;
    rig.RunQueued(cancel.Token());
    // Stops 0.2 s into the fill, so the cancelling meets a gain that is under way and not one
    // still in its pause.
    rig.Step(1.2f);
    cancel.Cancel();
    // Runs well past the point where the gain would have ended, so a late report would be caught.
    rig.Step(2.0f);
    EXPECT_TRUE(rig.updates.empty()) << "the gain is shown again at the next opening";
}

TEST(RankViewController, TheProfileIsThePlayersAndFollowsItsChangesUntilTheViewGoes) {
    RankRig rig(0, 0);
    // Reads the sprite's name at each call, with "-" when there is none, so every check sees the
    // picture of that moment.
    auto picture = [&rig] { return rig.avatarPicture->sprite() ? rig.avatarPicture->sprite()->name() : "-"; };
    EXPECT_EQ(rig.profileName->text(), "Kapitan");
    EXPECT_EQ(picture(), "Avatar_");
    rig.profiles.ChangePlayerAvatarPicture("anchor");
    EXPECT_EQ(picture(), "Avatar_anchor");
    rig.profiles.ChangePlayerDisplayName("Admiral");
    EXPECT_EQ(rig.profileName->text(), "Admiral");
    // Destroys only the view component; its OnDestroy disposes the subscription, which empties the
    // fake's list. The labels stay until the rig removes the canvas.
    engine::Object::DestroyImmediate(rig.view);
    EXPECT_TRUE(rig.profiles.listeners.empty()) << "no longer followed";
}

// Calls the formatter directly with useStatusUnits at its default of false, so the full numbers
// are written out.
TEST(RankViewController, TheStatusGroupsThousands) {
    RankRig rig(0, 0);
    EXPECT_EQ(rig.view->StatusText(12345.0, 20000), "12,345/20,000");
}

} // namespace
} // namespace Game::Menus::RankViewController_test
