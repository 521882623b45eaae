#include "motion_app.h"

int main(int argc, char **argv)
{
    return runMotion(argc, argv);
}
