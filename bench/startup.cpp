// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// Linked with the program's own app/main.cpp into bench-startup: start-up as
// the benchmark times it. The probe is installed as the application object is
// built; at the menu's first frame it prints the time and memory and ends the
// process.
#include "FirstFrame.h"

#include "toolkit/TApplication.h"
#include "toolkit/TForm.h"

namespace {
void installProbe()
{
    auto *frames = new FirstFrames;
    frames->OnFrame = [](QWidget *window, long long at) {
        if (!Application || window != Application->MainForm)
            return;
        std::printf("first-frame-ns %lld\nrss-kib %ld\nhwm-kib %ld\n", at, statusKiB("VmRSS"), statusKiB("VmHWM"));
        std::fflush(stdout);
        std::_Exit(0);
    };
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
