#include "app/app_names.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>

void nameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Tevrin"));
    QCoreApplication::setOrganizationName(QStringLiteral("Marloq"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TEVRIN_VERSION));
    // The desktop entry's name, which the desktop matches to the window for its icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.marloq.Tevrin"));
}
