#include "motion_pictures.h"
void writeUnits(const QString &) {}
