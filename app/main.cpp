// Start-up: one instance of every screen, the first the main window, then the event loop.
#include "Program.h"
#include "TApplication.h"

int main(int argc, char *argv[])
{
    PreferX11OnWayland(argc, argv);
    TApplication app(argc, argv, ProgramTitle);
    Application->Initialize();
    CreateStartupForms();
    Application->Run();
    return 0;
}
