#pragma once

// Builds the trainer's application and windows and runs its message loop.
int runMotion(int argc, char **argv);
