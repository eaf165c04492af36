/*
 * Drives the profile screen through a UI rig, with a recording profile service and a small
 * catalogue behind it. ScreenRig has to be started before it is opened: Start registers the
 * template and binds the service, and Open fetches the screen instance. The tests then press the
 * screen's own buttons, type into its field or report a video result, and judge the outcome by the
 * active objects, the service's record and its list of changes.
 */
#include "game/meta/progression/ProfileScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/device/InputDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/events/leagues/types/IPlayerProfileManager.h"
#include "game/events/leagues/types/IProfileAvatarProvider.h"
#include "game/events/leagues/types/UserProfileData.h"
#include "game/menus/common/AdsButton.h"
#include "game/menus/types/IProfileScreen.h"
#include "game/meta/progression/ProfileAvatarElementSelector.h"
#include "game/meta/progression/testing/TrophyRig.h"
#include "kit/di/DiContainer.h"

namespace Game::Meta::ProfileScreen_test {
namespace {

using Leagues::ElementAccessType;
using Menus::IProfileScreen;

// The player's profile service as the screen sees it: one record, the
// unlocked ids, and every change written down.
class Profiles final : public Leagues::IPlayerProfileManager {
public:
    // Starts with p-free and f-plain in use, both of them in the catalogue below, so the first
    // opening has an in-use picture to mark.
    std::shared_ptr<Leagues::UserProfileData> record =
        std::make_shared<Leagues::UserProfileData>("Captain", "p-free", "f-plain");
    std::vector<std::string> unlocked;
    std::vector<std::string> changes;

    std::shared_ptr<Leagues::UserProfileData> GetPlayerProfile() override { return record; }
    void ChangePlayerDisplayName(const std::string& value) override {
        changes.push_back("name " + value);
        record->ChangeDisplayName(value);
    }
    void ChangePlayerAvatarPicture(const std::string& id) override {
        changes.push_back("picture " + id);
        record->ChangePictureId(id);
    }
    void ChangePlayerAvatarFrame(const std::string& id) override {
        changes.push_back("frame " + id);
        record->ChangeFrameId(id);
    }
    bool IsElementUnlocked(const std::string& id) const override {
        return std::find(unlocked.begin(), unlocked.end(), id) != unlocked.end();
    }
    // Kept apart from changes, so a test can show that unlocking an element does not also apply
    // it.
    void UnlockElement(const std::string& id) override { unlocked.push_back(id); }
    // The callback is dropped: whatever the tests see refreshed, the screen refreshed by itself
    // after its own call.
    kit::Disposable OnPlayerProfileChanged(ProfileChanged) override { return {}; }
};

// The catalogue the screen lists: an unknown id gives a list's first element.
class Catalogue final : public Leagues::IProfileAvatarProvider {
public:
    // Free, Content, RV and Hidden are all covered, and a second free picture gives one that is
    // unlocked but not in use. The two frames are fewer than the five pictures and so leave
    // surplus cells.
    std::vector<Leagues::ProfileAvatarElement> pictures = {{"p-free", "A", ElementAccessType::Free},
                                                           {"p-other", "B", ElementAccessType::Free},
                                                           {"p-content", "C", ElementAccessType::Content},
                                                           {"p-video", "D", ElementAccessType::RV},
                                                           {"p-hidden", "E", ElementAccessType::Hidden}};
    std::vector<Leagues::ProfileAvatarElement> frames = {{"f-plain", "F", ElementAccessType::Free},
                                                         {"f-gold", "G", ElementAccessType::Free}};

    const Leagues::ProfileAvatarElement* GetPicture(const std::string& id) const override { return Find(pictures, id); }
    const Leagues::ProfileAvatarElement* GetFrame(const std::string& id) const override { return Find(frames, id); }
    const std::vector<Leagues::ProfileAvatarElement>& PictureElements() const override { return pictures; }
    const std::vector<Leagues::ProfileAvatarElement>& FrameElements() const override { return frames; }

private:
    static const Leagues::ProfileAvatarElement* Find(const std::vector<Leagues::ProfileAvatarElement>& list,
                                                     const std::string& id) {
        for (const Leagues::ProfileAvatarElement& element : list) {
            if (element.ID == id) {
                return &element;
            }
        }
        return list.empty() ? nullptr : &list.front();
    }
};

struct ScreenRig {
    testing::TrophyRig rig;
    Profiles profiles;
    ProfileScreen* screen = nullptr;

    bool Start() {
        // The popup and the service binding are both handed over before the rig starts, so that
        // its start-up can take them in.
        rig.screens.popups.push_back([](engine::Engine& engine) {
            Lumarth::UIFramework::ScreenInfo info = ProfileScreen::RegisterTemplate(engine);
            // Set on the template, before a screen is made from it, so OnCreated finds a catalogue
            // and does not look for the project's.
            info.Template.Get()->GetComponent<ProfileScreen>()->catalogue = std::make_shared<Catalogue>();
            return info;
        });
        rig.extraBindings = [this](kit::DiContainer& c) { c.BindInstance<Leagues::IPlayerProfileManager>(profiles); };
        return rig.Start();
    }
    void Open() {
        rig.screens.ui->Open<IProfileScreen>();
        screen = dynamic_cast<ProfileScreen*>(rig.screens.ui->GetScreen<IProfileScreen>());
        if (engine::ScrollRect* scroll = screen->scrollView.Get()) {
            // The content is made far larger than the 1000 by 800 view, so there is room to scroll
            // and a normalized position such as 0.25 has a meaning.
            static_cast<engine::RectTransform*>(scroll->content.Get())->SetSizeDelta(engine::Vector2(4000.0f, 4000.0f));
        }
    }
    void Close() {
        rig.screens.ui->TryClose<IProfileScreen>();
        // Steps the rig on so that the closing can run to its end before the test looks at the
        // result.
        rig.Step(30);
    }
    ProfileAvatarElementSelector* Cell(const std::string& id) {
        for (ProfileAvatarElementSelector* cell : screen->Cells()) {
            // Hidden cells are searched as well, and they keep the element they last showed.
            if (cell->Data() && cell->Data()->ID == id) {
                return cell;
            }
        }
        return nullptr;
    }
    // The action object shown: "selected", "select", "content", "video".
    std::string State() {
        std::string shown;
        const std::pair<const char*, engine::GameObject*> states[] = {
            {"selected", screen->selectedState.Get()},
            {"select", screen->selectButton.Get()->gameObject()},
            {"content", screen->contentDescription.Get()},
            {"video", screen->rvButton.Get()->gameObject()}};
        for (const auto& [name, object] : states) {
            if (object->activeSelf()) {
                // Several active objects are joined, for example as selected+select, so a
                // comparison with one name also proves that the others are off.
                shown += (shown.empty() ? "" : "+") + std::string(name);
            }
        }
        return shown;
    }
};

TEST(ProfileSelection, EachElementOffersTheActionOfItsState) {
    struct Case {
        const char* id;
        std::string state;
    };
    // A locked hidden element is not listed, and leaves the action as it was.
    const Case cases[] = {{"p-free", "selected"}, {"p-other", "select"}, {"p-content", "content"},
                          {"p-video", "video"}};
    ScreenRig h;
    ASSERT_TRUE(h.Start());
    h.Open();
    EXPECT_EQ(h.State(), "selected") << "nothing selected at the opening";
    // The locked hidden picture still takes up a cell, which is switched off; its place in the
    // list is not skipped.
    ASSERT_NE(h.Cell("p-hidden"), nullptr);
    EXPECT_FALSE(h.Cell("p-hidden")->gameObject()->activeSelf());
    EXPECT_TRUE(h.Cell("p-free")->usingMarker.Get()->activeSelf());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        h.Cell(c.id)->button.Get()->onClick.Invoke();
        EXPECT_EQ(h.State(), c.state);
        EXPECT_TRUE(h.Cell(c.id)->previewMarker.Get()->activeSelf());
    }
    // Selected directly, since its cell is off. The last press was on p-video, so the action stays
    // at video.
    h.screen->SelectElement(Leagues::ProfileAvatarElement{"p-hidden", "E", ElementAccessType::Hidden});
    EXPECT_EQ(h.State(), "video");
}

TEST(ProfileSelection, ACompletedVideoUnlocksTheElementWhichIsThenUsed) {
    ScreenRig h;
    ASSERT_TRUE(h.Start());
    h.Open();
    h.Cell("p-video")->button.Get()->onClick.Invoke();
    h.screen->HandleRV(false);
    EXPECT_EQ(h.State(), "video") << "a failed video changes nothing";
    EXPECT_TRUE(h.profiles.unlocked.empty());

    // Reported through the button this time, which also covers the handler added in OnCreated.
    h.screen->rvButton.Get()->ReportResult(true);
    EXPECT_EQ(h.profiles.unlocked, std::vector<std::string>{"p-video"});
    // Select rather than selected: the picture is unlocked, but the record still names p-free.
    EXPECT_EQ(h.State(), "select");
    EXPECT_FALSE(h.Cell("p-video")->rvIndicator.Get()->activeSelf());

    engine::ScrollRect* scroll = h.screen->scrollView.Get();
    // Moved away from the top first, so that the check after the use can tell staying from a jump
    // back to 1.
    scroll->SetNormalizedPosition(engine::Vector2(0.25f, 0.25f));
    h.screen->selectButton.Get()->onClick.Invoke();
    EXPECT_EQ(h.profiles.changes, std::vector<std::string>{"picture p-video"});
    EXPECT_EQ(h.profiles.record->FrameId(), "f-plain") << "the frame is untouched";
    EXPECT_EQ(h.State(), "selected");
    EXPECT_FALSE(h.screen->Selected().has_value());
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-3f) << "using does not scroll";

    h.screen->framesButton.Get()->onClick.Invoke();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-3f) << "a new category scrolls to the top";
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1.0f, 1e-3f);
    EXPECT_FALSE(h.Cell("f-plain") == nullptr);
    // The p-content cell is the third, and the two frames fill only the first two. It is found by
    // its old element, which it keeps while hidden.
    EXPECT_FALSE(h.Cell("p-content")->gameObject()->activeSelf()) << "surplus cells are hidden";
}

TEST(ProfileName, TheNameIsSavedOnlyOnClosingAndNeverWhenBlank) {
    ScreenRig h;
    ASSERT_TRUE(h.Start());
    // The name typed on the device's keyboard into the screen's field, ended
    // with the keyboard's Done.
    const auto typeName = [&h](const std::string& characters) {
        engine::InputField* field = h.screen->nameInputFields.front().Get();
        field->ActivateInputField();
        // Ending the edit is what delivers the text to HandleNameChange; without the newline the
        // screen would not learn of it.
        h.rig.bed.Engine().Service<engine::InputDevice>().TypeText(characters + "\n");
        h.rig.Step(2);
        return field->isFocused();
    };
    h.Open();
    EXPECT_EQ(h.screen->nameInputFields.front().Get()->text(), "Captain");
    // Seven backspaces remove the seven letters of Captain, and the three spaces left over are
    // blank but not empty.
    EXPECT_FALSE(typeName("\b\b\b\b\b\b\b   ")) << "the keyboard's Done ends the editing";
    EXPECT_EQ(h.screen->nameInputFields.front().Get()->text(), "   ");
    EXPECT_TRUE(h.screen->nameNotAvailable.front().Get()->activeSelf());
    h.Close();
    EXPECT_TRUE(h.profiles.changes.empty());
    EXPECT_EQ(h.profiles.record->DisplayName(), "Captain");

    h.Open();
    EXPECT_EQ(h.screen->nameInputFields.front().Get()->text(), "Captain") << "the kept name, not the blank one";
    EXPECT_FALSE(h.screen->nameNotAvailable.front().Get()->activeSelf());
    typeName("\b\b\b\b\b\b\bNemo");
    EXPECT_FALSE(h.screen->nameNotAvailable.front().Get()->activeSelf());
    EXPECT_TRUE(h.profiles.changes.empty()) << "nothing before closing";
    // Closed through the screen's own button, unlike h.Close above, so the button's handler is
    // covered as well.
    h.screen->closeButton.Get()->onClick.Invoke();
    h.rig.Step(30);
    EXPECT_EQ(h.profiles.changes, std::vector<std::string>{"name Nemo"});
}

} // namespace
} // namespace Game::Meta::ProfileScreen_test
