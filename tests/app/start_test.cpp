// The program as a whole, started as a separate process: its command line, the screenshot and
// the refusal to start without a graphical session.
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/profile.h"
#include "tests/support/temp_profile.h"

namespace {

struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

class StartTest : public TempProfileTest {
protected:
    // Runs the program without any display, on the test's own profile; `display` names an X
    // display for it to try.
    ProgramRun run(const QStringList& arguments, bool platformSet = false, const QString& display = {})
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        if (platformSet)
            environment.insert("QT_QPA_PLATFORM", "offscreen");
        if (!display.isEmpty())
            environment.insert("DISPLAY", display);
        // The profile folder of TempProfileTest holds Marloq/Tevrin.conf, where the program
        // looks for it below XDG_CONFIG_HOME.
        environment.insert("XDG_CONFIG_HOME", profileFolder());
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(TEVRIN_EXECUTABLE), arguments);
        ProgramRun result;
        if (!process.waitForFinished(60'000)) {
            process.kill();
            process.waitForFinished();
            return result;
        }
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
        result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
        result.err = QString::fromLocal8Bit(process.readAllStandardError());
        return result;
    }

    QString profileFolder() const
    {
        const std::string file = profileFilePath();
        return QString::fromStdString(file.substr(0, file.size() - std::string("/Marloq/Tevrin.conf").size()));
    }

    QString shot(const char* name) const { return pictures.filePath(QString::fromLatin1(name)); }

    QTemporaryDir pictures;
};

TEST_F(StartTest, HelpAndVersionNeedNoDisplay)
{
    const ProgramRun help = run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("--screenshot")) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains("game line")) << help.out.toStdString();

    const ProgramRun version = run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    const QStringList lines = version.out.trimmed().split(u'\n');
    ASSERT_EQ(lines.size(), 3) << version.out.toStdString();
    EXPECT_EQ(lines[0], "Tevrin 1.1");
    EXPECT_TRUE(lines[2].contains("MIT")) << version.out.toStdString();
}

TEST_F(StartTest, WithoutAGraphicalSessionItSaysSoInOneLine)
{
    const ProgramRun plain = run({});
    EXPECT_NE(plain.exitCode, 0);
    EXPECT_TRUE(plain.err.contains("graphical session")) << plain.err.toStdString();
    EXPECT_EQ(plain.err.trimmed().count('\n'), 0) << plain.err.toStdString();
}

TEST_F(StartTest, AnUnknownOptionIsRefused)
{
    const ProgramRun bad = run({"--no-such-option"});
    EXPECT_NE(bad.exitCode, 0);
    EXPECT_FALSE(bad.err.isEmpty());
}

TEST_F(StartTest, TheScreenshotIsTheFirstFrameWithoutADisplay)
{
    const ProgramRun result = run({"--screenshot", shot("first.png")});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QImage picture(shot("first.png"));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(400, 400));
    // The dark blue background of the colour mode in the corner.
    const QRgb corner = picture.pixel(3, 3);
    EXPECT_EQ(qRed(corner), 0);
    EXPECT_EQ(qGreen(corner), 0);
    EXPECT_NEAR(qBlue(corner), 77, 1);
}

TEST_F(StartTest, TheScreenshotFollowsTheStoredColourMode)
{
    ASSERT_TRUE(profileWriteInt("game", "bw", 1).ok());
    ASSERT_EQ(run({"--screenshot", shot("bw.png")}).exitCode, 0);
    EXPECT_EQ(QImage(shot("bw.png")).pixel(3, 3) & 0xFFFFFF, 0u);
}

TEST_F(StartTest, NoWordOfTheGameLineIsTakenAsAnOptionOfQts)
{
    // Qt would take -platform, -display, -style and -reverse from its words: the first aborts,
    // the last mirrors the window.
    ASSERT_EQ(run({"--screenshot", shot("plain.png"), "3001122221100fbe5", "Open", "field"}).exitCode, 0);
    for (const QStringList& name : {QStringList{"-platform", "field"}, QStringList{"-display", "x"},
                                    QStringList{"-reverse", "field"}, QStringList{"-style", "x"}}) {
        const QString file = shot("named.png");
        const ProgramRun result = run(QStringList{"--screenshot", file, "3001122221100fbe5"} + name);
        ASSERT_EQ(result.exitCode, 0) << name.join(' ').toStdString() << ": " << result.err.toStdString();
        EXPECT_TRUE(QImage(file).size() == QSize(400, 400)) << name.join(' ').toStdString();
    }
}

TEST_F(StartTest, TheGameLineMayComeInWordsOrInOne)
{
    ASSERT_EQ(run({"--screenshot", shot("words.png"), "3001122221100fbe5", "Open", "field"}).exitCode, 0);
    ASSERT_EQ(run({"--screenshot", shot("one.png"), "3001122221100fbe5 Open field"}).exitCode, 0);
    ASSERT_EQ(run({"--screenshot", shot("other.png"), "3001122221100fbe5 Open meadow"}).exitCode, 0);
    ASSERT_EQ(run({"--screenshot", shot("level.png")}).exitCode, 0);
    const QImage words(shot("words.png"));
    EXPECT_TRUE(words == QImage(shot("one.png")));
    EXPECT_FALSE(words == QImage(shot("other.png"))) << "the name is drawn";
    EXPECT_FALSE(words == QImage(shot("level.png"))) << "the game line was played";
}

TEST_F(StartTest, AScreenshotThatCannotBeWrittenFails)
{
    const ProgramRun result = run({"--screenshot", shot("no/such/folder/x.png")});
    EXPECT_NE(result.exitCode, 0);
    EXPECT_FALSE(result.err.isEmpty());
}

struct ShotTargetCase {
    const char* name;
    const char* target;  // "fifo" makes one in the test's folder; otherwise a path
    const char* reason;  // a part of the one line on standard error
};

class ScreenshotTargetTest : public StartTest, public ::testing::WithParamInterface<ShotTargetCase> {};

TEST_P(ScreenshotTargetTest, IsRefusedWithOneClearLineAndNeverBlocks)
{
    const ShotTargetCase& c = GetParam();
    QString target = QString::fromLatin1(c.target);
    if (target == QLatin1String("fifo")) {
        target = shot("pipe.png");
        ASSERT_EQ(::mkfifo(target.toLocal8Bit().constData(), 0600), 0);
    } else if (target == QLatin1String("folder")) {
        target = pictures.path();
    }
    const ProgramRun result = run({"--screenshot", target});
    EXPECT_EQ(result.exitCode, 1) << "-1 is a run that did not end";
    // One line of the program's own (Qt may add notes of its own about the environment).
    QStringList own;
    for (const QString& line : result.err.split(u'\n', Qt::SkipEmptyParts))
        if (line.startsWith(QLatin1String("tevrin: ")))
            own << line;
    ASSERT_EQ(own.size(), 1) << result.err.toStdString();
    EXPECT_TRUE(own.front().contains(QLatin1String(c.reason))) << result.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Targets, ScreenshotTargetTest,
    ::testing::Values(ShotTargetCase{"AFifoWithoutReader", "fifo", "is not a regular file"},
                      ShotTargetCase{"AFullDevice", "/dev/full", "is not a regular file"},
                      ShotTargetCase{"TheNullDevice", "/dev/null", "is not a regular file"},
                      ShotTargetCase{"AFolder", "folder", "is not a regular file"},
                      ShotTargetCase{"AMissingFolder", "/nonexistent-folder/x.png", "cannot write"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(StartTest, ADisplayThatNoServerAnswersGetsOneLineOfItsOwn)
{
    const ProgramRun result = run({}, false, QStringLiteral(":4242"));
    EXPECT_EQ(result.exitCode, 1) << "not Qt's abort";
    EXPECT_TRUE(result.err.contains(QLatin1String("tevrin: cannot reach the display ':4242'"))) << result.err.toStdString();
    EXPECT_FALSE(result.err.contains(QLatin1String("einstall"))) << result.err.toStdString();
}

TEST_F(StartTest, AGameFileNamedOnTheCommandLineIsLoadedAndItsFirstGameThatCanBeWonPlayed)
{
    const QString file = shot("games.tevrin");
    {
        QFile games(file);
        ASSERT_TRUE(games.open(QIODevice::WriteOnly));
        // The second game cannot be won (no passage at all), the first can: Level 1's layout.
        games.write("5001122334400000000000000 Second\n3001122221100f2e0 First\n");
    }
    ASSERT_EQ(run({"--screenshot", shot("file.png"), file}).exitCode, 0);
    ASSERT_EQ(run({"--screenshot", shot("line.png"), "3001122221100f2e0 First"}).exitCode, 0);
    EXPECT_TRUE(QImage(shot("file.png")) == QImage(shot("line.png"))) << "the file's first game was played";
}

TEST_F(StartTest, WhatIsNeitherAFileNorAGameLineIsSaidAndTheGameStartsAsUsual)
{
    const ProgramRun result = run({"--screenshot", shot("odd.png"), "no-such-file.tevrin"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.err.contains(QLatin1String("'no-such-file.tevrin' is neither a game file nor a game line")))
        << result.err.toStdString();
    EXPECT_EQ(QImage(shot("odd.png")).size(), QSize(400, 400)) << "the first built-in level was drawn";
}

TEST_F(StartTest, TheWordsItEchoesHaveTheirControlsEscaped)
{
    const ProgramRun result = run({"--screenshot", shot("odd.png"), "\x1b]0;owned\x07", "\u009b2J"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.err.contains(QLatin1String("'\\x1b]0;owned\\x07 \\xc2\\x9b2J' is neither a game file nor a game line")))
        << result.err.toStdString();
    EXPECT_FALSE(result.err.contains(QChar(0x1b)) || result.err.contains(QChar(0x9b))) << result.err.toStdString();
}

TEST_F(StartTest, AFolderNamedOnTheCommandLineIsABadFile)
{
    const ProgramRun result = run({"--screenshot", shot("folder.png"), pictures.path()});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.err.contains(QLatin1String("Bad file!"))) << result.err.toStdString();
}

TEST_F(StartTest, AScreenshotWithoutAFileNameFails)
{
    const ProgramRun result = run({"--screenshot", ""});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains(QLatin1String("no file name was given"))) << result.err.toStdString();
}

}  // namespace
