// Mesa's shader cache in the game's own cache folder, unless the player steers it: the decision,
// then where the driver really makes its cache when the context is made.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <unistd.h>

#include "platform/scene_context.h"
#include "platform/shader_cache.h"

namespace {

struct SettingCase {
    const char* what;
    std::map<std::string, std::string> set;  // the variables in the environment
    bool placed;                             // the game's folder is chosen
};
std::ostream& operator<<(std::ostream& out, const SettingCase& c) { return out << c.what; }

const SettingCase settingCases[] = {
    {"nothing set", {}, true},
    {"other variables only", {{"XDG_CACHE_HOME", "/c"}, {"LP_NUM_THREADS", "0"}}, true},
    {"a folder of the player's", {{"MESA_SHADER_CACHE_DIR", "/mine"}}, false},
    {"an empty folder", {{"MESA_SHADER_CACHE_DIR", ""}}, false},
    {"the cache turned off", {{"MESA_SHADER_CACHE_DISABLE", "true"}}, false},
    {"the cache turned on by name", {{"MESA_SHADER_CACHE_DISABLE", "false"}}, false},
    {"the older name of the folder", {{"MESA_GLSL_CACHE_DIR", "/mine"}}, false},
    {"the older name of turning it off", {{"MESA_GLSL_CACHE_DISABLE", "1"}}, false},
};

class ShaderCacheSettingTest : public ::testing::TestWithParam<SettingCase> {};

TEST_P(ShaderCacheSettingTest, OnlyWhenThePlayerSteersNothing)
{
    const auto& set = GetParam().set;
    const EnvironmentLookup lookup = [&set](const char* name) -> const char* {
        const auto found = set.find(name);
        return found == set.end() ? nullptr : found->second.c_str();
    };
    const std::optional<std::string> expected =
        GetParam().placed ? std::optional<std::string>("/c/Marloq/Tevrin") : std::nullopt;
    EXPECT_EQ(shaderCacheSetting(lookup, "/c/Marloq/Tevrin"), expected);
}

INSTANTIATE_TEST_SUITE_P(Values, ShaderCacheSettingTest, ::testing::ValuesIn(settingCases));

// The context is made once per process: each case makes it in a child of its own, with the
// environment it sets, and the child's exit status says whether the folders were as expected.
struct DriverCase {
    const char* name;
    const char* playerVariable;  // set by the player before the start, or null
    const char* playerValue;     // "@" stands for the case's folder
    bool withCacheHome;          // XDG_CACHE_HOME set, else only HOME
    // Folders, below the case's folder, where Mesa's cache is expected and where it is not.
    const char* made;
    const char* notMade;
    // MESA_SHADER_CACHE_DIR after the context was made: what the player set, or unset.
    const char* variableAfter;
};

class ShaderCacheFolderTest : public ::testing::TestWithParam<DriverCase> {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

    std::string inFolder(const char* text) const
    {
        std::string path = text;
        if (const auto at = path.find('@'); at != std::string::npos)
            path.replace(at, 1, folder.path().toStdString());
        return path;
    }

    // Exit status 0 when everything is as the case says; else a number for the first that is not.
    int madeAsExpected() const
    {
        const DriverCase& c = GetParam();
        for (const char* name : playerShaderCacheVariables)
            unsetenv(name);
        if (c.playerVariable)
            setenv(c.playerVariable, inFolder(c.playerValue).c_str(), 1);
        setenv("HOME", inFolder("@/home").c_str(), 1);
        if (c.withCacheHome)
            setenv("XDG_CACHE_HOME", inFolder("@/cache").c_str(), 1);
        else
            unsetenv("XDG_CACHE_HOME");
        if (!createSceneContext().ok())
            return 2;
        if (!QDir(QString::fromStdString(inFolder(c.made))).exists())
            return 3;
        if (c.notMade && QDir(QString::fromStdString(inFolder(c.notMade))).exists())
            return 4;
        const char* after = std::getenv(shaderCacheVariable);
        const std::string expectedAfter = c.variableAfter ? inFolder(c.variableAfter) : std::string();
        if ((after != nullptr) != (c.variableAfter != nullptr) || (after && expectedAfter != after))
            return 5;
        return 0;
    }

    QTemporaryDir folder;
};

TEST_P(ShaderCacheFolderTest, MesaMakesItsCacheWhereTheGameOrThePlayerChose)
{
    EXPECT_EXIT(_exit(madeAsExpected()), ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(
    Environments, ShaderCacheFolderTest,
    ::testing::Values(
        DriverCase{"InTheGamesFolderUnderTheCacheHome", nullptr, nullptr, true,
                   "@/cache/Marloq/Tevrin/mesa_shader_cache", "@/cache/mesa_shader_cache", nullptr},
        DriverCase{"InTheGamesFolderUnderHome", nullptr, nullptr, false,
                   "@/home/.cache/Marloq/Tevrin/mesa_shader_cache", "@/home/.cache/mesa_shader_cache", nullptr},
        DriverCase{"WhereThePlayerSaid", "MESA_SHADER_CACHE_DIR", "@/mine", true, "@/mine/mesa_shader_cache",
                   "@/cache/Marloq", "@/mine"},
        DriverCase{"NowhereWhenThePlayerTurnedItOff", "MESA_SHADER_CACHE_DISABLE", "true", true, "@",
                   "@/cache", nullptr}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
