#include "app/program_icon.h"

#include <QSize>
#include <QString>

// The icon's resource file is compiled into a static library; naming it here is what makes the
// linker keep it.
static void initIconResources() { Q_INIT_RESOURCE(icons); }

QIcon programIcon()
{
    initIconResources();
    // Pixels; the sizes of res/icons.qrc, which are those of the hicolor theme's folders.
    static constexpr int sizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
    QIcon icon;
    for (const int size : sizes)
        icon.addFile(QStringLiteral(":/icons/%1x%1/org.marloq.Tevrin.png").arg(size), QSize(size, size));
    return icon;
}
