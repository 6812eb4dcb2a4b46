// uia_ask.exe TITLE: asks the top-level window titled exactly TITLE for a walk of its
// UI Automation tree, which the stand-in uiautomationcore.dll in that window's process
// writes to its record before this returns. Exit status 0 once the window has answered,
// 1 when no such window shows within five seconds, 2 when it does not answer. A
// windowless program of the GUI subsystem: under Wine a console program may get a
// console window, which would take the keyboard focus from the game.

#include "uia_recorder.h"

#include <shellapi.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr || count != 2)
        return 64;
    HWND window = nullptr;
    for (int tries = 0; window == nullptr && tries < 50; ++tries) {
        window = FindWindowW(nullptr, arguments[1]);
        if (window == nullptr)
            Sleep(100);
    }
    LocalFree(arguments);
    if (window == nullptr)
        return 1;
    DWORD_PTR answer = 0;
    const LRESULT sent = SendMessageTimeoutW(window, WM_GETOBJECT, kWalkRequest,
                                             static_cast<LPARAM>(kUiaRootObjectId),
                                             SMTO_ABORTIFHUNG, 20000, &answer);
    return sent != 0 ? 0 : 2;
}
