/*
 * Drives a running game server through its client, and through raw HTTP where the exact JSON or a
 * malformed request matters. A call is started with a callback, the rig is pumped until the answer
 * arrives, and the test then checks the result, the stored state or the server's log. The rig also
 * owns the server's clock, settings and fault list, so expiry, time-outs and outages are brought
 * about on purpose. Most tests use a fixture with a rig of its own; those that must change
 * settings before the server starts build the rig themselves.
 */
#include "backends/gameserver/GameServer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/gameserver/GameServerClient.h"
#include "backends/gameserver/GameServerWire.h"
#include "backends/gameserver/SqliteDatabase.h"
#include "backends/gameserver/testing/GameServerTestRig.h"
#include "backends/http/testing/RawHttpCaller.h"
#include "backends/signin/GooglePlayGamesSignIn.h"
#include "engine/web/WebRequestService.h"

namespace backends::GameServer_test {
namespace {

using testing::GameServerTestRig;
using Client = std::unique_ptr<GameServerClient>;

// Small sugar over the rig: each helper runs one call to its answer.
class GameServerTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running against a server that never started.
    // The last log line is added as the reason, with a guard because back() on an empty log is
    // undefined.
    void SetUp() override {
        ASSERT_TRUE(rig.Started()) << (rig.ServerLog().empty() ? std::string() : rig.ServerLog().back());
    }

    // Uses EXPECT and not ASSERT, because a fatal assertion cannot return from a function that has
    // a result. The client is therefore returned even when signing in failed, and later calls of
    // the test then fail too.
    Client SignedInDevice(const std::string& deviceId) {
        auto client = rig.NewClient();
        auto session = Authenticate(*client, deviceId);
        EXPECT_TRUE(session.Ok()) << session.error.ToString();
        return client;
    }

    // The pattern of the helpers below: Await supplies the callback cb, and the answer comes back
    // as an ordinary return value. Failures are returned in the result and not asserted, so tests
    // can expect them.
    ServerResult<AuthSession> Authenticate(GameServerClient& client, const std::string& deviceId, bool create = true) {
        return rig.Await<AuthSession>([&](auto cb) { client.AuthenticateDevice(deviceId, create, cb); });
    }

    // A Play Games ID token for `playerId`, from the sign-in stand-in.
    std::string GoogleToken(const std::string& playerId) {
        GooglePlayGamesConfig config;
        config.playerId = playerId;
        GooglePlayGamesSignIn play(rig.Engine(), rig.SignIn(), config);
        play.Initialize({true, false, false});
        bool done = false;
        play.Authenticate(true, [&](SignInStatus) { done = true; });
        // Sign-in finishes through a callback that sets done, so the rig must be pumped before the
        // token is fetched.
        rig.PumpUntil([&] { return done; });
        return play.GetIdToken();
    }

    ServerResult<std::vector<StorageObjectAck>> Write(GameServerClient& client, std::vector<StorageObjectWrite> writes,
                                                      ServerCallOptions options = {}) {
        return rig.Await<std::vector<StorageObjectAck>>(
            [&](auto cb) { client.WriteStorageObjects(writes, cb, options); });
    }

    ServerResult<std::vector<StorageObject>> Read(GameServerClient& client, std::vector<StorageObjectId> ids) {
        return rig.Await<std::vector<StorageObject>>([&](auto cb) { client.ReadStorageObjects(ids, cb); });
    }

    // The empty user id in the object id means the caller's own object. An empty result stands for
    // a missing object and also for a failed read, so a test that takes it as "gone" should have
    // seen the read work before.
    std::string VersionOf(GameServerClient& client, const std::string& key) {
        auto read = Read(client, {{"PlayerData", key, ""}});
        return read.Ok() && !read.Value().empty() ? read.Value().front().version : std::string();
    }

    ServerResult<ServerAccount> Account(GameServerClient& client) {
        return rig.Await<ServerAccount>([&](auto cb) { client.GetAccount(cb); });
    }

    // GoogleTest builds a new fixture for each test, so accounts and objects do not carry over
    // from one test to the next. Inside one test they do, which is why loops there make up
    // distinct device ids.
    GameServerTestRig rig;
};

// The version decides what the write demands: an empty string means the object must not exist yet,
// nullopt writes whatever is there, and other text must equal the stored version. The object is
// publicly readable unless told otherwise.
StorageObjectWrite Meta(const std::string& value, std::optional<std::string> version,
                        StoragePermissionRead permission = StoragePermissionRead::PublicRead) {
    return {"PlayerData", "MetaData", value, std::move(version), permission};
}

// ---- accounts and sessions ----

TEST_F(GameServerTest, DeviceAuthenticationCreatesTheAccountOnceThenFindsIt) {
    auto client = rig.NewClient();
    auto first = Authenticate(*client, "device-0000-aaaa");
    ASSERT_TRUE(first.Ok());
    EXPECT_TRUE(first.Value().created);
    EXPECT_EQ(client->UserId(), first.Value().userId);
    EXPECT_EQ(first.Value().userId.size(), 36u);

    // The temporary client lives until the end of the full expression, so it is still there while
    // Authenticate waits for the answer.
    auto again = Authenticate(*rig.NewClient(), "device-0000-aaaa");
    ASSERT_TRUE(again.Ok());
    EXPECT_FALSE(again.Value().created);
    EXPECT_EQ(again.Value().userId, first.Value().userId);
    EXPECT_NE(again.Value().token, first.Value().token) << "each sign-in is its own session";

    // With create set to false an unknown device is an error and no account is made. The short id
    // below is refused although create is true.
    auto unknown = Authenticate(*rig.NewClient(), "device-0000-bbbb", false);
    EXPECT_EQ(unknown.error.status, ServerStatus::NotFound);

    auto tooShort = Authenticate(*rig.NewClient(), "abc");
    EXPECT_EQ(tooShort.error.status, ServerStatus::InvalidArgument);
}

// Crosses four bad sessions with five calls, so all twenty pairs must give the same status and the
// message that belongs to the token. The one call shown to work without a session is the server
// time at the end.
TEST_F(GameServerTest, EveryCallButAuthenticationAndTimeNeedsAValidSession) {
    auto owner = SignedInDevice("device-0000-owner");
    const AuthSession ownerSession = owner->Session();
    auto deleted = SignedInDevice("device-0000-gone1");
    const AuthSession deletedSession = deleted->Session();
    // The account is deleted while a copy of its session is kept, which gives a correctly signed
    // token whose user no longer exists.
    ASSERT_TRUE(rig.Await<ServerNone>([&](auto cb) { deleted->DeleteAccount(cb); }).Ok());

    struct Token {
        std::string name;
        std::optional<AuthSession> session;
        int64_t clockShift;
        std::string message;
    };
    // The last row moves the clock by exactly one session lifetime, so a session already counts as
    // expired at its expiry second, not one second later.
    const Token tokens[] = {
        {"no token", std::nullopt, 0, "A session token is required"},
        {"made-up token", AuthSession{"0123456789abcdef", ownerSession.userId}, 0, "The session token is not valid"},
        {"deleted account", deletedSession, 0, "The session token is not valid"},
        {"expired session", ownerSession, rig.Settings().sessionLifetimeSeconds, "The session token has expired"},
    };
    using Start = std::function<void(GameServerClient&, std::function<void(const ServerError&)>)>;
    // The calls answer with different result types, so each entry reduces its result to the error
    // and one loop can run them all. The inner lambdas copy done, because the parameter itself is
    // gone by the time the answer arrives.
    const std::vector<std::pair<std::string, Start>> calls = {
        {"account", [](GameServerClient& c, auto done) { c.GetAccount([=](auto& r) { done(r.error); }); }},
        {"storage read",
         [](GameServerClient& c, auto done) {
             c.ReadStorageObjects({{"PlayerData", "MetaData", ""}}, [=](auto& r) { done(r.error); });
         }},
        {"storage write",
         [](GameServerClient& c, auto done) {
             c.WriteStorageObjects({Meta("{}", std::nullopt)}, [=](auto& r) { done(r.error); });
         }},
        {"leaderboard", [](GameServerClient& c,
                           auto done) { c.WriteLeaderboardRecord("raid_global", 5, [=](auto& r) { done(r.error); }); }},
        {"update check",
         [](GameServerClient& c, auto done) {
             c.CheckForUpdate({UpdateCheckPlatform::ANDROID, "1.0.0"}, [=](auto& r) { done(r.error); });
         }},
    };
    for (const auto& token : tokens) {
        // The clock is set from StartTime for every token and not moved on from its present value,
        // so the shifts do not add up.
        rig.SetNow(GameServerTestRig::StartTime + token.clockShift);
        for (const auto& [name, start] : calls) {
            SCOPED_TRACE(token.name + " / " + name);
            auto client = rig.NewClient();
            if (token.session) {
                client->SetSession(*token.session);
            }
            std::optional<ServerError> error;
            start(*client, [&](const ServerError& e) { error = e; });
            ASSERT_TRUE(rig.PumpUntil([&] { return error.has_value(); }));
            // An API error with HTTP status 401 means the server answered and refused, as opposed
            // to a call that failed on the way.
            EXPECT_TRUE(error->IsApiError());
            EXPECT_EQ(error->status, ServerStatus::Unauthenticated);
            EXPECT_EQ(error->httpStatus, 401);
            EXPECT_EQ(error->message, token.message);
        }
    }
    // The last row left the clock one lifetime ahead, so it is put back before the time itself is
    // checked.
    rig.SetNow(GameServerTestRig::StartTime);
    auto anonymous = rig.NewClient();
    auto time = rig.Await<int64_t>([&](auto cb) { anonymous->GetServerTime(cb); });
    ASSERT_TRUE(time.Ok());
    EXPECT_EQ(time.Value(), GameServerTestRig::StartTime);
}

TEST_F(GameServerTest, ProviderTokensAreCheckedByTheServer) {
    // A copy of the rig's sign-in settings that differs only in its secret, so a token issued from
    // it has the right audience and times and fails on the signature alone.
    SignInSettings otherSecret = rig.SignIn();
    otherSecret.secret = "a-different-secret-000";
    // Tokens last 60 seconds from issuedAt. The expired case is issued at now - 3600 and so ran
    // out at now - 3540.
    auto issue = [&](IdentityProvider provider, const SignInSettings& s, int64_t issuedAt) {
        return SignInToken::Issue({provider, "player-1", s.audience, issuedAt, issuedAt + 60}, s.secret);
    };
    const int64_t now = rig.Now();
    struct Case {
        std::string name;
        std::string token;
    };
    const Case cases[] = {
        {"signed with another secret", issue(IdentityProvider::Google, otherSecret, now)},
        {"expired", issue(IdentityProvider::Google, rig.SignIn(), now - 3600)},
        {"issued by apple", issue(IdentityProvider::Apple, rig.SignIn(), now)},
        {"not a token", "hello"},
    };
    auto device = SignedInDevice("device-0000-check");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto stranger = rig.NewClient();
        auto signIn = rig.Await<AuthSession>(
            [&](auto cb) { stranger->AuthenticateProvider(IdentityProvider::Google, c.token, true, cb); });
        // The same bad token gives two statuses. When signing in it is the caller's proof of
        // identity, so the answer is Unauthenticated; when linking, the caller's session is valid
        // and the token is only a bad argument.
        EXPECT_EQ(signIn.error.status, ServerStatus::Unauthenticated);
        auto link =
            rig.Await<ServerNone>([&](auto cb) { device->LinkProvider(IdentityProvider::Google, c.token, cb); });
        EXPECT_EQ(link.error.status, ServerStatus::InvalidArgument);
        // A failed version check also arrives as code 3, InvalidArgument, so the client must not
        // tell the two apart by the status alone.
        EXPECT_FALSE(link.error.IsVersionMismatch());
    }
    // None of the refused links may have left an identity on the account.
    EXPECT_EQ(Account(*device).Value().googleId, "");
}

TEST_F(GameServerTest, TwoDevicesOfOnePlayerShareTheAccountThroughALinkedIdentity) {
    auto phone = SignedInDevice("device-0000-phone");
    const std::string token = GoogleToken("g-player-1");
    ASSERT_FALSE(token.empty());
    ASSERT_TRUE(rig.Await<ServerNone>([&](auto cb) { phone->LinkProvider(IdentityProvider::Google, token, cb); }).Ok());
    // Linking again is harmless.
    EXPECT_TRUE(rig.Await<ServerNone>([&](auto cb) { phone->LinkProvider(IdentityProvider::Google, token, cb); }).Ok());

    // The tablet signs in with create set to false, so success can only come from the account the
    // phone linked. The same provider token is used a third time here: it may be used again while
    // it is valid.
    auto tablet = rig.NewClient();
    auto signIn = rig.Await<AuthSession>(
        [&](auto cb) { tablet->AuthenticateProvider(IdentityProvider::Google, token, false, cb); });
    ASSERT_TRUE(signIn.Ok()) << signIn.error.ToString();
    EXPECT_FALSE(signIn.Value().created);
    EXPECT_EQ(tablet->UserId(), phone->UserId());

    auto account = Account(*tablet);
    ASSERT_TRUE(account.Ok());
    EXPECT_EQ(account.Value().googleId, "g-player-1");
    // Signing in through the provider does not add the tablet as a device; the account still lists
    // the phone alone.
    EXPECT_EQ(account.Value().deviceIds, std::vector<std::string>{"device-0000-phone"});
}

// Follows the usual lost-update case: both clients know v1, the second one writes and makes v2,
// and the first one's write with v1 must then fail without changing anything. Reading again and
// writing with v2 is the way on.
TEST_F(GameServerTest, TwoClientsOfOneUserWritingTheSameKeyConflict) {
    auto first = SignedInDevice("device-0000-first");
    auto second = rig.NewClient();
    // Sharing the session makes both clients the same user, so they address the same stored
    // object.
    second->SetSession(first->Session());

    auto created = Write(*first, {Meta(R"({"rank":1})", "")});
    ASSERT_TRUE(created.Ok()) << created.error.ToString();
    const std::string v1 = created.Value().front().version;

    const std::string seenBySecond = VersionOf(*second, "MetaData");
    EXPECT_EQ(seenBySecond, v1);
    auto secondWrite = Write(*second, {Meta(R"({"rank":2})", seenBySecond)});
    ASSERT_TRUE(secondWrite.Ok());
    const std::string v2 = secondWrite.Value().front().version;
    EXPECT_NE(v2, v1);

    auto stale = Write(*first, {Meta(R"({"rank":3})", v1)});
    ASSERT_FALSE(stale.Ok());
    EXPECT_TRUE(stale.error.IsVersionMismatch());
    // The code is the general one for a bad argument, so IsVersionMismatch is what callers should
    // test for.
    EXPECT_EQ(stale.error.StatusCode(), 3);
    EXPECT_EQ(stale.error.ToString(), "ApiEx (3): Storage write rejected - version check failed.");
    EXPECT_EQ(stale.error.httpStatus, 400) << "the engine's gateway answers code 3 with 400";

    auto latest = Read(*first, {{"PlayerData", "MetaData", ""}});
    ASSERT_TRUE(latest.Ok());
    ASSERT_EQ(latest.Value().size(), 1u);
    EXPECT_EQ(latest.Value()[0].value, R"({"rank":2})");
    EXPECT_EQ(latest.Value()[0].version, v2);
    EXPECT_TRUE(Write(*first, {Meta(R"({"rank":3})", v2)}).Ok());
}

TEST_F(GameServerTest, VersionRules) {
    struct Case {
        std::string name;
        bool exists;
        std::string sent; // "<current>", "<stale>", "<unset>" or a literal
        bool passes;
    };
    const Case cases[] = {
        {"new object, seen none", false, "", true},
        {"new object, unconditional", false, "<unset>", true},
        {"new object, claims a version", false, "12345", false},
        {"existing object, seen none", true, "", false},
        {"existing object, current version", true, "<current>", true},
        {"existing object, stale version", true, "<stale>", false},
        {"existing object, unconditional", true, "<unset>", true},
    };
    // Each case signs in a new device and so gets an empty account. Without that, the cases for a
    // new object would find what an earlier case wrote.
    int device = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto client = SignedInDevice("device-rules-" + std::to_string(device++));
        std::string stale;
        std::string current;
        // Two writes in a row give both versions: the first returns the one that becomes stale,
        // and the second, made with it, returns the current one.
        if (c.exists) {
            stale = Write(*client, {Meta("{\"a\":1}", "")}).Value().front().version;
            current = Write(*client, {Meta("{\"a\":2}", stale)}).Value().front().version;
        }
        // An empty sent value becomes a set but empty optional, which means "seen none". Only the
        // reset below makes the write unconditional, so the two must not be merged.
        std::optional<std::string> version = c.sent;
        if (c.sent == "<unset>") {
            version.reset();
        } else if (c.sent == "<current>") {
            version = current;
        } else if (c.sent == "<stale>") {
            version = stale;
        }
        auto result = Write(*client, {Meta("{\"a\":3}", version)});
        EXPECT_EQ(result.Ok(), c.passes) << result.error.ToString();
        if (!c.passes) {
            EXPECT_TRUE(result.error.IsVersionMismatch());
        }
    }
}

// A batch is applied as a whole or not at all, which lets a caller keep several objects in step
// with one another.
TEST_F(GameServerTest, ABatchWithOneStaleObjectWritesNothing) {
    auto client = SignedInDevice("device-0000-batch");
    const std::string metaVersion = Write(*client, {Meta("{\"old\":1}", "")}).Value().front().version;
    // The acceptable write comes first on purpose. If objects were stored one by one, CurrencyData
    // would already exist by the time the stale MetaData is refused.
    auto batch = Write(*client, {{"PlayerData", "CurrencyData", "{\"gold\":5}", "", StoragePermissionRead::OwnerRead},
                                 Meta("{\"new\":1}", "stale-version")});
    EXPECT_TRUE(batch.error.IsVersionMismatch());
    auto read = Read(*client, {{"PlayerData", "CurrencyData", ""}, {"PlayerData", "MetaData", ""}});
    ASSERT_TRUE(read.Ok());
    // A read leaves out objects that do not exist and reports no error, so the count shows what
    // was created.
    ASSERT_EQ(read.Value().size(), 1u) << "CurrencyData was not created";
    EXPECT_EQ(read.Value()[0].value, "{\"old\":1}");
    EXPECT_EQ(read.Value()[0].version, metaVersion);
}

TEST_F(GameServerTest, OtherPlayersReadOnlyPublicObjects) {
    auto alice = SignedInDevice("device-0000-alice");
    auto bob = SignedInDevice("device-0000-bobby");
    ASSERT_TRUE(
        Write(*alice, {Meta("{\"name\":\"Alice\"}", ""),
                       {"PlayerData", "PlayerProfileData", "{\"secret\":1}", "", StoragePermissionRead::OwnerRead}})
            .Ok());
    // One public object, one that only its owner may read, and one that was never written.
    const std::vector<StorageObjectId> aliceObjects = {{"PlayerData", "MetaData", alice->UserId()},
                                                       {"PlayerData", "PlayerProfileData", alice->UserId()},
                                                       {"PlayerData", "Missing", alice->UserId()}};
    auto byBob = Read(*bob, aliceObjects);
    ASSERT_TRUE(byBob.Ok());
    // Bob gets one object of three and no error. A hidden object and a missing one look the same
    // to him, so the answer does not tell him that the private one exists.
    ASSERT_EQ(byBob.Value().size(), 1u);
    EXPECT_EQ(byBob.Value()[0].key, "MetaData");
    EXPECT_EQ(byBob.Value()[0].userId, alice->UserId());
    EXPECT_EQ(byBob.Value()[0].permissionRead, StoragePermissionRead::PublicRead);

    auto byAlice = Read(*alice, aliceObjects);
    ASSERT_TRUE(byAlice.Ok());
    EXPECT_EQ(byAlice.Value().size(), 2u);

    // Writes and deletes only ever touch the caller's own objects.
    ASSERT_TRUE(Write(*bob, {Meta("{\"name\":\"Bob\"}", std::nullopt)}).Ok());
    // The delete names no owner and so applies to Bob's own objects. He has no PlayerProfileData,
    // and deleting what is not there succeeds, so only the later read by Alice shows that hers was
    // left alone.
    ASSERT_TRUE(rig.Await<ServerNone>([&](auto cb) {
                       bob->DeleteStorageObjects({{"PlayerData", "PlayerProfileData", std::nullopt}}, cb);
                   })
                    .Ok());
    auto after = Read(*alice, aliceObjects);
    ASSERT_EQ(after.Value().size(), 2u);
    EXPECT_EQ(after.Value()[0].value, "{\"name\":\"Alice\"}");
}

TEST_F(GameServerTest, DeletesFollowTheVersionRules) {
    auto client = SignedInDevice("device-0000-delet");
    const std::string v1 = Write(*client, {Meta("{}", "")}).Value().front().version;
    // An unset version deletes whatever is there, while a given one must match the stored version,
    // as for writes.
    auto del = [&](std::optional<std::string> version) {
        return rig.Await<ServerNone>([&](auto cb) {
            client->DeleteStorageObjects({{"PlayerData", "MetaData", version}}, cb);
        });
    };
    EXPECT_TRUE(del(std::string("other")).error.IsVersionMismatch());
    EXPECT_EQ(VersionOf(*client, "MetaData"), v1);
    EXPECT_TRUE(del(v1).Ok());
    // VersionOf gave v1 just before, so the empty text here means that the object is gone and not
    // that reads fail.
    EXPECT_EQ(VersionOf(*client, "MetaData"), "");
    EXPECT_TRUE(del(std::nullopt).Ok()) << "deleting what is gone is done already";
}

// Plays the whole merge once for each choice: linking is refused, a second client signs in to the
// identity's account, and the merge is called with both sessions. The checks then cover the
// winner's identities, its data and the loser's end.
TEST_F(GameServerTest, LinkingAnIdentityOwnedByAnotherAccountOffersAMerge) {
    for (auto keep : {AccountMergeOption::KeepCurrent, AccountMergeOption::KeepOther}) {
        const bool keepCurrent = keep == AccountMergeOption::KeepCurrent;
        SCOPED_TRACE(keepCurrent ? "keep current" : "keep other");
        // Both rounds run on the same server, so the tag keeps their devices and Play Games
        // identities apart.
        const std::string tag = keepCurrent ? "c" : "o";
        // The other account: an old phone that linked the Play Games identity.
        auto oldPhone = SignedInDevice("device-old-phone-" + tag);
        const std::string token = GoogleToken("g-merge-" + tag);
        ASSERT_TRUE(
            rig.Await<ServerNone>([&](auto cb) { oldPhone->LinkProvider(IdentityProvider::Google, token, cb); }).Ok());
        ASSERT_TRUE(Write(*oldPhone, {Meta("{\"who\":\"old\"}", "")}).Ok());
        const std::string oldUser = oldPhone->UserId();

        // This device: a fresh install with its own anonymous account.
        auto device = SignedInDevice("device-new-phone-" + tag);
        ASSERT_TRUE(Write(*device, {Meta("{\"who\":\"new\"}", "")}).Ok());
        const std::string newUser = device->UserId();
        // Copied before the merge, because a successful merge gives the device's client the
        // winner's session. The copy is needed later to act as the losing account.
        const AuthSession newSession = device->Session();

        auto link = rig.Await<ServerNone>([&](auto cb) { device->LinkProvider(IdentityProvider::Google, token, cb); });
        ASSERT_FALSE(link.Ok());
        // Code 6, AlreadyExists, is the sign that a merge is possible, unlike the code for a bad
        // token.
        EXPECT_EQ(link.error.StatusCode(), 6);
        EXPECT_EQ(link.error.httpStatus, 409);

        // A second client signed in as the identity's account, as the merge needs.
        auto other = rig.NewClient();
        // With create set to false this must find the existing account. The session it yields
        // proves to the merge that the caller may also act for the other side.
        ASSERT_TRUE(rig.Await<AuthSession>(
                           [&](auto cb) { other->AuthenticateProvider(IdentityProvider::Google, token, false, cb); })
                        .Ok());
        EXPECT_EQ(other->UserId(), oldUser);
        auto otherProfile = Read(*device, {{"PlayerData", "MetaData", other->UserId()}});
        ASSERT_EQ(otherProfile.Value().size(), 1u) << "the other account's public profile is readable for the choice";

        // The device's own session travels with the client and the other account's session is the
        // argument. The option is seen from the device: KeepCurrent keeps newUser, KeepOther keeps
        // oldUser.
        auto merged = rig.Await<AuthSession>([&](auto cb) { device->MergeAccounts(other->Session(), keep, cb); });
        ASSERT_TRUE(merged.Ok()) << merged.error.ToString();
        const std::string winner = keepCurrent ? newUser : oldUser;
        const std::string loserSessionHolder = keepCurrent ? "old" : "new";
        EXPECT_EQ(merged.Value().userId, winner);
        EXPECT_EQ(device->UserId(), winner);

        auto account = Account(*device);
        ASSERT_TRUE(account.Ok());
        EXPECT_EQ(account.Value().googleId, "g-merge-" + tag);
        // The winner ends up with the identities of both sides whichever was kept. The expected
        // list is the same in both rounds, so its order does not depend on who won.
        EXPECT_EQ(account.Value().deviceIds,
                  (std::vector<std::string>{"device-new-phone-" + tag, "device-old-phone-" + tag}));
        // Stored data is not combined: MetaData is the winner's own, "new" when the current
        // account is kept and "old" otherwise.
        EXPECT_EQ(Read(*device, {{"PlayerData", "MetaData", ""}}).Value().front().value,
                  keepCurrent ? "{\"who\":\"new\"}" : "{\"who\":\"old\"}");

        // The losing account is gone with its sessions; both devices now sign in to the winner.
        auto loser = rig.NewClient();
        loser->SetSession(keepCurrent ? oldPhone->Session() : newSession);
        EXPECT_EQ(Account(*loser).error.status, ServerStatus::Unauthenticated) << loserSessionHolder;
        // Authenticate creates accounts by default. A device id that had not moved to the winner
        // would therefore get a new account, and the user id would differ.
        EXPECT_EQ(Authenticate(*rig.NewClient(), "device-old-phone-" + tag).Value().userId, winner);
        EXPECT_EQ(Authenticate(*rig.NewClient(), "device-new-phone-" + tag).Value().userId, winner);
    }
}

// ---- e-mail accounts ----

TEST_F(GameServerTest, EmailAccountsSignInWithTheirPasswordOnly) {
    const std::string password = "correct horse battery";
    auto first = rig.NewClient();
    // The address is sent in mixed case, and create is left unset, which still creates the
    // account.
    auto created = rig.Await<AuthSession>(
        [&](auto cb) { first->AuthenticateEmail("Captain@Example.org", password, std::nullopt, cb); });
    ASSERT_TRUE(created.Ok()) << created.error.ToString();
    EXPECT_TRUE(created.Value().created);
    EXPECT_EQ(Account(*first).Value().email, "captain@example.org") << "one account per address, in any letter case";

    struct Case {
        const char* name;
        std::string email;
        std::string password;
        std::optional<bool> create;
        ServerStatus status; // Ok: signs in to the first account
    };
    // A wrong password stays Unauthenticated even with create set to true, so asking for creation
    // can neither open nor replace an account whose address is taken. An unknown address is
    // NotFound only because create is false there.
    const Case cases[] = {
        {"the same pair", "captain@example.org", password, false, ServerStatus::Ok},
        {"the address in capitals", "CAPTAIN@EXAMPLE.ORG", password, std::nullopt, ServerStatus::Ok},
        {"another password", "captain@example.org", "wrong horse battery", std::nullopt,
         ServerStatus::Unauthenticated},
        {"another password, create", "captain@example.org", "wrong horse battery", true,
         ServerStatus::Unauthenticated},
        {"an unknown address without create", "nobody@example.org", password, false, ServerStatus::NotFound},
        {"no address", "captain", password, std::nullopt, ServerStatus::InvalidArgument},
        {"a short password", "new@example.org", "short", std::nullopt, ServerStatus::InvalidArgument},
    };
    for (const Case& c : cases) {
        auto client = rig.NewClient();
        auto answer =
            rig.Await<AuthSession>([&](auto cb) { client->AuthenticateEmail(c.email, c.password, c.create, cb); });
        // Signing in to the first account means the same user id and a cleared created flag; the
        // status alone would also pass for a newly made account.
        if (c.status == ServerStatus::Ok) {
            ASSERT_TRUE(answer.Ok()) << c.name << ": " << answer.error.ToString();
            EXPECT_EQ(answer.Value().userId, created.Value().userId) << c.name;
            EXPECT_FALSE(answer.Value().created) << c.name;
        } else {
            EXPECT_EQ(answer.error.status, c.status) << c.name;
        }
    }

    // Neither the password nor its hash is in the server's file or its log.
    rig.Server().Stop();
    std::ifstream file(rig.Settings().databasePath, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // SQLite may keep recent pages in the -wal file beside the database, so both are searched. If
    // there is no such file, the stream reads as empty and the search finds nothing in it.
    std::ifstream wal(rig.Settings().databasePath + "-wal", std::ios::binary);
    const std::string walBytes((std::istreambuf_iterator<char>(wal)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.find(password), std::string::npos);
    EXPECT_EQ(walBytes.find(password), std::string::npos);
    // Finding the address proves that the search looks at the right bytes; without it, the two
    // checks for the password would also pass on empty files.
    EXPECT_NE((bytes + walBytes).find("captain@example.org"), std::string::npos) << "the address is kept";
    // The word occurs in the correct password and in the wrong one, so lines about failed attempts
    // are covered as well.
    for (const std::string& line : rig.ServerLog()) {
        EXPECT_EQ(line.find("horse"), std::string::npos) << line;
    }
}

TEST_F(GameServerTest, AnEmailLinkedToAnotherAccountOffersAMergeAndUnlinkingNeedsThePassword) {
    auto owner = rig.NewClient();
    // This account exists only to own the address, so that the device's attempt to link it meets a
    // conflict even with the right password.
    ASSERT_TRUE(rig.Await<AuthSession>(
                       [&](auto cb) { owner->AuthenticateEmail("fleet@example.org", "admiral's secret", true, cb); })
                    .Ok());
    auto device = SignedInDevice("device-0000-email");
    auto taken =
        rig.Await<ServerNone>([&](auto cb) { device->LinkEmail("fleet@example.org", "admiral's secret", cb); });
    EXPECT_EQ(taken.error.StatusCode(), 6) << "AlreadyExists: the merge path";

    ASSERT_TRUE(
        rig.Await<ServerNone>([&](auto cb) { device->LinkEmail("deck@example.org", "swab the deck", cb); }).Ok());
    EXPECT_EQ(Account(*device).Value().email, "deck@example.org");
    auto again = rig.NewClient();
    auto signedIn = rig.Await<AuthSession>(
        [&](auto cb) { again->AuthenticateEmail("deck@example.org", "swab the deck", false, cb); });
    EXPECT_EQ(signedIn.Value().userId, device->UserId()) << "the linked address signs in to the device's account";

    // A valid session is not enough to remove the address: the password is checked too, and a
    // failed attempt leaves the link in place.
    auto wrong = rig.Await<ServerNone>([&](auto cb) { device->UnlinkEmail("deck@example.org", "not the one!", cb); });
    EXPECT_EQ(wrong.error.status, ServerStatus::Unauthenticated);
    EXPECT_EQ(Account(*device).Value().email, "deck@example.org");
    // Unlinking is possible because the account keeps its device id as another way in.
    ASSERT_TRUE(
        rig.Await<ServerNone>([&](auto cb) { device->UnlinkEmail("deck@example.org", "swab the deck", cb); }).Ok());
    EXPECT_EQ(Account(*device).Value().email, "");
    auto later = rig.NewClient();
    // With create set to false the answer shows that the address is unknown again. The default
    // would have made a new account and hidden that.
    auto gone = rig.Await<AuthSession>(
        [&](auto cb) { later->AuthenticateEmail("deck@example.org", "swab the deck", false, cb); });
    EXPECT_EQ(gone.error.status, ServerStatus::NotFound) << "its password went with it";
}

TEST_F(GameServerTest, MergeNeedsTwoDifferentSignedInAccounts) {
    auto device = SignedInDevice("device-0000-merge");
    AuthSession bogus{"not-a-session", "someone"};
    auto withBogus =
        rig.Await<AuthSession>([&](auto cb) { device->MergeAccounts(bogus, AccountMergeOption::KeepOther, cb); });
    // The caller's own session is valid and the bad one is an argument, so the answer is
    // InvalidArgument and not Unauthenticated. The client can therefore keep its session.
    EXPECT_EQ(withBogus.error.status, ServerStatus::InvalidArgument);
    // Merging an account with itself would make it winner and loser at once, so it is refused; the
    // call after it checks that the account still exists.
    auto withSelf = rig.Await<AuthSession>(
        [&](auto cb) { device->MergeAccounts(device->Session(), AccountMergeOption::KeepOther, cb); });
    EXPECT_EQ(withSelf.error.status, ServerStatus::InvalidArgument);
    EXPECT_TRUE(Account(*device).Ok());
}

TEST_F(GameServerTest, UnlinkingNeverLeavesAnAccountWithoutIdentity) {
    const std::string token = GoogleToken("g-only-identity");
    auto googleOnly = rig.NewClient();
    // Leaving create unset makes an account whose one identity is the Play Games player, which is
    // what the refusal below depends on.
    ASSERT_TRUE(rig.Await<AuthSession>([&](auto cb) {
                       googleOnly->AuthenticateProvider(IdentityProvider::Google, token, std::nullopt, cb);
                   })
                    .Value()
                    .created);
    auto last = rig.Await<ServerNone>([&](auto cb) { googleOnly->UnlinkProvider(IdentityProvider::Google, "", cb); });
    // Removing the last identity would leave an account nobody can sign in to again, so the server
    // answers FailedPrecondition and keeps the link.
    EXPECT_EQ(last.error.status, ServerStatus::FailedPrecondition);

    // This account has its device id as well, so its Play Games identity can go.
    auto device = SignedInDevice("device-0000-unlnk");
    const std::string other = GoogleToken("g-device-identity");
    ASSERT_TRUE(
        rig.Await<ServerNone>([&](auto cb) { device->LinkProvider(IdentityProvider::Google, other, cb); }).Ok());
    EXPECT_TRUE(rig.Await<ServerNone>([&](auto cb) { device->UnlinkProvider(IdentityProvider::Google, "", cb); }).Ok());
    EXPECT_EQ(Account(*device).Value().googleId, "");
    // Nothing linked any more: unlinking again is done already.
    EXPECT_TRUE(rig.Await<ServerNone>([&](auto cb) { device->UnlinkProvider(IdentityProvider::Google, "", cb); }).Ok());
}

TEST_F(GameServerTest, DeletingTheAccountEndsItsSessionsAndData) {
    auto client = SignedInDevice("device-0000-erase");
    // Kept because a successful DeleteAccount clears the client's session; the copy is set again
    // below to show that the server, and not just the client, has ended it.
    const AuthSession session = client->Session();
    ASSERT_TRUE(Write(*client, {Meta("{}", "")}).Ok());
    ASSERT_TRUE(
        rig.Await<LeaderboardRecord>([&](auto cb) { client->WriteLeaderboardRecord("raid_global", 9, cb); }).Ok());
    ASSERT_TRUE(rig.Await<ServerNone>([&](auto cb) { client->DeleteAccount(cb); }).Ok());
    EXPECT_FALSE(client->HasSession());

    client->SetSession(session);
    EXPECT_EQ(Account(*client).error.status, ServerStatus::Unauthenticated);
    // The device id is free again, so it creates a new account with another user id. The empty
    // version and the empty board after it show that nothing of the old account reached the new
    // one.
    auto fresh = Authenticate(*client, "device-0000-erase");
    EXPECT_TRUE(fresh.Value().created);
    EXPECT_NE(fresh.Value().userId, session.userId);
    EXPECT_EQ(VersionOf(*client, "MetaData"), "");
    auto board = rig.Await<LeaderboardRecordList>(
        [&](auto cb) { client->ListLeaderboardRecords("raid_global", LeaderboardQuery{}, cb); });
    EXPECT_TRUE(board.Value().records.empty());
}

TEST_F(GameServerTest, AChunkedBodyCountsAgainstTheBodyLimitAndSlowHeadsHoldUpNoCall) {
    // The callers in this test write HTTP by hand, since the limit concerns how the body arrives.
    // The chunked encoding gives no total length in advance, so the server has to count while it
    // reads.
    const std::string head = "Host: x\r\nAuthorization: Basic ZGVmYXVsdGtleTo=\r\nTransfer-Encoding: chunked\r\n\r\n";
    {
        // Within the limit a chunked body is an ordinary call.
        testing::RawHttpCaller caller(rig.Server().Port());
        // The short body is cut into pieces of 7, so it must be put together again before it can
        // be parsed as JSON.
        const std::string body = R"({"id": "device-chunked-0001"})";
        ASSERT_TRUE(caller.Send("POST /v2/account/authenticate/device?create=true HTTP/1.1\r\n" + head +
                                testing::ChunkedText(body, 7)));
        const std::string heard = caller.ReadAll();
        // rfind with position 0 looks only at the start, which makes this a "starts with" check.
        EXPECT_EQ(heard.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << heard.substr(0, 300);
        EXPECT_NE(heard.find("\"token\""), std::string::npos);
    }
    {
        testing::RawHttpCaller caller(rig.Server().Port());
        // Five megabytes against the server's four, sent as 64 KiB chunks.
        ASSERT_TRUE(caller.Send("PUT /v2/storage HTTP/1.1\r\n" + head + testing::Chunked(5 * 1024 * 1024, 64 * 1024)));
        const std::string heard = caller.ReadAll();
        // The head carries the server key and no session, yet the answer is 413 and not 401: the
        // size is judged before the session is.
        EXPECT_EQ(heard.rfind("HTTP/1.1 413 Payload Too Large\r\n", 0), 0u) << heard.substr(0, 300);
        EXPECT_NE(heard.find("Content-Type: application/json"), std::string::npos);
        EXPECT_NE(heard.find("\"message\":\"The request's body is larger than the server takes\""), std::string::npos)
            << heard;
    }
    // A crowd of callers that never finish their request's head: an
    // ordinary call is still answered.
    std::vector<std::unique_ptr<testing::RawHttpCaller>> crowd;
    // Each caller stops in the middle of a header name and stays connected, because the vector
    // keeps it until the test ends. If unfinished heads held the workers that serve calls, the
    // sign-in below would get no answer.
    for (int i = 0; i < 200; ++i) {
        crowd.push_back(std::make_unique<testing::RawHttpCaller>(rig.Server().Port()));
        crowd.back()->Send("PUT /v2/storage HTTP/1.1\r\nHost: x\r\nAuthor");
    }
    Client device = SignedInDevice("device-after-the-crowd-0001");
    EXPECT_TRUE(Write(*device, {Meta(R"({"level": 2})", std::nullopt)}).Ok());
}

TEST_F(GameServerTest, AFileFoundDamagedWhileServingIsSaidOnceWhenItMayNotBeSetAside) {
    Client device = SignedInDevice("device-damage-0001");
    ASSERT_TRUE(Write(*device, {Meta(R"({"level": 1})", std::nullopt)}).Ok());
    {
        // Broken under the server: the stored objects' table points at a
        // page the file does not have.
        SqliteDatabase other;
        other.Open(rig.Settings().databasePath);
        // SQLite refuses direct changes to sqlite_master unless writable_schema is on.
        other.Exec("PRAGMA writable_schema = ON");
        other.Exec("UPDATE sqlite_master SET rootpage = 99999 WHERE name = 'storage'");
        // A connection keeps the schema it has read until the schema version in the file changes.
        // Raising the number by one makes the server's open connection read the altered table
        // entry; otherwise it would go on with the old root page.
        SqliteStatement version(other, "PRAGMA schema_version");
        ASSERT_TRUE(version.Step());
        other.Exec("PRAGMA schema_version = " + std::to_string(version.Int(0) + 1));
    }
    // Two failing calls are needed, since a line written at every call would show up as a count of
    // 2 below.
    for (int call = 0; call < 2; ++call) {
        const auto read = Read(*device, {{"PlayerData", "MetaData", ""}});
        ASSERT_FALSE(read.Ok());
        EXPECT_EQ(read.error.status, ServerStatus::Internal);
    }
    size_t said = 0;
    for (const std::string& line : rig.ServerLog()) {
        said += line.find("the calls that need it fail until the server is started on a sound file") !=
                        std::string::npos
                    ? 1
                    : 0;
    }
    EXPECT_EQ(said, 1u) << "once, not at every call";
    EXPECT_FALSE(std::filesystem::exists(rig.Settings().databasePath + ".damaged")) << "left where it is";
}

// Sends one bad request per case and expects the same treatment for all: status 400, code 3 and
// exactly one more line in the log.
TEST_F(GameServerTest, MalformedRequestsAreRefusedWithOneLogLineEach) {
    auto client = SignedInDevice("device-0000-malfm");
    // Requests go straight to the web service, since the client's typed calls have no way to send,
    // for instance, a fractional score or a body that is not JSON.
    auto& web = rig.Engine().Service<engine::WebRequestService>();
    struct Case {
        std::string name;
        engine::HttpMethod method;
        std::string path;
        std::string body;
    };
    // Builds 101 entries, k0 to k100, each complete in itself, so it is the length of the list
    // that gets the request refused. The comma is put before every entry but the first.
    const std::string tooMany = [] {
        std::string list;
        for (int i = 0; i < 101; ++i) {
            list +=
                std::string(i ? "," : "") + R"({"collection":"c","key":"k)" + std::to_string(i) + R"(","value":"v"})";
        }
        return R"({"objects":[)" + list + "]}";
    }();
    const Case cases[] = {
        {"not JSON", engine::HttpMethod::Put, "/v2/storage", "{objects"},
        {"not an object", engine::HttpMethod::Put, "/v2/storage", "[1,2]"},
        {"no list", engine::HttpMethod::Put, "/v2/storage", R"({"objects":5})"},
        {"value not text", engine::HttpMethod::Put, "/v2/storage",
         R"({"objects":[{"collection":"c","key":"k","value":{"a":1}}]})"},
        {"unknown permission", engine::HttpMethod::Put, "/v2/storage",
         R"({"objects":[{"collection":"c","key":"k","value":"v","permission_read":3}]})"},
        {"empty key", engine::HttpMethod::Put, "/v2/storage",
         R"({"objects":[{"collection":"c","key":"","value":"v"}]})"},
        {"too many objects", engine::HttpMethod::Put, "/v2/storage", tooMany},
        {"fractional score", engine::HttpMethod::Post, "/v2/leaderboard/raid_global", R"({"score":3.7})"},
        {"huge score", engine::HttpMethod::Post, "/v2/leaderboard/raid_global", R"({"score":18446744073709551615})"},
        {"limit zero", engine::HttpMethod::Get, "/v2/leaderboard/raid_global?limit=0", ""},
        {"limit too big", engine::HttpMethod::Get, "/v2/leaderboard/raid_global?limit=101", ""},
        {"a cursor not of ours", engine::HttpMethod::Get, "/v2/leaderboard/raid_global?cursor=bogus", ""},
        {"value not an object", engine::HttpMethod::Put, "/v2/storage",
         R"({"objects":[{"collection":"c","key":"k","value":"[1]"}]})"},
        {"string score not a number", engine::HttpMethod::Post, "/v2/leaderboard/raid_global",
         R"({"score":"12a"})"},
        {"unknown write permission", engine::HttpMethod::Put, "/v2/storage",
         R"({"objects":[{"collection":"c","key":"k","value":"{}","permission_write":2}]})"},
        {"unknown order", engine::HttpMethod::Get, "/v2/leaderboard/raid_global?order=up", ""},
        {"unknown platform", engine::HttpMethod::Post, "/v2/update_check",
         R"({"platform":"PC","current_version":"1"})"},
        {"version not dotted", engine::HttpMethod::Post, "/v2/update_check",
         R"({"platform":"ANDROID","current_version":"1.x"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t logBefore = rig.ServerLog().size();
        // The token is a valid one, so a refusal comes from the request's contents and not from a
        // missing session.
        engine::WebRequest request{c.method,
                                   rig.Server().BaseUrl() + c.path,
                                   {{"Authorization", "Bearer " + client->Session().token}},
                                   c.body,
                                   5.0};
        std::optional<engine::WebResponse> response;
        web.Send(request, [&](const engine::WebResponse& r) { response = r; });
        ASSERT_TRUE(rig.PumpUntil([&] { return response.has_value(); }));
        EXPECT_EQ(response->responseCode, 400);
        EXPECT_NE(response->text.find("\"code\":3"), std::string::npos) << response->text;
        auto log = rig.ServerLog();
        // Comparing with the size taken before the request catches a refusal that logs nothing as
        // well as one that logs twice.
        ASSERT_EQ(log.size(), logBefore + 1);
        EXPECT_EQ(log.back().rfind("WARN Rejected ", 0), 0u) << log.back();
        EXPECT_EQ(log.back().find(client->Session().token), std::string::npos) << "tokens never reach the log";
    }
}

TEST_F(GameServerTest, UnknownCallsAnswerNotFoundAsJson) {
    auto client = SignedInDevice("device-0000-unknw");
    auto& web = rig.Engine().Service<engine::WebRequestService>();
    std::optional<engine::WebResponse> response;
    // No Authorization header is sent, and the answer is still 404: a path that matches no call is
    // reported as such before a session is asked for.
    web.Send({engine::HttpMethod::Get, rig.Server().BaseUrl() + "/v2/nothing-here"},
             [&](const engine::WebResponse& r) { response = r; });
    ASSERT_TRUE(rig.PumpUntil([&] { return response.has_value(); }));
    EXPECT_EQ(response->responseCode, 404);
    // The body is compared as plain text, so the order of its members counts too. The message
    // appears under both names, as ErrorBody writes it.
    EXPECT_EQ(response->text, R"({"code":5,"error":"No such call: GET /v2/nothing-here",)"
                              R"("message":"No such call: GET /v2/nothing-here"})");
}

// ---- the engine's forms ----

// A raw call, as a client no one here wrote makes it.
struct RawAnswer {
    // Stays 0 when no answer came, which no HTTP status equals, so a check of the status fails
    // clearly.
    long status = 0;
    nlohmann::json body;
};

// Returns status and body without judging them, so callers can look at refusals. Only a missing
// answer is a failure here, and not a fatal one, so the return below must cope with it.
RawAnswer Raw(GameServerTestRig& rig, engine::HttpMethod method, const std::string& path, const std::string& body,
              std::vector<std::pair<std::string, std::string>> headers) {
    std::optional<engine::WebResponse> response;
    rig.Engine().Service<engine::WebRequestService>().Send(
        engine::WebRequest{method, rig.Server().BaseUrl() + path, std::move(headers), body, 5.0},
        [&](const engine::WebResponse& r) { response = r; });
    EXPECT_TRUE(rig.PumpUntil([&] { return response.has_value(); }));
    // With exceptions turned off, text that is not JSON gives a discarded value and does not
    // throw, so an empty or foreign answer still reaches the caller's checks.
    return {response ? response->responseCode : 0, nlohmann::json::parse(response ? response->text : "", nullptr,
                                                                          false)};
}

// "Basic base64(defaultkey:)"
constexpr const char* DefaultKeyHeader = "Basic ZGVmYXVsdGtleTo=";

TEST_F(GameServerTest, SessionsAreSignedWebTokensWithTheEnginesClaims) {
    auto client = SignedInDevice("device-0000-claim");
    const AuthSession& session = client->Session();
    // The claims are read straight from the token, so the fields the client shows can be compared
    // with what the server signed.
    auto claims = GameServerWire::TokenClaims(session.token);
    EXPECT_EQ(claims["uid"], session.userId);
    EXPECT_EQ(claims["exp"], rig.Now() + rig.Settings().sessionLifetimeSeconds);
    EXPECT_EQ(session.expiresAt, rig.Now() + rig.Settings().sessionLifetimeSeconds);
    EXPECT_EQ(session.refreshExpiresAt, rig.Now() + rig.Settings().refreshLifetimeSeconds);
    ASSERT_EQ(session.username.size(), 10u);
    EXPECT_EQ(claims["usn"], session.username);
    EXPECT_TRUE(claims["vrs"].is_object());
    EXPECT_EQ(Account(*client).Value().username, session.username);

    // Claims changed under the same signature, and a token signed with
    // another key, are both refused.
    nlohmann::json forged = claims;
    forged["uid"] = "00000000-0000-4000-8000-000000000000";
    // A token is header, claims and signature joined by dots. This keeps everything up to the
    // first dot and from the last one on, and swaps the claims between them, so the signature no
    // longer fits.
    const std::string tampered = session.token.substr(0, session.token.find('.') + 1) +
                                 SignInToken::Base64UrlEncode(forged.dump()) +
                                 session.token.substr(session.token.rfind('.'));
    const std::string foreign = SignInToken::SignHs256(claims.dump(), "some-other-key");
    for (const std::string& token : {tampered, foreign}) {
        auto stranger = rig.NewClient();
        stranger->SetSession(AuthSession{token, session.userId});
        auto account = Account(*stranger);
        EXPECT_EQ(account.error.status, ServerStatus::Unauthenticated);
        // The same message as for a made-up token, so the answer does not say which part of the
        // check failed.
        EXPECT_EQ(account.error.message, "The session token is not valid");
    }
}

TEST_F(GameServerTest, AuthenticationNeedsTheServerKeyAsBasicAuthentication) {
    const std::string body = R"({"id":"device-0000-keyed"})";
    struct Case {
        std::string name;
        std::vector<std::pair<std::string, std::string>> headers;
        long status;
    };
    // The accepted row comes last and expects created to be true. All rows use the same device id,
    // so this also shows that the refused ones made no account.
    const Case cases[] = {
        {"no key", {}, 401},
        {"another key", {{"Authorization", "Basic b3RoZXJrZXk6"}}, 401}, // "otherkey:"
        {"a session in its place", {{"Authorization", "Bearer abc"}}, 401},
        {"the server key", {{"Authorization", DefaultKeyHeader}}, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto answer = Raw(rig, engine::HttpMethod::Post, "/v2/account/authenticate/device", body, c.headers);
        EXPECT_EQ(answer.status, c.status);
        if (c.status == 401) {
            EXPECT_EQ(answer.body["code"], 16);
            EXPECT_EQ(answer.body["message"], "Server key invalid");
        } else {
            EXPECT_EQ(answer.body["created"], true);
            EXPECT_TRUE(answer.body["refresh_token"].is_string());
        }
    }
    GameServerClientSettings wrongKey{rig.Server().BaseUrl(), 5.0, "not-the-key"};
    // The client's own path with a wrong key: the refusal reaches the caller as an ordinary error,
    // and no session is left behind.
    GameServerClient client(rig.Engine(), wrongKey);
    auto refused = rig.Await<AuthSession>([&](auto cb) { client.AuthenticateDevice("device-0000-keyed", true, cb); });
    EXPECT_EQ(refused.error.status, ServerStatus::Unauthenticated);
    EXPECT_FALSE(client.HasSession());
}

TEST_F(GameServerTest, UsernamesComeWithTheQueryAndAreOneAccountsEach) {
    const std::vector<std::pair<std::string, std::string>> key = {{"Authorization", DefaultKeyHeader}};
    // The username is a query parameter, while the id and the vars are in the body. The vars come
    // back as the session token's vrs claim.
    auto first = Raw(rig, engine::HttpMethod::Post, "/v2/account/authenticate/device?create=true&username=captain",
                     R"({"id":"device-0000-capt1","vars":{"build":"dev"}})", key);
    ASSERT_EQ(first.status, 200);
    auto claims = GameServerWire::TokenClaims(first.body["token"].get<std::string>());
    EXPECT_EQ(claims["usn"], "captain");
    EXPECT_EQ(claims["vrs"], (nlohmann::json{{"build", "dev"}}));

    auto taken = Raw(rig, engine::HttpMethod::Post, "/v2/account/authenticate/device?username=captain",
                     R"({"id":"device-0000-capt2"})", key);
    // The device id is new, so it is the username that collides. The answer is the code for
    // "already exists", and not a sign-in to the other account.
    EXPECT_EQ(taken.status, 409);
    EXPECT_EQ(taken.body["code"], 6);
    // An existing account signs in whatever username is asked.
    auto again = Raw(rig, engine::HttpMethod::Post, "/v2/account/authenticate/device?username=other",
                     R"({"id":"device-0000-capt1"})", key);
    ASSERT_EQ(again.status, 200);
    // The name asked for is ignored for an account that exists: the claim still says captain, not
    // other.
    EXPECT_EQ(GameServerWire::TokenClaims(again.body["token"].get<std::string>())["usn"], "captain");
    auto unknown = Raw(rig, engine::HttpMethod::Post, "/v2/account/authenticate/custom?create=false",
                       R"({"id":"custom-0001"})", key);
    EXPECT_EQ(unknown.status, 404);
    EXPECT_EQ(unknown.body["code"], 5);
}

TEST_F(GameServerTest, ARefreshTokenBuysOneNewSessionAndOutlivesTheSession) {
    auto client = SignedInDevice("device-0000-rfrsh");
    // A copy, because the refresh below replaces the session inside the client and the old tokens
    // are needed again.
    const AuthSession first = client->Session();
    // One second past the session's lifetime, while the refresh token must still be valid; the
    // test relies on the refresh lifetime being the longer one.
    rig.SetNow(GameServerTestRig::StartTime + rig.Settings().sessionLifetimeSeconds + 1);
    EXPECT_EQ(Account(*client).error.message, "The session token has expired");

    auto refreshed = rig.Await<AuthSession>([&](auto cb) { client->RefreshSession(cb); });
    ASSERT_TRUE(refreshed.Ok()) << refreshed.error.ToString();
    EXPECT_FALSE(refreshed.Value().created);
    EXPECT_EQ(refreshed.Value().userId, first.userId);
    EXPECT_EQ(refreshed.Value().username, first.username);
    EXPECT_NE(refreshed.Value().token, first.token);
    EXPECT_NE(refreshed.Value().refreshToken, first.refreshToken);
    EXPECT_TRUE(Account(*client).Ok()) << "the client goes on with the new session";

    // The old refresh token was used up.
    auto copy = rig.NewClient();
    // The clock has not moved since the refresh that worked, so the refusal comes from the earlier
    // use. The message says "not valid" and not "expired" for the same reason.
    copy->SetSession(first);
    auto reused = rig.Await<AuthSession>([&](auto cb) { copy->RefreshSession(cb); });
    EXPECT_EQ(reused.error.status, ServerStatus::Unauthenticated);
    EXPECT_EQ(reused.error.message, "The refresh token is not valid");

    // Taken from the client's present session, since the refresh also gave the refresh token a new
    // expiry. One second later the unused token is refused for its age.
    rig.SetNow(client->Session().refreshExpiresAt + 1);
    auto late = rig.Await<AuthSession>([&](auto cb) { client->RefreshSession(cb); });
    EXPECT_EQ(late.error.status, ServerStatus::Unauthenticated);
    EXPECT_EQ(late.error.message, "The refresh token has expired");
}

TEST_F(GameServerTest, SessionsOutliveARestartOfTheServer) {
    auto client = SignedInDevice("device-0000-rstrt");
    // The client is not told of the restart and goes on with the token it has, so the new server
    // process state must still accept the old signature.
    ASSERT_TRUE(rig.Restart());
    EXPECT_TRUE(Account(*client).Ok()) << "the signing keys are kept in the database";
    // Refresh tokens can be used once, so this also needs the server to remember across the
    // restart which of them are still open.
    EXPECT_TRUE(rig.Await<AuthSession>([&](auto cb) { client->RefreshSession(cb); }).Ok());
}

TEST_F(GameServerTest, StorageInTheEnginesForms) {
    auto client = SignedInDevice("device-0000-forms");
    const std::string bearer = "Bearer " + client->Session().token;
    // Sets up the rest of the test: k1 is written only if absent and keeps the owner's
    // permissions, while k2 can be read by anyone and written by nobody, not even its owner.
    auto write = Raw(rig, engine::HttpMethod::Put, "/v2/storage",
                     R"({"objects":[{"collection":"Ships","key":"k1","value":"{\"hp\":3}","version":"*"},)"
                     R"({"collection":"Ships","key":"k2","value":"{}","permission_read":2,"permission_write":0}]})",
                     {{"Authorization", bearer}});
    ASSERT_EQ(write.status, 200) << write.body.dump();
    ASSERT_EQ(write.body["acks"].size(), 2u);
    EXPECT_EQ(write.body["acks"][0]["create_time"], "2023-11-14T22:13:20Z");
    // "*" writes only what does not exist yet.
    auto again = Raw(rig, engine::HttpMethod::Put, "/v2/storage",
                     R"({"objects":[{"collection":"Ships","key":"k1","value":"{}","version":"*"}]})",
                     {{"Authorization", bearer}});
    EXPECT_EQ(again.status, 400);
    EXPECT_EQ(again.body["code"], 3);
    EXPECT_EQ(again.body["message"], "Storage write rejected - version check failed.");
    // An object its owner may not write stays as it is.
    auto locked = Raw(rig, engine::HttpMethod::Put, "/v2/storage",
                      R"({"objects":[{"collection":"Ships","key":"k2","value":"{\"x\":1}"}]})",
                      {{"Authorization", bearer}});
    EXPECT_EQ(locked.status, 400);
    // The write carried no version, so the version check cannot be the cause; permission_write 0
    // is. The read that follows confirms that the value is still {}.
    EXPECT_EQ(locked.body["message"], "Storage write rejected - permission denied.");

    auto read = Raw(rig, engine::HttpMethod::Post, "/v2/storage",
                    R"({"object_ids":[{"collection":"Ships","key":"k2","user_id":")" + client->UserId() + R"("}]})",
                    {{"Authorization", bearer}});
    ASSERT_EQ(read.status, 200);
    EXPECT_EQ(read.body["objects"][0]["permission_read"], 2);
    EXPECT_EQ(read.body["objects"][0]["permission_write"], 0);
    EXPECT_EQ(read.body["objects"][0]["value"], "{}");

    // Lists page by cursor; another player sees the public objects only.
    ASSERT_TRUE(Write(*client, {{"Ships", "k3", "{}", std::nullopt, StoragePermissionRead::OwnerRead}}).Ok());
    std::vector<std::string> keys;
    std::string cursor;
    int pages = 0;
    // The first page brings k1 and k2 with a cursor, the second brings k3 with an empty cursor,
    // which ends the loop after 2 pages. The bound of 5 stops the loop if a cursor should never
    // come back empty.
    do {
        auto page = rig.Await<StorageObjectList>(
            [&](auto cb) { client->ListStorageObjects("Ships", client->UserId(), 2, cursor, cb); });
        ASSERT_TRUE(page.Ok()) << page.error.ToString();
        for (const auto& object : page.Value().objects) {
            keys.push_back(object.key);
        }
        cursor = page.Value().cursor;
        ++pages;
    } while (!cursor.empty() && pages < 5);
    EXPECT_EQ(keys, (std::vector<std::string>{"k1", "k2", "k3"}));
    EXPECT_EQ(pages, 2);
    auto other = SignedInDevice("device-0000-other");
    auto seen = rig.Await<StorageObjectList>(
        [&](auto cb) { other->ListStorageObjects("Ships", client->UserId(), 10, "", cb); });
    ASSERT_TRUE(seen.Ok());
    // Of the three objects only k2 has permission_read 2. The others are left out of the list
    // without an error.
    ASSERT_EQ(seen.Value().objects.size(), 1u);
    EXPECT_EQ(seen.Value().objects[0].key, "k2");

    // Deletes are a PUT on a path of their own. The entry has no version, so whatever is stored
    // goes.
    auto gone = Raw(rig, engine::HttpMethod::Put, "/v2/storage/delete",
                    R"({"object_ids":[{"collection":"Ships","key":"k1"}]})", {{"Authorization", bearer}});
    EXPECT_EQ(gone.status, 200);
    EXPECT_TRUE(Read(*client, {{"Ships", "k1", ""}}).Value().empty());
}

TEST_F(GameServerTest, LeaderboardRecordsInTheEnginesForms) {
    auto client = SignedInDevice("device-0000-lbfrm");
    const std::vector<std::pair<std::string, std::string>> bearer = {
        {"Authorization", "Bearer " + client->Session().token}};
    // The engine's clients send 64-bit numbers as text or as numbers.
    auto written = Raw(rig, engine::HttpMethod::Post, "/v2/leaderboard/raid_global", R"({"score":"9000000000"})", bearer);
    ASSERT_EQ(written.status, 200) << written.body.dump();
    // The score needs more than 32 bits and comes back as text, as does the rank.
    EXPECT_EQ(written.body["score"], "9000000000");
    EXPECT_EQ(written.body["rank"], "1");
    EXPECT_EQ(written.body["username"], client->Session().username);
    // A lower score is accepted as a call but does not replace the best one. It still counts as an
    // attempt, so num_score is 2 further down while rank_count stays "1".
    EXPECT_EQ(Raw(rig, engine::HttpMethod::Post, "/v2/leaderboard/raid_global", R"({"score":12})", bearer).status, 200);

    // Several owners are asked for by repeating the parameter. The owner without a record is
    // passed over, so one owner record comes back for two ids.
    auto listed = Raw(rig, engine::HttpMethod::Get,
                      "/v2/leaderboard/raid_global?owner_ids=" + client->UserId() + "&owner_ids=nobody&limit=5", "",
                      bearer);
    ASSERT_EQ(listed.status, 200);
    EXPECT_EQ(listed.body["rank_count"], "1");
    ASSERT_EQ(listed.body["owner_records"].size(), 1u);
    EXPECT_EQ(listed.body["owner_records"][0]["num_score"], 2);
    // The one record fits within the limit of 5, so there is no further page and the member is
    // left out, not sent empty.
    EXPECT_FALSE(listed.body.contains("next_cursor"));
}

// ---- leaderboards ----

TEST_F(GameServerTest, LeaderboardsRankBestScoresFirstWithLimitOffsetAndOrder) {
    // A player's place in this table is also the index of its client, and the expected pages below
    // refer to players by that index.
    struct Player {
        std::string device;
        std::vector<int64_t> scores; // written in order; the best one counts
    };
    // The final order is eee with 100, bbb with 80, ccc with 80, aaa with 50 and ddd with 20, that
    // is the indexes 4, 1, 2, 0, 3 at ranks 1 to 5.
    const Player players[] = {{"device-board-aaa", {50}},
                              {"device-board-bbb", {80}},
                              {"device-board-ccc", {10, 80}}, // reaches 80 after bbb: ranks below it
                              {"device-board-ddd", {20}},
                              {"device-board-eee", {100, 30}}}; // a worse score later keeps the best
    std::vector<Client> clients;
    for (const auto& p : players) {
        clients.push_back(SignedInDevice(p.device));
        // Each write is awaited before the next one starts. The tie at 80 goes to whoever got
        // there first, so overlapping writes would make the ranks of bbb and ccc uncertain.
        for (int64_t score : p.scores) {
            ASSERT_TRUE(rig.Await<LeaderboardRecord>(
                               [&](auto cb) { clients.back()->WriteLeaderboardRecord("raid_global", score, cb); })
                            .Ok());
        }
    }
    auto stored =
        rig.Await<LeaderboardRecord>([&](auto cb) { clients[4]->WriteLeaderboardRecord("raid_global", 30, cb); });
    // The answer to a worse score holds the standing record, not the 30 just sent.
    EXPECT_EQ(stored.Value().score, 100);
    EXPECT_EQ(stored.Value().rank, 1);

    auto ownerOf = [&](int index) { return clients[static_cast<size_t>(index)]->UserId(); };
    struct Case {
        std::string name;
        LeaderboardQuery query;
        std::vector<std::pair<int, int64_t>> page; // (player index, rank)
        std::vector<std::pair<int, int64_t>> owners;
    };
    // Offset 2 with limit 2 skips eee and bbb and gives ccc and aaa. Ascending order turns the
    // list round but not the ranks, so ddd leads with rank 5. Owner records ignore the limit of 1,
    // follow the order of the ids asked for, and drop the duplicate and the unknown id.
    const Case cases[] = {
        {"top three", {{}, 3, 0, LeaderboardOrder::Descending}, {{4, 1}, {1, 2}, {2, 3}}, {}},
        {"second page", {{}, 2, 2, LeaderboardOrder::Descending}, {{2, 3}, {0, 4}}, {}},
        {"past the end", {{}, 5, 5, LeaderboardOrder::Descending}, {}, {}},
        {"worst first", {{}, 2, 0, LeaderboardOrder::Ascending}, {{3, 5}, {0, 4}}, {}},
        {"my record", {{ownerOf(3)}, 1, 0, LeaderboardOrder::Descending}, {{4, 1}}, {{3, 5}}},
        {"several owners",
         {{ownerOf(0), "nobody", ownerOf(1), ownerOf(0)}, 1, 0, LeaderboardOrder::Descending},
         {{4, 1}},
         {{0, 4}, {1, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto list = rig.Await<LeaderboardRecordList>(
            [&](auto cb) { clients[0]->ListLeaderboardRecords("raid_global", c.query, cb); });
        ASSERT_TRUE(list.Ok()) << list.error.ToString();
        // Turns records into pairs of player index and rank, as in the table. An owner who matches
        // no client becomes -1, which no expected page contains.
        auto pairs = [&](const std::vector<LeaderboardRecord>& records) {
            std::vector<std::pair<int, int64_t>> out;
            for (const auto& r : records) {
                int index = -1;
                for (size_t i = 0; i < clients.size(); ++i) {
                    if (clients[i]->UserId() == r.ownerId) {
                        index = static_cast<int>(i);
                    }
                }
                out.emplace_back(index, r.rank);
            }
            return out;
        };
        EXPECT_EQ(pairs(list.Value().records), c.page);
        EXPECT_EQ(pairs(list.Value().ownerRecords), c.owners);
    }
    auto empty = rig.Await<LeaderboardRecordList>(
        [&](auto cb) { clients[0]->ListLeaderboardRecords("another_board", LeaderboardQuery{}, cb); });
    // A board nobody has written to is an empty list and not an error, so a client needs no
    // special case for it.
    EXPECT_TRUE(empty.Ok());
    EXPECT_TRUE(empty.Value().records.empty());
}

// ---- update check and time ----

TEST(GameServerUpdateCheck, AnswersFollowThePlatformsRules) {
    // The policy has to be in the settings before the server starts, so this test builds its own
    // rig and does not use the fixture.
    GameServerTestRig rig([](GameServerSettings& s) {
        s.updatePolicies[UpdateCheckPlatform::ANDROID] = {"1.2.0", "1.4", "https://store.example/naval"};
    });
    ASSERT_TRUE(rig.Started());
    auto client = rig.NewClient();
    ASSERT_TRUE(
        rig.Await<AuthSession>([&](auto cb) { client->AuthenticateDevice("device-0000-update", true, cb); }).Ok());
    struct Case {
        UpdateCheckPlatform platform;
        std::string version;
        UpdateCheckAction action;
        std::string url;
    };
    // Versions below 1.2.0 are forced and those below 1.4 only recommended. Parts compare as
    // numbers and missing ones count as zero, so 1.2 equals 1.2.0 and escapes FORCE, 1.3.99 is
    // still below 1.4, and 1.4.0 equals it. The URL comes even with NONE; a platform without a
    // policy gets NONE and no URL.
    const Case cases[] = {
        {UpdateCheckPlatform::ANDROID, "1.1.9", UpdateCheckAction::FORCE, "https://store.example/naval"},
        {UpdateCheckPlatform::ANDROID, "0.9", UpdateCheckAction::FORCE, "https://store.example/naval"},
        {UpdateCheckPlatform::ANDROID, "1.2", UpdateCheckAction::RECOMMEND, "https://store.example/naval"},
        {UpdateCheckPlatform::ANDROID, "1.3.99", UpdateCheckAction::RECOMMEND, "https://store.example/naval"},
        {UpdateCheckPlatform::ANDROID, "1.4.0", UpdateCheckAction::NONE, "https://store.example/naval"},
        {UpdateCheckPlatform::ANDROID, "2", UpdateCheckAction::NONE, "https://store.example/naval"},
        {UpdateCheckPlatform::IOS, "0.1", UpdateCheckAction::NONE, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        auto answer = rig.Await<UpdateCheckResponse>([&](auto cb) {
            client->CheckForUpdate({c.platform, c.version}, cb);
        });
        ASSERT_TRUE(answer.Ok()) << answer.error.ToString();
        EXPECT_EQ(answer.Value().Action, c.action);
        EXPECT_EQ(answer.Value().UpdateUrl, c.url);
    }
}

TEST_F(GameServerTest, ServerTimeFollowsTheServersClock) {
    auto client = rig.NewClient();
    // A value unrelated to StartTime, so an answer taken from the real clock or from the rig's
    // first setting would not pass.
    rig.SetNow(1800000123);
    auto time = rig.Await<int64_t>([&](auto cb) { client->GetServerTime(cb); });
    ASSERT_TRUE(time.Ok());
    EXPECT_EQ(time.Value(), 1800000123);
}

// ---- faults ----

TEST_F(GameServerTest, TimeOutAfterTheServerAppliedAWrite) {
    auto client = SignedInDevice("device-0000-after");
    const std::string v1 = Write(*client, {Meta("{\"n\":1}", "")}).Value().front().version;
    // The server performs the write and then keeps back the answer, so the client cannot know
    // whether it took effect.
    rig.Server().Faults().Add({FaultKind::HoldAfterApply, "PUT /v2/storage"});

    std::optional<ServerResult<std::vector<StorageObjectAck>>> result;
    client->WriteStorageObjects({Meta("{\"n\":2}", v1)}, [&](const auto& r) { result = r; }, {1.0});
    // Waiting for the held call first makes sure that the request reached the server; the time-out
    // of 1.0 given to this call ends it afterwards. A time-out before that point would not show
    // the case meant here.
    ASSERT_TRUE(rig.PumpUntil([&] { return rig.Server().Faults().HeldCount() == 1; }));
    ASSERT_TRUE(rig.PumpUntil([&] { return result.has_value(); }, 120));
    EXPECT_EQ(result->error.kind, ServerErrorKind::Timeout);
    EXPECT_EQ(result->error.StatusCode(), 4);
    rig.Server().Faults().ReleaseHeld();

    auto read = Read(*client, {{"PlayerData", "MetaData", ""}});
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.Value()[0].value, "{\"n\":2}") << "the write landed although its answer never came";
    EXPECT_NE(read.Value()[0].version, v1);
    // Sending the write again with v1 fails, because the lost answer had already moved the version
    // on. After a time-out a client has to read the object before it decides what to write.
    EXPECT_TRUE(Write(*client, {Meta("{\"n\":3}", v1)}).error.IsVersionMismatch());
    EXPECT_TRUE(Write(*client, {Meta("{\"n\":3}", read.Value()[0].version)}).Ok());
}

TEST_F(GameServerTest, TimeOutBeforeTheServerAppliedAWrite) {
    auto client = SignedInDevice("device-0000-befor");
    const std::string v1 = Write(*client, {Meta("{\"n\":1}", "")}).Value().front().version;
    // The counterpart of the case above: the client sees the same Timeout, but the server has not
    // touched the object, so the old version still holds.
    rig.Server().Faults().Add({FaultKind::DropBeforeApply, "PUT /v2/storage"});

    std::optional<ServerResult<std::vector<StorageObjectAck>>> result;
    client->WriteStorageObjects({Meta("{\"n\":2}", v1)}, [&](const auto& r) { result = r; }, {1.0});
    // The dropped call is counted as held too, so this shows that it arrived and was stopped
    // there.
    ASSERT_TRUE(rig.PumpUntil([&] { return rig.Server().Faults().HeldCount() == 1; }));
    ASSERT_TRUE(rig.PumpUntil([&] { return result.has_value(); }, 120));
    EXPECT_EQ(result->error.kind, ServerErrorKind::Timeout);
    rig.Server().Faults().ReleaseHeld();

    auto read = Read(*client, {{"PlayerData", "MetaData", ""}});
    EXPECT_EQ(read.Value()[0].value, "{\"n\":1}");
    EXPECT_EQ(read.Value()[0].version, v1);
    // Here the very same write goes through on a second try, as v1 is still the current version.
    EXPECT_TRUE(Write(*client, {Meta("{\"n\":2}", v1)}).Ok());
}

TEST_F(GameServerTest, HeldCallsAnswerOnceReleased) {
    auto client = SignedInDevice("device-0000-laten");
    // POST on this path is the read call, while PUT is the write, so the route names exactly the
    // request made next.
    rig.Server().Faults().Add({FaultKind::Hold, "POST /v2/storage"});
    std::optional<ServerResult<std::vector<StorageObject>>> result;
    client->ReadStorageObjects({{"PlayerData", "MetaData", ""}}, [&](const auto& r) { result = r; });
    // Until the call is held, a missing result would only mean that the request was still on its
    // way.
    ASSERT_TRUE(rig.PumpUntil([&] { return rig.Server().Faults().HeldCount() == 1; }));
    rig.Step(30);
    EXPECT_FALSE(result) << "half a second of latency, still within the 5 s time-out";
    rig.Server().Faults().ReleaseHeld();
    // The result arrives only after the release, and as a success: a held call is delayed, not
    // lost.
    ASSERT_TRUE(rig.PumpUntil([&] { return result.has_value(); }));
    EXPECT_TRUE(result->Ok());
}

TEST_F(GameServerTest, RefusalsHitTheirRouteTheirNumberOfTimes) {
    auto client = SignedInDevice("device-0000-refus");
    // The count of 2 is used up by matching calls alone. The read below goes to another route and
    // so must not consume any of it.
    rig.Server().Faults().Add({FaultKind::Refuse, "PUT /v2/storage", 2, ServerStatus::Unavailable, "maintenance"});
    auto read = Read(*client, {{"PlayerData", "MetaData", ""}});
    EXPECT_TRUE(read.Ok()) << "other routes are not hit";
    // Both refusals arrive as API errors with the status and message given to the fault, and code
    // Unavailable becomes HTTP 503. The third write finds the fault spent and succeeds.
    for (int i = 0; i < 2; ++i) {
        auto refused = Write(*client, {Meta("{}", std::nullopt)});
        EXPECT_EQ(refused.error.kind, ServerErrorKind::Api);
        EXPECT_EQ(refused.error.status, ServerStatus::Unavailable);
        EXPECT_EQ(refused.error.httpStatus, 503);
        EXPECT_EQ(refused.error.message, "maintenance");
    }
    EXPECT_TRUE(Write(*client, {Meta("{}", std::nullopt)}).Ok());
}

TEST_F(GameServerTest, AnOfflineServerRefusesConnectionsUntilItIsBack) {
    auto client = SignedInDevice("device-0000-offln");
    // Clients hold a fixed base URL with the port in it, so the server must come back on the same
    // port for them to reach it again.
    const int port = rig.Server().Port();
    ASSERT_TRUE(rig.Server().SetOffline(true));
    auto offline = Read(*client, {{"PlayerData", "MetaData", ""}});
    // No HTTP answer exists in this case, so the kind is Transport, although the status is the
    // same Unavailable that a refusing server may send. Callers who care must look at the kind.
    EXPECT_EQ(offline.error.kind, ServerErrorKind::Transport);
    EXPECT_EQ(offline.error.status, ServerStatus::Unavailable);
    EXPECT_EQ(offline.error.message, "Cannot connect to destination host");

    ASSERT_TRUE(rig.Server().SetOffline(false));
    EXPECT_EQ(rig.Server().Port(), port);
    EXPECT_TRUE(Read(*client, {{"PlayerData", "MetaData", ""}}).Ok()) << "the session survived";
}

// The game's own server opens its file while the game's first frame runs.
TEST(GameServerOpenedInTheBackground, CallsWaitForItsDatabaseAndAFileItCannotUseAnswersThemAsUnavailable) {
    {
        GameServerTestRig rig([](GameServerSettings& s) { s.openDatabaseInBackground = true; });
        ASSERT_TRUE(rig.Started());
        auto client = rig.NewClient();
        // The call is made without waiting for the database first, so it may reach the server
        // while the file is still being opened. It must then wait for the file and succeed, not
        // fail for coming early.
        const auto session =
            rig.Await<AuthSession>([&](auto cb) { client->AuthenticateDevice("device-early-0001", true, cb); });
        EXPECT_TRUE(session.Ok()) << session.error.ToString();
        EXPECT_TRUE(rig.Server().WaitUntilOpen());
    }
    GameServerTestRig rig([](GameServerSettings& s) {
        s.openDatabaseInBackground = true;
        // The stream is a temporary, so the text is written and the file closed at the end of this
        // statement, before the server is started on that path.
        std::ofstream(s.databasePath) << "this is not a database, only text";
    });
    ASSERT_TRUE(rig.Started()) << "the port listens before the file is read";
    // Once this returns, the failed opening is settled, so the sign-in below meets a server that
    // knows it has no database.
    EXPECT_FALSE(rig.Server().WaitUntilOpen());
    auto client = rig.NewClient();
    const auto session =
        rig.Await<AuthSession>([&](auto cb) { client->AuthenticateDevice("device-early-0002", true, cb); });
    ASSERT_FALSE(session.Ok());
    // The server keeps answering without its file, and Unavailable tells the client that the fault
    // is not in its request.
    EXPECT_EQ(session.error.status, ServerStatus::Unavailable);
    // The count must be 1 although a call came in after the failure: the damage is logged for the
    // file, not for the calls that need it.
    size_t said = 0;
    for (const std::string& line : rig.ServerLog()) {
        said += line.find("is damaged (file is encrypted or is not a database)") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(said, 1u);
}

} // namespace
} // namespace backends::GameServer_test
