/*
 * Supplies the caption used when messageBox is called without one.
 */
#include "platform/dialogs.h"

QString msgbox::defaultCaption() {
    return QStringLiteral("信息：");
}
