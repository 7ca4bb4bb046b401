#include "app/web_links.h"

#include <QDesktopServices>
#include <QUrl>

#ifndef TEVRIN_MAKER_HOST
#error "TEVRIN_MAKER_HOST names the maker's web server; the build defines it"
#endif

namespace {

std::function<void(const QString&)>& openerOverride()
{
    static std::function<void(const QString&)> opener;
    return opener;
}

QString siteRoot() { return QStringLiteral("http://") + QStringLiteral(TEVRIN_MAKER_HOST); }

}  // namespace

QString homepageAddress() { return siteRoot() + QStringLiteral("/eng/pc/tevrin.html"); }

QString makerSiteAddress() { return siteRoot() + QStringLiteral("/eng"); }

void openWebAddress(const QString& address)
{
    if (openerOverride()) {
        openerOverride()(address);
        return;
    }
    QDesktopServices::openUrl(QUrl(address));
}

void setWebOpener(std::function<void(const QString&)> opener) { openerOverride() = std::move(opener); }
