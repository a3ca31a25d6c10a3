#include "Unit21.h"

// Placeholder: the window alone, until its screen is built.
void TForm21::design()
{
    setWindow("Паронимы - Практика", 0, 388, 1026, 350, alTop);
}
