// The executable only hands over to the start-up sequence, which decides between worker and
// application.
#include "main/startup.h"

int main(int argc, char **argv)
{
    return tesselo::program_main(argc, argv);
}
