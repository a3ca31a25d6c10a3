#include "Unit14.h"

// Placeholder: the window alone, until its screen is built.
void TForm14::design()
{
    setWindow("Синонимы - Практика", 0, 386, 1026, 352, alTop);
}
