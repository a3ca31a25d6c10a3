// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop on Linux: an X11 display, or Wayland with XWayland.
#include "app/Desktop.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// Judges the desktop from the command line and environment variables alone, without connecting to
// a display. PreferX11OnWayland has to run before the application object is built, because Qt
// reads QT_QPA_PLATFORM while building it. The value it sets then counts as a chosen platform in
// platformChosen, so a later DesktopAvailable returns true.
const char NeedsDesktop[] = "word-groups needs a graphical desktop: X11, or Wayland with XWayland.\n";

bool platformChosen(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "-platform" || std::string_view(argv[i]) == "--platform")
            return true;
    // A variable that is set but empty still counts as a choice here, unlike in isSet.
    return std::getenv("QT_QPA_PLATFORM") != nullptr;
}

bool isSet(const char *name)
{
    const char *value = std::getenv(name);
    return value && *value;
}

} // namespace

bool DesktopAvailable(int argc, char *argv[])
{
    if (platformChosen(argc, argv) || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY"))
        return true;
    std::fputs(NeedsDesktop, stderr);
    std::fputs("Neither DISPLAY nor WAYLAND_DISPLAY is set.\n", stderr);
    return false;
}

void ReportUnreachableDesktop()
{
    std::fputs(NeedsDesktop, stderr);
    const char *display = std::getenv("DISPLAY");
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    // Passing a null pointer to %s is undefined, so an unset variable prints as empty.
    std::fprintf(stderr, "Neither can be reached: DISPLAY=%s, WAYLAND_DISPLAY=%s.\n", display ? display : "",
                 wayland ? wayland : "");
}

void PreferX11OnWayland(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "-platform" || std::string_view(argv[i]) == "--platform")
            return;
    const char *session = std::getenv("XDG_SESSION_TYPE");
    const bool wayland = (session && std::string_view(session) == "wayland") || std::getenv("WAYLAND_DISPLAY");
    // Without DISPLAY there is no XWayland to run on, so Qt keeps its own choice.
    if (wayland && std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "xcb", 1);
}
