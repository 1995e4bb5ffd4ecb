// Owners that release a Windows handle on every path.
#pragma once

#include "hostapi/win32.h"

#include <utility>

// Both ways in which Windows and the host say "no handle".
inline bool IsHandle(const void* handle)
{
    return handle && handle != INVALID_HANDLE_VALUE;
}

// `Closer::Close` releases the handle.
template <class Handle, class Closer>
class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(Handle handle) : m_handle(IsHandle(handle) ? handle : nullptr) {}
    UniqueHandle(UniqueHandle&& other) noexcept : m_handle(other.Detach()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept
    {
        Reset(other.Detach());
        return *this;
    }
    ~UniqueHandle() { Reset(); }

    explicit operator bool() const { return IsHandle(m_handle); }
    [[nodiscard]] Handle Get() const { return m_handle; }
    Handle Detach() { return std::exchange(m_handle, nullptr); }

    void Reset(Handle handle = nullptr)
    {
        if (*this)
            Closer::Close(m_handle);
        m_handle = handle;
    }

    // For a function that returns the handle through a pointer.
    Handle* Put()
    {
        Reset();
        return &m_handle;
    }

private:
    Handle m_handle = nullptr;
};

namespace closers {
// clang-format off
struct File { static void Close(HANDLE file) { CloseHandle(file); } };
struct Search { static void Close(HANDLE search) { FindClose(search); } };
struct Printer { static void Close(HANDLE printer) { ClosePrinter(printer); } };
struct Key { static void Close(HKEY key) { RegCloseKey(key); } };
struct Library { static void Close(HMODULE library) { FreeLibrary(library); } };
struct GdiObject { static void Close(HGDIOBJ object) { DeleteObject(object); } };
struct DeviceContext { static void Close(HDC dc) { DeleteDC(dc); } };
struct ImageList { static void Close(HIMAGELIST images) { ImageList_Destroy(images); } };
// clang-format on
}  // namespace closers

using UniqueFile = UniqueHandle<HANDLE, closers::File>;
using UniqueSearch = UniqueHandle<HANDLE, closers::Search>;
using UniquePrinter = UniqueHandle<HANDLE, closers::Printer>;
using UniqueKey = UniqueHandle<HKEY, closers::Key>;
using UniqueLibrary = UniqueHandle<HMODULE, closers::Library>;
using UniqueBitmap = UniqueHandle<HBITMAP, closers::GdiObject>;
using UniqueBrush = UniqueHandle<HBRUSH, closers::GdiObject>;
using UniqueFont = UniqueHandle<HFONT, closers::GdiObject>;
using UniquePen = UniqueHandle<HPEN, closers::GdiObject>;
using UniqueDC = UniqueHandle<HDC, closers::DeviceContext>;
using UniqueImageList = UniqueHandle<HIMAGELIST, closers::ImageList>;

// Runs an action when the scope is left.
template <class Action>
class ScopeExit {
public:
    explicit ScopeExit(Action action) : m_action(action) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { m_action(); }

private:
    Action m_action;
};

// The device context of a window, or of the screen.
class WindowDC {
public:
    explicit WindowDC(HWND window = nullptr) : m_hWindow(window), m_hDC(GetDC(window)) {}
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;
    ~WindowDC() { ReleaseDC(m_hWindow, m_hDC); }

    [[nodiscard]] HDC Get() const { return m_hDC; }

private:
    HWND m_hWindow;
    HDC m_hDC;
};

// Keeps an object selected into a device context for a scope.
class Selection {
public:
    Selection(HDC dc, HGDIOBJ object) : m_hDC(dc), m_hPrevious(SelectObject(dc, object)) {}
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;
    ~Selection() { SelectObject(m_hDC, m_hPrevious); }

private:
    HDC m_hDC;
    HGDIOBJ m_hPrevious;
};
