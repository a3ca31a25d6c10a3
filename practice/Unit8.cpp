#include "Unit8.h"

// Placeholder: the window alone, until its screen is built.
void TForm8::design()
{
    setWindow("Омонимы - Практика", 0, 387, 1024, 351, alTop);
}
