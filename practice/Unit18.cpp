#include "Unit18.h"

// Placeholder: the window alone, until its screen is built.
void TForm18::design()
{
    setWindow("Антонимы - Практика", 0, 386, 1024, 352, alTop);
}
