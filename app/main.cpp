/*
 * Hands the whole run to runPelkora and returns its exit status.
 */
#include "app/run.h"

int main(int argc, char** argv) { return pelkora::runPelkora(argc, argv); }
