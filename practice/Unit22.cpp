#include "Unit22.h"

// Placeholder: the window alone, until its screen is built.
void TForm22::design()
{
    setWindow("Паронимы - Практика", 0, 389, 1024, 349, alTop);
}
