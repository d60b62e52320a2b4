#include "app/run.h"

int main(int argc, char** argv) { return pelkora::RunPelkora(argc, argv); }
