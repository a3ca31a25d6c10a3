// SPDX-FileCopyrightText: 2026 The authors of Группы слов
// SPDX-License-Identifier: GPL-3.0-or-later
// One copy of the program on Windows: the running copy holds a mutex named
// in the session's own namespace after the user, which Windows frees when the
// copy ends, however it ends; and it keeps a message-only window of its own
// class, through which a later start asks it to come to the front. Every
// running copy, whoever's and in whichever session, also holds a mutex of
// one name in the global namespace: the installer and the uninstaller look
// for it, so as not to replace or remove files in use.
#include "app/OneCopy.h"

#include <QDeadlineTimer>
#include <QString>

#include <windows.h>

#include <lmcons.h>
#include <sddl.h>

namespace {

// Anyone may open it to wait on it (another user's copy does), no one may
// take it: a security descriptor that grants everyone SYNCHRONIZE alone.
void markRunning()
{
    SECURITY_ATTRIBUTES attributes{sizeof attributes, nullptr, FALSE};
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:(A;;0x00100000;;;WD)", SDDL_REVISION_1,
                                                              &attributes.lpSecurityDescriptor, nullptr))
        return;
    // Held until this copy ends.
    CreateMutexExW(&attributes, L"Global\\WordGroupsRunning", 0, SYNCHRONIZE);
    LocalFree(attributes.lpSecurityDescriptor);
}

const wchar_t FrontClass[] = L"WordGroupsFront";
const UINT ComeToTheFront = WM_APP + 1;

// The user's name: one copy for each user of the session.
QString userName()
{
    wchar_t name[UNLEN + 1];
    DWORD size = UNLEN + 1;
    return GetUserNameW(name, &size) ? QString::fromWCharArray(name) : QString();
}

// Qt's event loop dispatches the thread's messages, this window's among them.
LRESULT CALLBACK frontProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == ComeToTheFront) {
        BringMenuToFront();
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void listenForLaterStarts(const QString &user)
{
    WNDCLASSW frontClass = {};
    frontClass.lpfnWndProc = frontProcedure;
    frontClass.hInstance = GetModuleHandleW(nullptr);
    frontClass.lpszClassName = FrontClass;
    RegisterClassW(&frontClass);
    CreateWindowExW(0, FrontClass, reinterpret_cast<const wchar_t *>(user.utf16()), 0, 0, 0, 0, 0, HWND_MESSAGE,
                    nullptr, frontClass.hInstance, nullptr);
}

// The running copy makes its window right after the mutex: a start at the
// same moment waits for it. The running copy answers once its event loop
// runs: the applause may hold it a few seconds.
void askRunningCopyToComeToTheFront(const QString &user)
{
    const QDeadlineTimer deadline(8000);
    do {
        HWND window = FindWindowExW(HWND_MESSAGE, nullptr, FrontClass, reinterpret_cast<const wchar_t *>(user.utf16()));
        if (window) {
            // This start was the user's: it lets the running copy take the foreground.
            DWORD running = 0;
            GetWindowThreadProcessId(window, &running);
            AllowSetForegroundWindow(running);
            DWORD_PTR result = 0;
            SendMessageTimeoutW(window, ComeToTheFront, 0, 0, SMTO_NORMAL, UINT(qMax<qint64>(deadline.remainingTime(), 1)),
                                &result);
            return;
        }
        Sleep(50);
    } while (!deadline.hasExpired());
}

} // namespace

void StartClaimingOneCopy() {}

bool ClaimOneCopy()
{
    const QString user = userName();
    const QString name = QStringLiteral("Local\\WordGroups-") + user;
    // Held until this copy ends: Windows closes it then.
    HANDLE mutex = CreateMutexW(nullptr, FALSE, reinterpret_cast<const wchar_t *>(name.utf16()));
    const bool first = !mutex || GetLastError() != ERROR_ALREADY_EXISTS;
    if (first) {
        markRunning();
        if (mutex)
            listenForLaterStarts(user);
        return true;
    }
    CloseHandle(mutex);
    askRunningCopyToComeToTheFront(user);
    return false;
}
