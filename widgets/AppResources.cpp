#include "widgets/AppResources.h"

static void InitResources() {
    Q_INIT_RESOURCE(corvid);
}

QIcon AppIcon() {
    // Loaded once, in sizes of its own, so that no window decodes a large picture for its icon.
    // Kept until the process ends: its pixmaps must not outlive the application object.
    static const QIcon* icon = [] {
        InitResources();
        auto* sizes = new QIcon;
        for (int size : {16, 24, 32, 48, 64})
            sizes->addFile(QStringLiteral(":/corvid-%1.png").arg(size), QSize(size, size));
        return sizes;
    }();
    return *icon;
}
