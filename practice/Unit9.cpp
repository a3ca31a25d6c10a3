#include "Unit9.h"

// Placeholder: the window alone, until its screen is built.
void TForm9::design()
{
    setWindow("Омонимы, омофоны, омоформы, омографы - Практика", 0, 387, 1025, 351, alTop);
}
