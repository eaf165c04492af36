/*
 * Tests the player profile from its stored data up to the avatar and skin catalogues. The first
 * tests drive a bare PlayerProfileData through loading, saving and migration. The manager tests
 * put that same container behind a PlayerProfileManager and check that changes reach the
 * container, the shared record and the listeners. The catalogue tests fill providers by hand for
 * the lookup rules, and the last one reads the real shipped resource through an engine.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "game/data/player/IDataContainerList.h"
#include "game/data/player/PlayerProfileData.h"
#include "game/events/leagues/CustomizeManager.h"
#include "game/events/leagues/PlayerProfileManager.h"
#include "game/events/leagues/ProfileAvatarElementProvider.h"
#include "game/events/leagues/ProfileAvatarProvider.h"
#include "game/events/leagues/SkinProvider.h"
#include "game/events/leagues/types/UserProfileData.h"
#include "kit/core/Log.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/json/Json.h"

namespace Game::Leagues::PlayerProfile_test {
namespace {

// The smallest container list a manager can work on, with the profile as its single entry. The
// list points at the object's own member, so a copy would still point at the profile of the
// original; each test uses its instance in place.
struct ProfileOnly final : Data::IDataContainerList {
    Data::PlayerProfileData profile;
    std::vector<Data::DataContainer*> list{&profile};
    const std::vector<Data::DataContainer*>& Containers() const override { return list; }
};

TEST(PlayerProfileData, AFreshInstallIsNamedOnFirstLoad) {
    // A fixed seed makes the generated name the same on each run.
    kit::EngineRandom::Shared().InitState(7);
    Data::PlayerProfileData profile;
    // Cleared first, so that the dirty flag checked below can come only from OnLoaded.
    profile.SetIsDirty(false);
    profile.OnLoaded();
    ASSERT_TRUE(profile.PlayerProfileDisplayName.has_value());
    // Six digits without a leading zero: Player_100000 to Player_999999 match, Player_012345 does
    // not.
    EXPECT_TRUE(std::regex_match(*profile.PlayerProfileDisplayName, std::regex("Player_[1-9][0-9]{5}")))
        << *profile.PlayerProfileDisplayName;
    EXPECT_TRUE(profile.IsDirty());

    // Loading must not replace a name the player already has.
    Data::PlayerProfileData named;
    named.SetPlayerProfileDisplayName("Nemo");
    named.OnLoaded();
    EXPECT_EQ(named.PlayerProfileDisplayName, "Nemo");
}

TEST(PlayerProfileData, StaysDirtyUntilAServerWriteAndSavesItsMembersByName) {
    Data::PlayerProfileData profile;
    profile.UnlockElement("frame_gold");
    // The repeated unlock must leave a single entry, as the list is compared whole.
    profile.UnlockElement("frame_gold");
    EXPECT_EQ(profile.UnlockedElements(), std::vector<std::string>{"frame_gold"});
    profile.OnAfterSave(false);
    EXPECT_TRUE(profile.IsDirty()) << "a failed cloud write keeps the change for the next save";
    profile.OnAfterSave(true);
    EXPECT_FALSE(profile.IsDirty());
    profile.SetPlayerProfileFrameId("frame_gold");
    EXPECT_TRUE(profile.IsDirty());
    // Compares the exact text, so key names and their order count, and members that were never set
    // must appear as null rather than be left out.
    EXPECT_EQ(kit::Json::Serialize(profile),
              "{\"display_name\":null,\"picture_id\":null,\"frame_id\":\"frame_gold\",\"unlocked_elements\":[\"frame_"
              "gold\"]}");
}

TEST(PlayerProfileData, TakesTheOlderDatabaseValues) {
    Data::PlayerProfileData profile;
    // The lookup stands in for the old database: it answers two keys and reports the rest as
    // absent. The absent picture id must stay unset, and the text a,b,c must become three separate
    // ids.
    profile.MigrateFromDatabase([](const std::string& key) -> std::optional<std::string> {
        if (key == "playerProfileDisplayName") {
            return "Old Salt";
        }
        if (key == "playerProfileUnlockedElements") {
            return "a,b,c";
        }
        return std::nullopt;
    });
    EXPECT_EQ(profile.PlayerProfileDisplayName, "Old Salt");
    EXPECT_FALSE(profile.PlayerProfilePictureId.has_value());
    EXPECT_EQ(profile.UnlockedElements(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(PlayerProfileManager, ShowsYouForANameThatSaysNothing) {
    for (const char* stored : {"", "   "}) {
        SCOPED_TRACE(std::string("'") + stored + "'");
        ProfileOnly data;
        data.profile.PlayerProfileDisplayName = stored;
        PlayerProfileManager manager;
        // The list has to be handed over before OnAllInitFinished, which takes the container from
        // it.
        manager.Use(&data);
        manager.OnAllInitFinished();
        EXPECT_EQ(manager.GetPlayerProfile()->DisplayName(), "You");
        EXPECT_EQ(data.profile.PlayerProfileDisplayName, stored) << "the container keeps what it holds";
    }
}

TEST(PlayerProfileManager, ChangesReachTheOneRecordAndItsListeners) {
    ProfileOnly data;
    data.profile.SetPlayerProfileDisplayName("Nemo");
    data.profile.SetPlayerProfilePictureId("pic_1");
    PlayerProfileManager manager;
    manager.Use(&data);
    manager.OnAllInitFinished();
    // Kept for the whole test: the later checks on this pointer show that changes are made to the
    // record in place.
    const auto record = manager.GetPlayerProfile();
    EXPECT_EQ(manager.GetPlayerProfile(), record) << "the same record on every call";

    std::vector<std::string> heard;
    auto subscription = manager.OnPlayerProfileChanged(
        [&](const UserProfileData& r) { heard.push_back(r.DisplayName() + "/" + r.PictureId() + "/" + r.FrameId()); });
    int redraws = 0;
    // A second way to listen, on the record itself instead of the manager; both must fire once per
    // change.
    auto redraw = record->OnChanged([&] { ++redraws; });
    manager.ChangePlayerAvatarFrame("frame_2");
    manager.ChangePlayerDisplayName("Captain");
    // The frame changes first, so the first entry still has the old name: Nemo/pic_1/frame_2, then
    // Captain/pic_1/frame_2. Each handler call must already see the new value.
    EXPECT_EQ(heard, (std::vector<std::string>{"Nemo/pic_1/frame_2", "Captain/pic_1/frame_2"}));
    EXPECT_EQ(redraws, 2);
    EXPECT_EQ(data.profile.PlayerProfileFrameId, "frame_2");
    EXPECT_EQ(data.profile.PlayerProfileDisplayName, "Captain");

    // Unlocks made on the container directly are seen; the record is not rebuilt.
    data.profile.UnlockElement("pic_9");
    EXPECT_TRUE(manager.IsElementUnlocked("pic_9"));
    subscription.Dispose();
    manager.ChangePlayerAvatarPicture("pic_9");
    // Still the two earlier entries, since the subscription ended before the picture changed,
    // while the record took the new picture all the same.
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(record->PictureId(), "pic_9");
}

TEST(ProfileAvatarCatalogue, AnUnknownIdShowsTheFirstElement) {
    ProfileAvatarElementProvider pictures;
    // With no elements there is nothing to fall back on, so even a lookup by id gives null.
    EXPECT_EQ(pictures.GetElement("any"), nullptr);
    pictures.Elements = {{"p1", "sprite_1", ElementAccessType::Free}, {"p2", "sprite_2", ElementAccessType::RV}};
    EXPECT_EQ(pictures.GetElement("p2")->SpriteReference, "sprite_2");
    EXPECT_EQ(pictures.GetElement("gone")->ID, "p1");
    // An index has no fallback: 5 is outside the two elements and gives null, where the unknown id
    // above gave p1.
    EXPECT_EQ(pictures.GetElement(5), nullptr);
    EXPECT_EQ(pictures.TotalAmount(), 2);

    SkinProvider skins;
    skins.Skins = {{"default", "prev_0"}, {"arctic", "prev_1"}};
    EXPECT_EQ(skins.GetSkin("arctic")->PreviewImage, "prev_1");
    EXPECT_EQ(skins.GetSkin("gone")->SkinID, "default");
    CustomizeManager customize;
    EXPECT_EQ(customize.GetCurrentSkinID(), "default");
    EXPECT_EQ(customize.GetLockedByLeague("arctic"), nullptr);
}

// A fresh player's profile has no picture or frame id yet: the shipped
// catalogue must still give every avatar a face.
TEST(ProfileAvatarCatalogue, TheShippedOneReadsAndGivesAFreshPlayerAPictureAndAFrame) {
    engine::Engine engine;
    auto& application = engine.Service<engine::ApplicationService>();
    engine::ApplicationSettings settings = application.Settings();
    // The engine must know the asset folder before Load, which reads the catalogue through the
    // engine's resources.
    settings.assetsPath = std::filesystem::path(PK_ASSETS_DIR).string();
    application.Configure(settings);
    // Has to exist before Load to catch what it logs. Load returns a provider even when the
    // resource is missing, so a quiet log is part of the proof that the catalogue was read.
    kit::LogCapture log;
    const std::shared_ptr<ProfileAvatarProvider> shipped = ProfileAvatarProvider::Load();
    EXPECT_EQ(log.Count(kit::LogLevel::Error) + log.Count(kit::LogLevel::Warning), 0u);
    const IProfileAvatarProvider& catalogue = *shipped;
    ASSERT_NE(catalogue.GetPicture(""), nullptr);
    ASSERT_NE(catalogue.GetFrame(""), nullptr);
    // The fallback picture must be free, because players who never chose one are shown it.
    EXPECT_EQ(catalogue.GetPicture("")->AccessType, ElementAccessType::Free);
    EXPECT_FALSE(catalogue.GetPicture("")->SpriteReference.empty());
    EXPECT_EQ(shipped->Pictures.GetElement("picture_periscope")->AccessType, ElementAccessType::RV);
}

} // namespace
} // namespace Game::Leagues::PlayerProfile_test
