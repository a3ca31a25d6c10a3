#include "Unit7.h"

// Placeholder: the window alone, until its screen is built.
void TForm7::design()
{
    setWindow("Омонимы - Практика", 0, 389, 1025, 349, alTop);
}
