#include "Unit4.h"

// Placeholder: the window alone, until its screen is built.
void TForm4::design()
{
    setWindow("Синонимы - Теория", 0, 0, 1026, 388, alCustom);
}
