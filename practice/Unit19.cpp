#include "Unit19.h"

// Placeholder: the window alone, until its screen is built.
void TForm19::design()
{
    setWindow("Антонимы - Практика", 0, 388, 1025, 350, alTop);
}
