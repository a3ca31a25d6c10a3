#include "Unit2.h"

// Placeholder: the window alone, until its screen is built.
void TForm2::design()
{
    setWindow("Омонимы - Теория", 0, 0, 1025, 390, alCustom);
}
