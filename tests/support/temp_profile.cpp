#include "tests/support/temp_profile.h"

#include "platform/profile.h"

void TempProfileTest::SetUp()
{
    ASSERT_TRUE(folder_.isValid());
    setProfileFolder(folder_.path().toStdString());
}

void TempProfileTest::TearDown() { setProfileFolder(folder_.path().toStdString() + "/gone"); }

std::string TempProfileTest::profileFilePath() const
{
    return folder_.path().toStdString() + "/Marloq/Tevrin.conf";
}
