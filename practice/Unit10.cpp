#include "Unit10.h"

// Placeholder: the window alone, until its screen is built.
void TForm10::design()
{
    setWindow("Омонимы, омофоны, омоформы, омографы - Практика", 0, 389, 1024, 349, alTop);
}
