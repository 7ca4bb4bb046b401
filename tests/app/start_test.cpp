// The program as a whole, started as a separate process: its command line, the screenshot and
// the refusal to start without a graphical session.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/profile.h"
#include "tests/app/wrong_uses.h"
#include "tests/support/temp_profile.h"

// Runs the built executable as a child process and judges it from outside, by its exit status, its
// two output streams and the picture that --screenshot writes. run() passes Qt strings and suits
// most tests; runWords() passes raw bytes through posix_spawn, for words that a QString cannot
// carry. Both take the display settings out of the child's environment and point it at the test's
// own profile, so settings must be written before the child starts. Many tests compare whole
// pictures: two runs that should play the same game must draw the same pixels, and a differing run
// shows that the comparison can fail.
extern char** environ;

namespace {

// What one run() left behind, its output decoded to QString. When the child does not finish, both
// texts stay empty.
struct ProgramRun {
    // Stays -1 when the child did not start or did not end in time; -2 means that it crashed.
    // Neither can be mistaken for a status of the program's own.
    int exitCode = -1;
    QString out;
    QString err;
};

// A run of the program given words of any bytes, as a shell hands them over.
struct ByteRun {
    // Stays -1 when the child could not be spawned or waited for.
    int exitCode = -1;  // -2: it did not end normally
    std::string out;
    std::string err;
};

// Reads the bytes unchanged. A file that cannot be opened gives an empty string, just as an empty
// file does.
std::string contentsOf(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Keeps pictures and captured output in separate temporary folders, so that the out and err files
// of runWords() never appear among the pictures, whose entries one test counts.
class StartTest : public TempProfileTest {
protected:
    // Runs the program without any display, on the test's own profile; `display` names an X
    // display for it to try.
    ProgramRun run(const QStringList& arguments, bool platformSet = false, const QString& display = {})
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The child would otherwise inherit the display or Qt platform under which the tests
        // themselves run, and would find a session after all.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        if (platformSet)
            environment.insert("QT_QPA_PLATFORM", "offscreen");
        // An empty name leaves DISPLAY unset, which is a different case for the program from a
        // display that does not answer.
        if (!display.isEmpty())
            environment.insert("DISPLAY", display);
        // The profile folder of TempProfileTest holds Marloq/Tevrin.conf, where the program
        // looks for it below XDG_CONFIG_HOME.
        environment.insert("XDG_CONFIG_HOME", profileFolder());
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(TEVRIN_EXECUTABLE), arguments);
        ProgramRun result;
        // The limit turns a child that hangs, for instance on a pipe, into a failed expectation
        // instead of a test run that never ends.
        if (!process.waitForFinished(60'000)) {
            process.kill();
            // Waits again so that the killed child is gone before QProcess is destroyed; the
            // result goes back with its -1.
            process.waitForFinished();
            return result;
        }
        // exitCode() means something only after a normal exit, so a crash gets a value of its own.
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
        result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
        result.err = QString::fromLocal8Bit(process.readAllStandardError());
        return result;
    }

    // As run(), with the words as bytes; standard output and error go to files of the test.
    ByteRun runWords(const std::vector<std::string>& words)
    {
        std::vector<std::string> environment;
        for (char** entry = environ; *entry; ++entry) {
            const std::string text = *entry;
            // The equals sign belongs to each prefix, so only the variable of exactly that name is
            // dropped. XDG_CONFIG_HOME goes too, because the test's own value is added below and a
            // second entry of the same name would be ambiguous.
            if (!text.starts_with("DISPLAY=") && !text.starts_with("WAYLAND_DISPLAY=") &&
                !text.starts_with("QT_QPA_PLATFORM=") && !text.starts_with("XDG_CONFIG_HOME="))
                environment.push_back(text);
        }
        environment.push_back("XDG_CONFIG_HOME=" + profileFolder().toStdString());
        std::vector<char*> envp;
        // Pointers are taken only once the vector is complete: a later push_back could move the
        // strings and leave the pointers dangling.
        for (std::string& text : environment)
            envp.push_back(text.data());
        // Both envp and argv must end with a null pointer; that is how their length is known.
        envp.push_back(nullptr);
        std::string program = TEVRIN_EXECUTABLE;
        // argv wants pointers to writable characters, which the const words cannot give. The
        // copies must outlive the spawn call.
        std::vector<std::string> copies = words;
        // By convention the first entry is the program's own name; the words follow it.
        std::vector<char*> argv{program.data()};
        for (std::string& word : copies)
            argv.push_back(word.data());
        argv.push_back(nullptr);

        const std::string out = outputs.filePath(QStringLiteral("out")).toStdString();
        const std::string err = outputs.filePath(QStringLiteral("err")).toStdString();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // These actions are carried out in the child before the program begins: descriptors 1 and
        // 2 become the two files. O_TRUNC matters because a test may call runWords() repeatedly
        // with the same file names, and the output of an earlier run must not show through.
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t child = 0;
        // The error comes back as the return value, and child is meaningful only when that is 0.
        const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        ByteRun result;
        int status = 0;
        if (spawned != 0 || ::waitpid(child, &status, 0) != child)
            return result;
        // A child ended by a signal has no exit status, so it is reported as -2, as in run().
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -2;
        // Read only after waitpid(), when the child has written all it will write.
        result.out = contentsOf(out);
        result.err = contentsOf(err);
        return result;
    }

    // The folder to hand over as XDG_CONFIG_HOME: /tmp/x/Marloq/Tevrin.conf gives /tmp/x. The cut
    // goes by length alone, so the suffix written here must stay the one that profileFilePath()
    // ends with.
    QString profileFolder() const
    {
        const std::string file = profileFilePath();
        return QString::fromStdString(file.substr(0, file.size() - std::string("/Marloq/Tevrin.conf").size()));
    }

    // Only composes a path in the pictures folder; nothing is created, and the name may lead
    // through folders that do not exist.
    QString shot(const char* name) const { return pictures.filePath(QString::fromLatin1(name)); }

    QTemporaryDir pictures;
    QTemporaryDir outputs;
};

TEST_F(StartTest, HelpAndVersionNeedNoDisplay)
{
    const ProgramRun help = run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("--screenshot")) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains("game line")) << help.out.toStdString();

    const ProgramRun version = run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // Trimmed first, since the final newline would otherwise count as a fourth, empty line.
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
    // No newline inside the trimmed text means one line at most; the check before it shows that
    // the line is there.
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
    // The same environment in which a plain start is refused: a screenshot has to work without a
    // session.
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
    // The mask drops the alpha byte, so opaque black, 0xFF000000, compares equal to 0.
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
    // Equal pictures show that separate words are joined by single spaces. The two comparisons
    // after it make sure that a change of name or of layout would be seen at all.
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
    // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    const char* target;  // "fifo" makes one in the test's folder; otherwise a path
    const char* reason;  // a part of the one line on standard error
};

class ScreenshotTargetTest : public StartTest, public ::testing::WithParamInterface<ShotTargetCase> {};

// Opening a pipe for writing normally waits until somebody reads it. A program that did so would
// run into the limit of run() and come back as -1, so the status 1 checks the refusal and the
// promptness together.
TEST_P(ScreenshotTargetTest, IsRefusedWithOneClearLineAndNeverBlocks)
{
    const ShotTargetCase& c = GetParam();
    QString target = QString::fromLatin1(c.target);
    if (target == QLatin1String("fifo")) {
        target = shot("pipe.png");
        ASSERT_EQ(::mkfifo(target.toLocal8Bit().constData(), 0600), 0);
    } else if (target == QLatin1String("folder")) {
        // The word stands for the pictures folder itself, whose path is known only while the test
        // runs.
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
    // Without its first letter the word matches at the start of a sentence and inside one alike;
    // it belongs to Qt's own advice about reinstalling.
    EXPECT_FALSE(result.err.contains(QLatin1String("einstall"))) << result.err.toStdString();
}

// The display's name comes from outside: a name that holds a terminal's controls must not
// retitle the player's terminal when it is echoed.
TEST_F(StartTest, ADisplaysNameIsEchoedWithItsControlsEscaped)
{
    const ProgramRun result = run({}, false, QStringLiteral("\x1b]0;owned\x07:4242"));
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_FALSE(result.err.contains(QChar(0x1b))) << result.err.toStdString();
    // Each control byte is expected as a backslash, an x and two lower-case hex digits, while the
    // printable rest of the name stays as it is.
    EXPECT_TRUE(result.err.contains(QLatin1String("\\x1b]0;owned\\x07:4242"))) << result.err.toStdString();
}

TEST_F(StartTest, AGameFileNamedOnTheCommandLineIsLoadedAndItsFirstGameThatCanBeWonPlayed)
{
    const QString file = shot("games.tevrin");
    {
        // The inner block closes the file, and so writes it out, before the child opens it.
        QFile games(file);
        ASSERT_TRUE(games.open(QIODevice::WriteOnly));
        // The second game cannot be won (no passage at all), the first can: Level 1's layout.
        games.write("5001122334400000000000000 Second\n3001122221100f2e0 First\n");
    }
    ASSERT_EQ(run({"--screenshot", shot("file.png"), file}).exitCode, 0);
    ASSERT_EQ(run({"--screenshot", shot("line.png"), "3001122221100f2e0 First"}).exitCode, 0);
    // The game that cannot be won stands on the file's first line, so equality with the other
    // picture shows that it was passed over.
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
    // U+009B is a control character too, one that takes two bytes in UTF-8. The message shows it
    // byte by byte as \xc2\x9b, with the two words joined by a space.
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
    EXPECT_TRUE(result.err.contains(QStringLiteral("tevrin: Bad file! %1: cannot be read: a folder\n").arg(pictures.path())))
        << result.err.toStdString();
}

TEST_F(StartTest, ABadFileIsNamedWithItsControlsEscaped)
{
    const std::string file = pictures.path().toStdString() + "/\x1b]0;owned\x07.tevrin";
    // The temporary stream is destroyed at the end of the statement, which closes the file before
    // the program reads it.
    std::ofstream(file) << "junk\n";
    const ByteRun result = runWords({"--screenshot", shot("bad.png").toStdString(), file});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_NE(result.err.find("tevrin: Bad file! " + pictures.path().toStdString() +
                              "/\\x1b]0;owned\\x07.tevrin: no game in it\n"),
              std::string::npos)
        << result.err;
}

// Every wrong use, the tools' refusals of their words included, as the terminal shows it.
TEST_F(StartTest, EveryWrongUseIsOneLineAndExitStatus2)
{
    for (const WrongUse& wrong : wrongUses()) {
        std::string what;
        // Brackets make empty words and words with spaces visible in a failure message.
        for (const std::string& word : wrong.words)
            what += " [" + word + "]";
        const ByteRun result = runWords(wrong.words);
        EXPECT_EQ(result.exitCode, 2) << what;
        // The whole stream is compared, so a second line from anywhere, Qt included, fails the
        // test.
        EXPECT_EQ(result.err, wrong.line + "\n") << what;
        EXPECT_EQ(result.out, "") << what;
    }
}

// Names that are not UTF-8, as a Latin-1 folder holds them, open as the system names them.
TEST_F(StartTest, AFileNamedWithAByteThatIsNotUtf8IsFound)
{
    const std::string folder = pictures.path().toStdString();
    const std::string file = folder + "/caf\xe9.tevrin";
    std::ofstream(file, std::ios::binary) << "5001122334400000000000000 Second\n3001122221100f2e0 First\n";

    const ByteRun checked = runWords({"--check", file});
    // One game without a solution is enough for status 1, although the other can be won.
    EXPECT_EQ(checked.exitCode, 1) << checked.err;
    // The byte 0xe9 is printed escaped, lines are counted from 1, and the tally adds up: 1
    // solvable and 1 without solution make 2 games.
    EXPECT_EQ(checked.out, folder + "/caf\\xe9.tevrin:1: no solution (Second)\n" + folder +
                               "/caf\\xe9.tevrin:2: ok, shortest solution 14 moves (First)\n"
                               "2 games, 1 solvable, 1 without solution, 0 not games\n");

    // The space ends the hex escape. Directly followed by the f of file, which is a hex digit too,
    // it would be read as one longer number.
    const std::string fromFile = folder + "/\xe9 file.png";
    const ByteRun played = runWords({"--screenshot", fromFile, file});
    ASSERT_EQ(played.exitCode, 0) << played.err;
    EXPECT_EQ(played.err.find("neither a game file"), std::string::npos) << played.err;
    ASSERT_EQ(runWords({"--screenshot", folder + "/line.png", "3001122221100f2e0 First"}).exitCode, 0);
    struct stat info {};
    ASSERT_EQ(::stat(fromFile.c_str(), &info), 0) << "the picture has the name it was given";
    // The bytes are read by contentsOf() and decoded from memory, because a QString path could not
    // name this file.
    const QImage picture = QImage::fromData(QByteArray::fromStdString(contentsOf(fromFile)), "PNG");
    EXPECT_FALSE(picture.isNull());
    EXPECT_TRUE(picture == QImage(shot("line.png"))) << "the file's first game that can be won was played";
}

// Qt's core application would take -qmljsdebugger and its value out of the words.
TEST_F(StartTest, QtTakesNoWordOfTheCommandLine)
{
    ASSERT_EQ(run({"--screenshot", shot("words.png"), "3001122221100fbe5", "Open", "-qmljsdebugger", "x"}).exitCode, 0);
    ASSERT_EQ(run({"--screenshot", shot("one.png"), "3001122221100fbe5 Open -qmljsdebugger x"}).exitCode, 0);
    ASSERT_EQ(run({"--screenshot", shot("cut.png"), "3001122221100fbe5 Open"}).exitCode, 0);
    EXPECT_TRUE(QImage(shot("words.png")) == QImage(shot("one.png")));
    // Had the option and its value been removed from the words, only Open would be left as the
    // name and these two pictures would be equal.
    EXPECT_FALSE(QImage(shot("words.png")) == QImage(shot("cut.png")));
}

struct LinkCase {
    const char* name;
    bool targetExists;  // the link points to a file with contents, or to nothing
};

class ScreenshotOverALinkTest : public StartTest, public ::testing::WithParamInterface<LinkCase> {};

// A link planted where the picture goes: the link itself gets the picture, and the file it
// points to is neither written nor made.
TEST_P(ScreenshotOverALinkTest, ReplacesTheLinkAndLeavesItsTargetAlone)
{
    const std::string target = shot("target.txt").toStdString();
    const std::string link = shot("shot.png").toStdString();
    if (GetParam().targetExists)
        std::ofstream(target) << "kept";
    // A symbolic link may point to nothing, so this succeeds in both cases.
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);

    const ProgramRun result = run({"--screenshot", QString::fromStdString(link)});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    struct stat info {};
    // lstat() looks at the link itself; stat() would follow it and report a regular file even if
    // the link were still there.
    ASSERT_EQ(::lstat(link.c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode)) << "the link was replaced";
    EXPECT_EQ(QImage(QString::fromStdString(link)).size(), QSize(400, 400));
    if (GetParam().targetExists)
        EXPECT_EQ(contentsOf(target), "kept");
    else
        EXPECT_NE(::lstat(target.c_str(), &info), 0) << "nothing was made where the link pointed";
    // With a target the folder holds the target and the picture, 2 entries; without one, the
    // picture alone. Hidden files are listed as well, so a leftover temporary file would raise the
    // count.
    EXPECT_EQ(QDir(pictures.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
              GetParam().targetExists ? 2 : 1)
        << "no file left behind";
}

INSTANTIATE_TEST_SUITE_P(Links, ScreenshotOverALinkTest,
                         ::testing::Values(LinkCase{"ToAFile", true}, LinkCase{"ToNothing", false}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
