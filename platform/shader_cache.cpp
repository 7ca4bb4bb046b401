#include "platform/shader_cache.h"

#include <QDir>
#include <QStandardPaths>
#include <cstdlib>
#include <tuple>

std::optional<std::string> shaderCacheSetting(const EnvironmentLookup& variable, const std::string& cacheFolder)
{
    for (const char* name : playerShaderCacheVariables)
        if (variable(name))
            return std::nullopt;
    return cacheFolder;
}

std::string gameCacheFolder()
{
    // The generic location needs no application object: the context is begun before one exists.
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation).toStdString() + "/Marloq/Tevrin";
}

std::optional<std::string> shaderCacheSettingHere()
{
    std::optional<std::string> folder =
        shaderCacheSetting([](const char* name) { return std::getenv(name); }, gameCacheFolder());
    // A folder that cannot be made leaves Mesa to say so and go without its cache.
    if (folder)
        std::ignore = QDir().mkpath(QString::fromStdString(*folder));
    return folder;
}
