// The program's start-up as the benchmark times it: exactly the program's own
// main, with the menu's first frame reported (time and memory) and the
// process ended there.
#include "FirstFrame.h"

#include "Program.h"
#include "TApplication.h"
#include "TForm.h"

int main(int argc, char *argv[])
{
    PreferX11OnWayland(argc, argv);
    TApplication app(argc, argv, ProgramTitle);
    FirstFrames frames;
    frames.OnFrame = [](QWidget *window, long long at) {
        if (window != Application->MainForm)
            return;
        std::printf("first-frame-ns %lld\nrss-kib %ld\nhwm-kib %ld\n", at, statusKiB("VmRSS"), statusKiB("VmHWM"));
        std::fflush(stdout);
        std::_Exit(0);
    };
    Application->Initialize();
    CreateStartupForms();
    Application->Run();
    return 0;
}
