#include "app/app_names.h"

#include <QCoreApplication>
#include <QString>

void nameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Tevrin"));
    QCoreApplication::setOrganizationName(QStringLiteral("Marloq"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TEVRIN_VERSION));
}
