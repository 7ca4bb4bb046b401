#include "platform/profile.h"

#include <QSettings>
#include <QString>
#include <QStringList>
#include <memory>

namespace {

std::unique_ptr<QSettings>& settingsSlot()
{
    static std::unique_ptr<QSettings> settings;
    return settings;
}

// One QSettings for the whole run: opening it parses the file, which a read of the best times
// of a large game file must not do once per game.
QSettings& settings()
{
    auto& slot = settingsSlot();
    if (!slot)
        useProfileFile(standardProfileFile());
    return *slot;
}

QString keyOf(std::string_view section, std::string_view name)
{
    return QString::fromUtf8(section.data(), static_cast<qsizetype>(section.size())) + u'/' +
           QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

int profileReadInt(std::string_view section, std::string_view name, int defaultValue)
{
    const QVariant value = settings().value(keyOf(section, name));
    if (!value.isValid())
        return defaultValue;
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok);
    return ok ? number : defaultValue;
}

std::string profileReadString(std::string_view section, std::string_view name,
                              std::string_view defaultValue)
{
    const QVariant value = settings().value(keyOf(section, name));
    if (!value.isValid())
        return std::string(defaultValue);
    // A hand-edited file may hold an unquoted list ("a,b"), which QSettings reads as a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(u',').toStdString();
    return value.toString().toStdString();
}

void profileWriteInt(std::string_view section, std::string_view name, int value)
{
    settings().setValue(keyOf(section, name), value);
    settings().sync();
}

void profileWriteString(std::string_view section, std::string_view name, std::string_view value)
{
    settings().setValue(keyOf(section, name), fromUtf8(value));
    settings().sync();
}

std::string standardProfileFile()
{
    // On Linux the native format of QSettings is this INI file; asking QSettings for its name
    // keeps to the place where the user's records have always been.
    const QSettings standard(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Marloq"),
                             QStringLiteral("Tevrin"));
    return standard.fileName().toStdString();
}

void useProfileFile(const std::string& path)
{
    settingsSlot() = std::make_unique<QSettings>(QString::fromStdString(path), QSettings::IniFormat);
}
