/*
 * Points the profile, state and data locations, which outlive a single test, into the fixture's
 * temporary folder before each test and away from its files afterwards.
 */
#include "tests/support/temp_profile.h"

#include "platform/data_folder.h"
#include "platform/profile.h"
#include "platform/state_folder.h"

void TempProfileTest::SetUp()
{
    // Stops here if no folder could be made, before any path is built from it.
    ASSERT_TRUE(folder_.isValid());
    useProfileFile(profileFilePath());
    useStateFolder(stateFolderPath());
    useDataFolder(dataFolderPath());
}

// Whatever runs after the test must not find its records, nor its state.
void TempProfileTest::TearDown()
{
    // The folder still exists here; it goes with the fixture, after TearDown.
    useProfileFile(folder_.path().toStdString() + "/gone/Tevrin.conf");
    useStateFolder(folder_.path().toStdString() + "/gone/state");
    useDataFolder(folder_.path().toStdString() + "/gone/data");
}

std::string TempProfileTest::profileFilePath() const
{
    return folder_.path().toStdString() + "/Marloq/Tevrin.conf";
}

std::string TempProfileTest::stateFolderPath() const { return folder_.path().toStdString() + "/state"; }

std::string TempProfileTest::dataFolderPath() const { return folder_.path().toStdString() + "/data"; }
