#include "platform/win32/win32_window.h"

#include <algorithm>

#include "platform/win32/failure_box.h"
#include "platform/window/start_failure.h"
#include "platform/window/window_fit.h"

namespace kv {

namespace {

constexpr int kBaseWidth = 640;
constexpr int kBaseHeight = 480;
constexpr wchar_t kClassName[] = L"KestravondelWindow";
constexpr DWORD kWindowedStyle = WS_OVERLAPPEDWINDOW;
constexpr DWORD kFullStyle = WS_POPUP;

// The outer size of a window whose inside is `width` by `height`.
SIZE outer_size(int width, int height) {
  RECT r{0, 0, width, height};
  AdjustWindowRect(&r, kWindowedStyle, FALSE);
  return {r.right - r.left, r.bottom - r.top};
}

static_assert(vk::back == VK_BACK && vk::tab == VK_TAB && vk::enter == VK_RETURN &&
              vk::pause == VK_PAUSE && vk::escape == VK_ESCAPE && vk::space == VK_SPACE &&
              vk::page_up == VK_PRIOR && vk::page_down == VK_NEXT && vk::end == VK_END &&
              vk::home == VK_HOME && vk::left == VK_LEFT && vk::up == VK_UP &&
              vk::right == VK_RIGHT && vk::down == VK_DOWN && vk::insert == VK_INSERT &&
              vk::del == VK_DELETE && vk::f1 == VK_F1 && vk::f12 == VK_F12);

// A keyboard message with the modifiers held as it came (GetKeyState follows the
// messages taken, not the keyboard of now).
Win32KeyMessage key_message(UINT message, WPARAM wparam, LPARAM lparam) {
  constexpr LPARAM kWasDown = 1 << 30;  // the key was already down: a repeat
  Win32KeyMessage m;
  m.kind = message == WM_CHAR ? Win32KeyMessage::Kind::character : Win32KeyMessage::Kind::key_down;
  m.code = static_cast<unsigned>(wparam);
  m.repeat = (lparam & kWasDown) != 0;
  m.ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
  m.alt = (GetKeyState(VK_MENU) & 0x8000) != 0;
  return m;
}

// Where the window opens: the settings' size fitted to the part of the primary monitor
// windows may use (the same rule as on Linux; `lowered` says why when it lowers the
// scale), and centred there.
RECT first_place(const WindowSettings& settings, std::string& lowered) {
  RECT work{0, 0, kBaseWidth, kBaseHeight};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const int work_w = static_cast<int>(work.right - work.left);
  const int work_h = static_cast<int>(work.bottom - work.top);
  const SIZE frame = outer_size(0, 0);
  const WindowFit fit = fit_window(settings.scale, work_w - frame.cx, work_h - frame.cy);
  lowered = fit.lowered;
  const SIZE size = outer_size(fit.width, fit.height);
  const int x = static_cast<int>(work.left) + std::max(0, (work_w - static_cast<int>(size.cx)) / 2);
  const int y = static_cast<int>(work.top) + std::max(0, (work_h - static_cast<int>(size.cy)) / 2);
  return {x, y, x + size.cx, y + size.cy};
}

}  // namespace

Win32Window::Win32Window(const WindowSettings& settings) {
  windowed_.length = sizeof windowed_;
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW c{};
  c.cbSize = sizeof c;
  c.style = CS_HREDRAW | CS_VREDRAW;
  c.lpfnWndProc = &Win32Window::procedure;
  c.hInstance = instance;
  c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  c.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
  c.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  c.lpszClassName = kClassName;
  RegisterClassExW(&c);
  const RECT place = first_place(settings, lowered_);
  window_ = CreateWindowExW(0, kClassName, L"KESTRAVONDEL!", kWindowedStyle, place.left, place.top,
                            place.right - place.left, place.bottom - place.top, nullptr, nullptr,
                            instance, this);
  if (!window_) {
    const std::string said = system_message(GetLastError());
    throw WindowStartFailure("cannot open the game's window" +
                             (said.empty() ? std::string() : ": " + said));
  }
  if (settings.fullscreen) {
    GetWindowPlacement(window_, &windowed_);
    go_fullscreen();
  }
  ShowWindow(window_, SW_SHOW);
  UpdateWindow(window_);
  SetForegroundWindow(window_);
}

Win32Window::~Win32Window() {
  keep_awake(false);
  DestroyWindow(window_);
}

// While the game plays, the display stays on, as a film's would, and no screensaver
// starts; otherwise the system sleeps as it would without the game.
void Win32Window::keep_awake(bool on) {
  if (on == awake_) return;
  awake_ = on;
  SetThreadExecutionState(on ? ES_CONTINUOUS | ES_DISPLAY_REQUIRED | ES_SYSTEM_REQUIRED
                             : ES_CONTINUOUS);
}

bool Win32Window::minimised() const {
  return IsIconic(window_) != 0;
}

LRESULT CALLBACK Win32Window::procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    static_cast<Win32Window*>(create->lpCreateParams)->window_ = window;
  }
  auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  return self ? self->handle_message(message, wparam, lparam)
              : DefWindowProcW(window, message, wparam, lparam);
}

LRESULT Win32Window::handle_message(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CLOSE:
      closed_ = true;  // the game ends as by its quit key; the window goes with it
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the picture covers it all
    case WM_PAINT:
      ValidateRect(window_, nullptr);
      needs_picture_ = true;
      return 0;
    case WM_SIZE:
      needs_picture_ = true;
      return 0;
    case WM_ACTIVATEAPP:
      active_ = wparam != 0;
      focus_change_ = active_ ? 1 : -1;
      return 0;
    case WM_GETMINMAXINFO: {
      const SIZE least = outer_size(kBaseWidth / 2, kBaseHeight / 2);
      reinterpret_cast<MINMAXINFO*>(lparam)->ptMinTrackSize = {least.cx, least.cy};
      return 0;
    }
    case WM_SETCURSOR:
      if (fullscreen_ && LOWORD(lparam) == HTCLIENT) {
        SetCursor(nullptr);  // nothing over the picture on the full screen
        return TRUE;
      }
      break;
    case WM_DPICHANGED: {
      // Moved to a monitor of another scaling: the size Windows proposes for it.
      if (fullscreen_) return 0;
      const RECT& r = *reinterpret_cast<const RECT*>(lparam);
      SetWindowPos(window_, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_SYSCOMMAND:
      if ((wparam & 0xFFF0) == SC_KEYMENU) return 0;  // Alt and F10 open no menu
      break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_CHAR: {
      KeyTranslation key = keys_.translate(key_message(message, wparam, lparam));
      if (!key.keys.empty() || key.window_key != WindowKey::none || !key.own_key.empty())
        taken_.push_back(std::move(key));
      if (message == WM_SYSKEYDOWN && wparam == VK_F4) break;  // Alt+F4 closes the window
      return 0;
    }
    case WM_SYSCHAR:
      return 0;  // Alt with a key: nothing for the game, and no beep
    default:
      break;
  }
  return DefWindowProcW(window_, message, wparam, lparam);
}

std::vector<KeyTranslation> Win32Window::take_messages(DWORD wait_ms) {
  MSG m;
  if (wait_ms > 0 && !PeekMessageW(&m, nullptr, 0, 0, PM_NOREMOVE))
    MsgWaitForMultipleObjects(0, nullptr, FALSE, wait_ms, QS_ALLINPUT);
  while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&m);
    DispatchMessageW(&m);
  }
  std::vector<KeyTranslation> out;
  out.swap(taken_);
  return out;
}

int Win32Window::take_focus_change() {
  const int change = focus_change_;
  focus_change_ = 0;
  return change;
}

bool Win32Window::take_needs_picture() {
  const bool needs = needs_picture_;
  needs_picture_ = false;
  return needs;
}

void Win32Window::go_fullscreen() {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST), &monitor);
  SetWindowLongPtrW(window_, GWL_STYLE, kFullStyle | WS_VISIBLE);
  const RECT& r = monitor.rcMonitor;
  SetWindowPos(window_, HWND_TOP, r.left, r.top, r.right - r.left, r.bottom - r.top,
               SWP_FRAMECHANGED | SWP_NOOWNERZORDER);
  fullscreen_ = true;
  needs_picture_ = true;
}

bool Win32Window::toggle_fullscreen() {
  if (fullscreen_) {
    SetWindowLongPtrW(window_, GWL_STYLE, kWindowedStyle | WS_VISIBLE);
    SetWindowPlacement(window_, &windowed_);
    SetWindowPos(window_, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_FRAMECHANGED);
    fullscreen_ = false;
    needs_picture_ = true;
    return false;
  }
  GetWindowPlacement(window_, &windowed_);
  go_fullscreen();
  return true;
}

int Win32Window::refresh_rate() const {
  const HDC dc = GetDC(window_);
  const int hz = GetDeviceCaps(dc, VREFRESH);
  ReleaseDC(window_, dc);
  return hz > 1 ? hz : 60;
}

}  // namespace kv
