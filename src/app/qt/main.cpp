#include "app/qt/ralvik.h"

int main(int argc, char** argv) { return ralvik::RunRalvik(argc, argv); }
