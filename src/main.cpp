/*
 * Hands the command line to orvane::run and uses its result as the exit status.
 */
#include "app/run.h"

int main(int argc, char** argv) { return orvane::run(argc, argv); }
