/*
 * Returns the application icon, registering the corvid resources once on the first call.
 */
#include "app/AppResources.h"

static void InitResources() {
    Q_INIT_RESOURCE(corvid);
}

QIcon AppIcon() {
    static const bool loaded = (InitResources(), true);
    (void)loaded;
    return QIcon(QStringLiteral(":/corvid.png"));
}
