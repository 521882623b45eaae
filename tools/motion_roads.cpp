#include "motion_pictures.h"
void writeRoads(const QString &) {}
