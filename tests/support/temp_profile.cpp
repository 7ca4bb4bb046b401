#include "tests/support/temp_profile.h"

#include "platform/profile.h"

void TempProfileTest::SetUp()
{
    ASSERT_TRUE(folder_.isValid());
    useProfileFile(profileFilePath());
}

// Whatever runs after the test must not find its records.
void TempProfileTest::TearDown() { useProfileFile(folder_.path().toStdString() + "/gone/Tevrin.conf"); }

std::string TempProfileTest::profileFilePath() const
{
    return folder_.path().toStdString() + "/Marloq/Tevrin.conf";
}
