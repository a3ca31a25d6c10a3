#include "Unit5.h"

// Placeholder: the window alone, until its screen is built.
void TForm5::design()
{
    setWindow("Антонимы - Теория", 0, 0, 1024, 389, alCustom);
}
