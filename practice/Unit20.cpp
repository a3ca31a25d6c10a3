#include "Unit20.h"

// Placeholder: the window alone, until its screen is built.
void TForm20::design()
{
    setWindow("Паронимы - Практика", 0, 388, 1024, 350, alTop);
}
