// A stand-in for Windows' uiautomationcore.dll, for the Windows tests only: loaded into
// the game under Wine, whose own UI Automation cannot act as a client, it takes the
// provider-side calls of Qt's UI Automation bridge and writes down what a screen reader
// would receive. Written from Microsoft's documented UI Automation API.
//
// The record goes to the file named by QUILOVANTA_UIA_RECORD, one line each:
//   loaded pid=<pid>
//   event <ms> <Kind> [key=value ...] | <element>
//   tree begin title="<window title>"
//   node <depth> | <element>
//   tree end elements=<count>
// where <element> is "<ControlType> name=\"...\" description=\"...\" focused=true|false
// enabled=true|false offscreen=true|false password=true|false [value=\"...\"]
// [toggle=On|Off|Indeterminate]". Strings are in double quotes, UTF-8, with \\, \" and
// \n escaped. A tree is walked when the window receives WM_GETOBJECT with
// UiaRootObjectId and the wParam kWalkRequest (uia_ask.exe sends it): Qt answers with
// UiaReturnRawElementProvider, which hands over the window's provider.

#include "uia_recorder.h"

#include <ole2.h>
#include <uiautomationcore.h>
#include <windows.h>

#include <string>

// The two pattern interfaces read here, which mingw-w64's headers do not declare. They
// keep external linkage: in an anonymous namespace the compiler would know that no
// class of this file implements them, and take their calls for unreachable.
const IID kIidValueProvider = {
    0xc7935180, 0x6fb3, 0x4201, {0xb1, 0x74, 0x7d, 0xf7, 0x3a, 0xdb, 0xf6, 0x4a}};
const IID kIidToggleProvider = {
    0x56d00bd0, 0xc4f4, 0x433c, {0xa8, 0x36, 0x1a, 0x52, 0xa5, 0x7e, 0x08, 0x92}};

struct ValueProvider : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetValue(LPCWSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Value(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_IsReadOnly(BOOL* readOnly) = 0;
};
struct ToggleProvider : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Toggle() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ToggleState(int* state) = 0;
};

namespace {

// Identifiers from Microsoft's UI Automation documentation.
constexpr PROPERTYID kControlType = 30003;
constexpr PROPERTYID kName = 30005;
constexpr PROPERTYID kHasKeyboardFocus = 30008;
constexpr PROPERTYID kIsEnabled = 30010;
constexpr PROPERTYID kIsPassword = 30019;
constexpr PROPERTYID kIsOffscreen = 30022;
constexpr PROPERTYID kFullDescription = 30159;
constexpr PATTERNID kValuePattern = 10002;
constexpr PATTERNID kTogglePattern = 10015;
constexpr int kFirstControlType = 50000;
constexpr int kMostElements = 5000; // a tree that never ends is cut here

const char* const kControlTypes[] = {
    "Button",      "Calendar",    "CheckBox",  "ComboBox",     "Edit",     "Hyperlink",
    "Image",       "ListItem",    "List",      "Menu",         "MenuBar",  "MenuItem",
    "ProgressBar", "RadioButton", "ScrollBar", "Slider",       "Spinner",  "StatusBar",
    "Tab",         "TabItem",     "Text",      "ToolBar",      "ToolTip",  "Tree",
    "TreeItem",    "Custom",      "Group",     "Thumb",        "DataGrid", "DataItem",
    "Document",    "SplitButton", "Window",    "Pane",         "Header",   "HeaderItem",
    "Table",       "TitleBar",    "Separator", "SemanticZoom", "AppBar"};

const char* const kEvents[] = {"ToolTipOpened",        "ToolTipClosed",
                               "StructureChanged",     "MenuOpened",
                               "PropertyChanged",      "FocusChanged",
                               "AsyncContentLoaded",   "MenuClosed",
                               "LayoutInvalidated",    "Invoked",
                               "AddedToSelection",     "RemovedFromSelection",
                               "ElementSelected",      "SelectionInvalidated",
                               "TextSelectionChanged", "TextChanged",
                               "WindowOpened",         "WindowClosed",
                               "MenuModeStart",        "MenuModeEnd"};
constexpr int kFirstEvent = 20000;

struct Named {
    int id;
    const char* name;
};
const Named kProperties[] = {{kName, "Name"},
                             {kHasKeyboardFocus, "HasKeyboardFocus"},
                             {kIsEnabled, "IsEnabled"},
                             {kIsOffscreen, "IsOffscreen"},
                             {kFullDescription, "FullDescription"},
                             {30013, "HelpText"},
                             {30045, "Value"},
                             {30086, "ToggleState"},
                             {30070, "ExpandCollapseState"},
                             {30079, "IsSelected"}};
const char* const kNotificationKinds[] = {"ItemAdded", "ItemRemoved", "ActionCompleted",
                                          "ActionAborted", "Other"};
const char* const kProcessings[] = {"ImportantAll", "ImportantMostRecent", "All", "MostRecent",
                                    "CurrentThenMostRecent"};
const char* const kStructureChanges[] = {"ChildAdded",          "ChildRemoved",
                                         "ChildrenInvalidated", "ChildrenBulkAdded",
                                         "ChildrenBulkRemoved", "ChildrenReordered"};
const char* const kToggleStates[] = {"Off", "On", "Indeterminate"};

template <std::size_t N> std::string nameIn(const char* const (&names)[N], long index) {
    if (index >= 0 && static_cast<std::size_t>(index) < N)
        return names[index];
    return "Unknown" + std::to_string(index);
}

// ------------------------------------------------------------------ the record file

CRITICAL_SECTION recordLock;
HANDLE recordFile = INVALID_HANDLE_VALUE;
LARGE_INTEGER loadTime;
LARGE_INTEGER ticksPerSecond;

long long millisecondsSinceLoad() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return (now.QuadPart - loadTime.QuadPart) * 1000 / ticksPerSecond.QuadPart;
}

// Appends one line; each line is one write, so a reader never sees half of one.
void writeLine(const std::string& line) {
    EnterCriticalSection(&recordLock);
    if (recordFile == INVALID_HANDLE_VALUE) {
        wchar_t path[MAX_PATH];
        const DWORD length = GetEnvironmentVariableW(L"QUILOVANTA_UIA_RECORD", path, MAX_PATH);
        if (length > 0 && length < MAX_PATH)
            recordFile = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    }
    if (recordFile != INVALID_HANDLE_VALUE) {
        const std::string withEnd = line + "\n";
        DWORD written = 0;
        WriteFile(recordFile, withEnd.data(), static_cast<DWORD>(withEnd.size()), &written,
                  nullptr);
    }
    LeaveCriticalSection(&recordLock);
}

std::string utf8(const wchar_t* text, int length) {
    if (text == nullptr || length <= 0)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
    return out;
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out + '"';
}

std::string quoted(BSTR text) {
    return quoted(utf8(text, text == nullptr ? 0 : static_cast<int>(SysStringLen(text))));
}

std::string shown(const VARIANT& value) {
    switch (value.vt) {
    case VT_BSTR:
        return quoted(value.bstrVal);
    case VT_BOOL:
        return value.boolVal != VARIANT_FALSE ? "true" : "false";
    case VT_I4:
        return std::to_string(value.lVal);
    case VT_EMPTY:
        return "empty";
    default:
        return "vt" + std::to_string(value.vt);
    }
}

// ------------------------------------------------------------------ an element

VARIANT property(IRawElementProviderSimple* element, PROPERTYID id) {
    VARIANT value;
    VariantInit(&value);
    if (FAILED(element->GetPropertyValue(id, &value)))
        VariantInit(&value);
    return value;
}

std::string propertyText(IRawElementProviderSimple* element, PROPERTYID id) {
    VARIANT value = property(element, id);
    std::string text = value.vt == VT_BSTR ? quoted(value.bstrVal) : quoted(std::string());
    VariantClear(&value);
    return text;
}

std::string flag(IRawElementProviderSimple* element, PROPERTYID id) {
    const VARIANT value = property(element, id);
    return value.vt == VT_BOOL && value.boolVal != VARIANT_FALSE ? "true" : "false";
}

template <class Pattern>
Pattern* pattern(IRawElementProviderSimple* element, PATTERNID id, const IID& iid) {
    IUnknown* unknown = nullptr;
    if (FAILED(element->GetPatternProvider(id, &unknown)) || unknown == nullptr)
        return nullptr;
    void* wanted = nullptr;
    unknown->QueryInterface(iid, &wanted);
    unknown->Release();
    return static_cast<Pattern*>(wanted);
}

// The window whose host provider was asked for last (see UiaHostProviderFromHwnd).
HWND hostAskedFor = nullptr;

std::string controlType(IRawElementProviderSimple* element) {
    const VARIANT type = property(element, kControlType);
    if (type.vt == VT_I4)
        return nameIn(kControlTypes, type.lVal - kFirstControlType);
    // A provider may leave its control type to the window handle that hosts it (Qt 6.8
    // does for a top-level window): UI Automation then merges in its own provider for
    // that handle, which calls a top-level window a Window.
    hostAskedFor = nullptr;
    IRawElementProviderSimple* host = nullptr;
    if (SUCCEEDED(element->get_HostRawElementProvider(&host)) && host != nullptr)
        host->Release();
    if (hostAskedFor != nullptr && GetAncestor(hostAskedFor, GA_ROOT) == hostAskedFor)
        return "Window";
    return "NoType";
}

std::string describe(IRawElementProviderSimple* element) {
    if (element == nullptr)
        return "none";
    std::string out = controlType(element);
    out += " name=" + propertyText(element, kName);
    out += " description=" + propertyText(element, kFullDescription);
    out += " focused=" + flag(element, kHasKeyboardFocus);
    out += " enabled=" + flag(element, kIsEnabled);
    out += " offscreen=" + flag(element, kIsOffscreen);
    out += " password=" + flag(element, kIsPassword);
    if (auto* value = pattern<ValueProvider>(element, kValuePattern, kIidValueProvider)) {
        BSTR text = nullptr;
        if (SUCCEEDED(value->get_Value(&text)))
            out += " value=" + quoted(text);
        SysFreeString(text);
        value->Release();
    }
    if (auto* toggle = pattern<ToggleProvider>(element, kTogglePattern, kIidToggleProvider)) {
        int state = -1;
        if (SUCCEEDED(toggle->get_ToggleState(&state)))
            out += " toggle=" + nameIn(kToggleStates, state);
        toggle->Release();
    }
    return out;
}

// ------------------------------------------------------------------ a tree walk

void walk(IRawElementProviderFragment* fragment, int depth, int& count) {
    while (fragment != nullptr && count < kMostElements) {
        IRawElementProviderSimple* simple = nullptr;
        fragment->QueryInterface(__uuidof(IRawElementProviderSimple),
                                 reinterpret_cast<void**>(&simple));
        writeLine("node " + std::to_string(depth) + " | " + describe(simple));
        if (simple != nullptr)
            simple->Release();
        ++count;
        IRawElementProviderFragment* child = nullptr;
        if (SUCCEEDED(fragment->Navigate(NavigateDirection_FirstChild, &child)))
            walk(child, depth + 1, count);
        IRawElementProviderFragment* next = nullptr;
        // The root's siblings are other windows.
        if (depth == 0 || FAILED(fragment->Navigate(NavigateDirection_NextSibling, &next)))
            next = nullptr;
        fragment->Release();
        fragment = next;
    }
}

void walkWindow(HWND window, IRawElementProviderSimple* root) {
    wchar_t title[256] = {};
    const int length = GetWindowTextW(window, title, 256);
    writeLine("tree begin title=" + quoted(utf8(title, length)));
    int count = 0;
    IRawElementProviderFragment* fragment = nullptr;
    if (SUCCEEDED(root->QueryInterface(__uuidof(IRawElementProviderFragment),
                                       reinterpret_cast<void**>(&fragment))))
        walk(fragment, 0, count);
    writeLine("tree end elements=" + std::to_string(count));
}

void recordEvent(const std::string& kind, const std::string& details,
                 IRawElementProviderSimple* element) {
    writeLine("event " + std::to_string(millisecondsSinceLoad()) + " " + kind +
              (details.empty() ? "" : " " + details) + " | " + describe(element));
}

} // namespace

// ------------------------------------------------------------------ the exports

extern "C" {

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        InitializeCriticalSection(&recordLock);
        QueryPerformanceFrequency(&ticksPerSecond);
        QueryPerformanceCounter(&loadTime);
        writeLine("loaded pid=" + std::to_string(GetCurrentProcessId()));
    }
    return TRUE;
}

// A screen reader is always listening, as on Windows while one runs: Qt raises its
// events only then.
BOOL WINAPI UiaClientsAreListening() {
    return TRUE;
}

LRESULT WINAPI UiaReturnRawElementProvider(HWND window, WPARAM wParam, LPARAM lParam,
                                           IRawElementProviderSimple* root) {
    if (static_cast<LONG>(lParam) == kUiaRootObjectId && wParam == kWalkRequest && root != nullptr)
        walkWindow(window, root);
    return 0;
}

HRESULT WINAPI UiaHostProviderFromHwnd(HWND window, IRawElementProviderSimple** provider) {
    if (provider == nullptr)
        return E_INVALIDARG;
    hostAskedFor = window;
    *provider = nullptr; // no host: the window's own provider is the root
    return S_OK;
}

HRESULT WINAPI UiaRaiseAutomationEvent(IRawElementProviderSimple* element, EVENTID id) {
    recordEvent(nameIn(kEvents, id - kFirstEvent), {}, element);
    return S_OK;
}

HRESULT WINAPI UiaRaiseAutomationPropertyChangedEvent(IRawElementProviderSimple* element,
                                                      PROPERTYID id, VARIANT oldValue,
                                                      VARIANT newValue) {
    std::string name = "Property" + std::to_string(id);
    for (const Named& known : kProperties)
        if (known.id == id)
            name = known.name;
    recordEvent("PropertyChanged",
                "property=" + name + " old=" + shown(oldValue) + " new=" + shown(newValue),
                element);
    return S_OK;
}

HRESULT WINAPI UiaRaiseStructureChangedEvent(IRawElementProviderSimple* element, int change, int*,
                                             int) {
    recordEvent("StructureChanged", "change=" + nameIn(kStructureChanges, change), element);
    return S_OK;
}

HRESULT WINAPI UiaRaiseNotificationEvent(IRawElementProviderSimple* element, int kind,
                                         int processing, BSTR displayString, BSTR activityId) {
    recordEvent("Notification",
                "kind=" + nameIn(kNotificationKinds, kind) +
                    " processing=" + nameIn(kProcessings, processing) +
                    " display=" + quoted(displayString) + " activity=" + quoted(activityId),
                element);
    return S_OK;
}

} // extern "C"
