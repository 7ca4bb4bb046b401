#pragma once
// Mesa keeps the shaders it compiled in a cache on disk. With llvmpipe a start that finds the
// board's shaders there paints its first frame in well under half the time of one that compiles
// them, and the start that writes them takes no longer than one without any cache; so the game
// keeps the cache. Left to itself Mesa puts it under $XDG_CACHE_HOME, or else under the home
// folder of the account's password entry even when HOME points elsewhere: outside the game's
// own folders. createSceneContext points it into the game's cache folder while it initialises
// displays, as it does with the renderer's threads (platform/scene_context.h), unless the player
// steers the cache: then every variable is left as it is.

#include <functional>
#include <optional>
#include <string>

// The variable the game sets; Mesa makes its folder "mesa_shader_cache" in the folder it names.
inline constexpr const char* shaderCacheVariable = "MESA_SHADER_CACHE_DIR";

// The variables by which a player steers Mesa's cache: the folder, turning it off, and the older
// names of both that Mesa still reads.
inline constexpr const char* playerShaderCacheVariables[] = {
    "MESA_SHADER_CACHE_DIR",
    "MESA_SHADER_CACHE_DISABLE",
    "MESA_GLSL_CACHE_DIR",
    "MESA_GLSL_CACHE_DISABLE",
};

// The value of a variable, null when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// What to set shaderCacheVariable to: cacheFolder when none of playerShaderCacheVariables is set
// (an empty value is set), nothing otherwise.
std::optional<std::string> shaderCacheSetting(const EnvironmentLookup& variable, const std::string& cacheFolder);

// The game's cache folder: Marloq/Tevrin under $XDG_CACHE_HOME, or under ~/.cache.
std::string gameCacheFolder();

// shaderCacheSetting for this process's environment and the game's cache folder, which is made
// when it is chosen and missing: Mesa makes only the last folder of the path, and without the
// rest it turns its cache off.
std::optional<std::string> shaderCacheSettingHere();
