#pragma once
// A profile, a state folder and a data folder of its own for each test, in a temporary folder that is removed
// afterwards.

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

class TempProfileTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The profile file as QSettings writes it, for tests that look at the stored text.
    std::string profileFilePath() const;
    // The test's own state folder.
    std::string stateFolderPath() const;
    // The test's own data folder (the history of wins).
    std::string dataFolderPath() const;

private:
    QTemporaryDir folder_;
};
