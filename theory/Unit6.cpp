#include "Unit6.h"

// Placeholder: the window alone, until its screen is built.
void TForm6::design()
{
    setWindow("Паронимы - Теория", 0, 0, 1024, 388, alCustom);
}
