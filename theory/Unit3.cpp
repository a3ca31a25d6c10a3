#include "Unit3.h"

// Placeholder: the window alone, until its screen is built.
void TForm3::design()
{
    setWindow("Разновидности омонимов - Теория", 0, 0, 1025, 389, alCustom);
}
