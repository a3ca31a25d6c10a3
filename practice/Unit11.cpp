#include "Unit11.h"

// Placeholder: the window alone, until its screen is built.
void TForm11::design()
{
    setWindow("Омонимы, омофоны, омоформы, омографы - Практика", 0, 388, 1024, 350, alTop);
}
