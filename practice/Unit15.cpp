#include "Unit15.h"

// Placeholder: the window alone, until its screen is built.
void TForm15::design()
{
    setWindow("Синонимы - Практика", 0, 387, 1024, 351, alTop);
}
