#include "Unit17.h"

// Placeholder: the window alone, until its screen is built.
void TForm17::design()
{
    setWindow("Антонимы - Практика", 0, 388, 1026, 350, alTop);
}
