#include "accessibility_bridge.h"

#include <QAccessible>

void StartAccessibilityBridge()
{
    QAccessible::isActive();
}
