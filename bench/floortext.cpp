// A second floor of start-up, for comparison only: the bare window of
// bench-floor with one letter in "Times New Roman", which is what setting up
// the system's fonts costs any Qt program that shows text.
#include "FirstFrame.h"

#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FirstFrames frames;
    QWidget window;
    window.setGeometry(0, 0, 1024, 390);
    QLabel letter(QStringLiteral("x"), &window);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(19);
    letter.setFont(font);
    frames.OnFrame = [](QWidget *, long long at) {
        std::printf("first-frame-ns %lld\nrss-kib %ld\nhwm-kib %ld\n", at, statusKiB("VmRSS"), statusKiB("VmHWM"));
        std::fflush(stdout);
        std::_Exit(0);
    };
    window.show();
    return app.exec();
}
