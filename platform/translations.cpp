#include "platform/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QStringList shippedLanguages() { return QString(TEVRIN_LANGUAGES).split(u',', Qt::SkipEmptyParts); }

QString installedTranslationsFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/tevrin/translations");
}

namespace {

// "de-DE", "de_AT" and "de" all ask for "de": the game ships one translation per language.
QString languageOf(const QString& uiLanguage) { return uiLanguage.section(u'-', 0, 0).section(u'_', 0, 0).toLower(); }

// The line on standard error is about the game, not Qt's; it is English, as the game's own
// words could not be read.
std::string unreadLine(const QString& file)
{
    const bool missing = !QFileInfo(file).exists();
    return "tevrin: the translation " + QDir::toNativeSeparators(file).toStdString() +
           (missing ? " is missing" : " cannot be read") + "; the game speaks English";
}

}  // namespace

std::vector<std::string> GameTranslators::load(const QLocale& locale, const QString& gameFolder, const QString& qtFolder)
{
    language_.clear();
    game_.reset();
    qt_.reset();
    const QStringList shipped = shippedLanguages();
    QString wanted;
    for (const QString& uiLanguage : locale.uiLanguages()) {
        const QString language = languageOf(uiLanguage);
        if (language == u"en" || language == u"c" || shipped.contains(language)) {
            wanted = language;
            break;
        }
    }
    if (wanted.isEmpty() || !shipped.contains(wanted))
        return {};

    const QString file = QDir(gameFolder).filePath("tevrin_" + wanted + ".qm");
    auto game = std::make_unique<QTranslator>();
    // QTranslator refuses a file that is not a translation, whatever its name says.
    if (!QFileInfo(file).isFile() || !game->load(file))
        return {unreadLine(file)};
    language_ = wanted;
    game_ = std::move(game);
    auto qt = std::make_unique<QTranslator>();
    if (qt->load("qtbase_" + wanted, qtFolder))
        qt_ = std::move(qt);
    return {};
}

QString GameTranslators::language() const { return language_; }

void GameTranslators::install() const
{
    if (!QCoreApplication::instance())
        return;
    for (QTranslator* translator : {qt_.get(), game_.get()})
        if (translator)
            QCoreApplication::installTranslator(translator);
}
