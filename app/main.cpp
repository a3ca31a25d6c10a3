// The program's entry: start-up, the event loop, the end (Program.cpp).
#include "app/Program.h"

int main(int argc, char *argv[])
{
    return RunProgram(argc, argv);
}
