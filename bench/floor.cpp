// The floor of start-up: a bare Qt Widgets program that shows one empty
// 1024 x 390 window and exits after its first frame.
#include "FirstFrame.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FirstFrames frames;
    QWidget window;
    window.setGeometry(0, 0, 1024, 390);
    frames.OnFrame = [](QWidget *, long long at) {
        std::printf("first-frame-ns %lld\nrss-kib %ld\nhwm-kib %ld\n", at, statusKiB("VmRSS"), statusKiB("VmHWM"));
        std::fflush(stdout);
        std::_Exit(0);
    };
    window.show();
    return app.exec();
}
