#include "Unit16.h"

// Placeholder: the window alone, until its screen is built.
void TForm16::design()
{
    setWindow("Синонимы - Практика", 0, 387, 1026, 351, alTop);
}
