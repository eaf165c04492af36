/*
 * Exercises the step map and its dirty mark in memory, then the migration from a real database in
 * a temporary directory. Both parts tell a step stored as false from one with no entry, and expect
 * the same answer for the two.
 */
#include "game/data/player/MetaTutorialData.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "game/data/migration/SqlDataMigrator.h"
#include "game/data/storage/DataBaseService.h"
#include "kit/testing/TempDir.h"

namespace Game::Meta::Tutorial::MetaTutorialData_test {
namespace {

TEST(MetaTutorialData, AStepIsFinishedOnlyWhenItsEntryIsTrueAndOnlyAServerWriteCleansIt) {
    MetaTutorialData data;
    EXPECT_TRUE(data.IsDirty()) << "a new container is saved";
    // Cleaned by hand, so that the dirty mark seen further down can only come from the setters.
    data.SetIsDirty(false);
    EXPECT_FALSE(data.IsStepCompleted(EMetaTutorialStep::OpenArmory));
    data.SetStepCompleted(EMetaTutorialStep::OpenArmory, true);
    data.SetStepCompleted(EMetaTutorialStep::OpenPorts, false);
    EXPECT_TRUE(data.IsDirty());
    EXPECT_TRUE(data.IsStepCompleted(EMetaTutorialStep::OpenArmory));
    EXPECT_FALSE(data.IsStepCompleted(EMetaTutorialStep::OpenPorts)) << "an entry of false is not finished";
    // The server write failed, so the change must stay marked for the next save.
    data.OnAfterSave(false);
    EXPECT_TRUE(data.IsDirty());
    data.OnAfterSave(true);
    EXPECT_FALSE(data.IsDirty());
}

TEST(MetaTutorialData, OldDatabaseEntriesUnderStepNamesCarryOverUndefinedIncluded) {
    kit::testing::TempDir dir;
    engine::Engine engine;
    engine::ApplicationSettings app;
    app.persistentDataPath = dir.Path().string();
    engine.Service<engine::ApplicationService>().Configure(app);
    Pellan::Morsk::DB::DataBaseService db;
    db.Init({});
    // The enum's Undefined is migrated like the other entries, with no special case.
    db.SetBool("Undefined", true);
    db.SetBool("BuildPort", true);
    db.SetBool("OpenArmory", false);
    // The migration asks for the enum's names and does not list the database's keys, so a key that
    // names no step is never read.
    db.SetBool("NotAStep", true);

    MetaTutorialData data;
    Data::SqlDataMigrator migrator(db);
    data.SqlDataMigrate(migrator);
    EXPECT_TRUE(data.IsStepCompleted(EMetaTutorialStep::Undefined));
    EXPECT_TRUE(data.IsStepCompleted(EMetaTutorialStep::BuildPort));
    EXPECT_FALSE(data.IsStepCompleted(EMetaTutorialStep::OpenArmory));
    // No key was written for this step, unlike OpenArmory, whose key holds false.
    EXPECT_FALSE(data.IsStepCompleted(EMetaTutorialStep::OpenPorts));
}

} // namespace
} // namespace Game::Meta::Tutorial::MetaTutorialData_test
