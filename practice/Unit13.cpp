#include "Unit13.h"

// Placeholder: the window alone, until its screen is built.
void TForm13::design()
{
    setWindow("Синонимы - Практика", 0, 387, 1025, 351, alTop);
}
