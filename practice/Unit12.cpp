#include "Unit12.h"

// Placeholder: the window alone, until its screen is built.
void TForm12::design()
{
    setWindow("Омонимы, омофоны, омоформы, омографы - Практика", 0, 387, 1024, 351, alTop);
}
