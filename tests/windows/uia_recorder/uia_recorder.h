#pragma once

// What uia_ask.exe and the stand-in uiautomationcore.dll agree on.

#include <windows.h>

// The object identifier that asks a window for its UI Automation provider.
constexpr LONG kUiaRootObjectId = -25;
// The WM_GETOBJECT wParam that asks the stand-in for a walk of the window's tree, where
// a real client would send 0.
constexpr WPARAM kWalkRequest = 0x7175;
