#include "Unit23.h"

// Placeholder: the window alone, until its screen is built.
void TForm23::design()
{
    setWindow("Молодец!!!", -4, -4, 1036, 780, alCustom, wsMaximized);
}
