// A UI Automation client, as a Windows screen reader is one: it finds the window titled
// TRAMELA, listens for its notifications, so that the program has a client listening (what it
// is told is read from Wine's trace of the program's calls, not here), and reads Label1's Name,
// printing a line for each new Name, the time first, in milliseconds since 1970:
//   <time> label1 "<Name>"
// Usage: uia_events.exe SECONDS       (prints "listening" once registered, ends after SECONDS)
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <ole2.h>
#include <uiautomation.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

constexpr int kWindowWaitTries = 300;  // 30 s
constexpr auto kReadEvery = std::chrono::milliseconds(20);
constexpr char kLabel1Id[] = "QApplication.Form1.Label1";

void printLine(const std::string& line) {
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  const long long ticks = (static_cast<long long>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
  constexpr long long kUnixEpochTicks = 116444736000000000LL;  // 1601 to 1970, in 100 ns
  std::printf("%lld %s\n", (ticks - kUnixEpochTicks) / 10000, line.c_str());
  std::fflush(stdout);
}

std::string utf8(const wchar_t* text) {
  if (text == nullptr) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string bytes(size > 0 ? size - 1 : 0, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
  return bytes;
}

std::string text(HUIANODE node, PROPERTYID property) {
  VARIANT value;
  VariantInit(&value);
  std::string result;
  if (node != nullptr && SUCCEEDED(UiaGetPropertyValue(node, property, &value)) &&
      value.vt == VT_BSTR)
    result = utf8(value.bstrVal);
  VariantClear(&value);
  return result;
}

// The node of the first element of a request's answer (its first row, first column).
HUIANODE firstNode(SAFEARRAY* answer) {
  HUIANODE node = nullptr;
  LONG index[2] = {0, 0};
  VARIANT element;
  VariantInit(&element);
  if (answer != nullptr && SUCCEEDED(SafeArrayGetElement(answer, index, &element)))
    UiaHUiaNodeFromVariant(&element, &node);
  return node;
}

// The first element under node, depth first, whose automation id is id.
HUIANODE find(HUIANODE node, const std::string& id, UiaCacheRequest& request) {
  auto next = [&](HUIANODE from, NavigateDirection direction) {
    SAFEARRAY* answer = nullptr;
    BSTR tree = nullptr;
    UiaNavigate(from, direction, request.pViewCondition, &request, &answer, &tree);
    HUIANODE found = firstNode(answer);
    SafeArrayDestroy(answer);
    SysFreeString(tree);
    return found;
  };
  for (HUIANODE child = next(node, NavigateDirection_FirstChild); child != nullptr;) {
    if (text(child, UIA_AutomationIdPropertyId) == id) return child;
    if (HUIANODE inner = find(child, id, request)) return inner;
    HUIANODE sibling = next(child, NavigateDirection_NextSibling);
    UiaNodeRelease(child);
    child = sibling;
  }
  return nullptr;
}

void WINAPI ignore(UiaEventArgs*, SAFEARRAY*, BSTR) {}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return std::fprintf(stderr, "usage: uia_events.exe SECONDS\n"), 2;
  // Lines end as on the reading side, without a carriage return.
  _setmode(_fileno(stdout), _O_BINARY);
  CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  HWND window = nullptr;
  for (int i = 0; i < kWindowWaitTries && window == nullptr; ++i) {
    window = FindWindowW(nullptr, L"TRAMELA");
    if (window == nullptr) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  HUIANODE root = nullptr;
  if (window == nullptr || FAILED(UiaNodeFromHandle(window, &root)))
    return std::fprintf(stderr, "uia_events: no window TRAMELA\n"), 1;

  UiaCondition everything{ConditionType_True};
  PROPERTYID name[] = {UIA_NamePropertyId};
  UiaCacheRequest request{&everything, TreeScope_Element, name, 1, nullptr, 0,
                          AutomationElementMode_Full};
  HUIANODE label1 = find(root, kLabel1Id, request);
  if (label1 == nullptr) return std::fprintf(stderr, "uia_events: no Label1\n"), 1;

  HUIAEVENT handle = nullptr;
  if (FAILED(UiaAddEvent(root, UIA_NotificationEventId, &ignore, TreeScope_Subtree, nullptr, 0,
                         &request, &handle)))
    return std::fprintf(stderr, "uia_events: not listening\n"), 1;
  std::printf("listening\n");
  std::fflush(stdout);
  // Label1 raises no event of its own: its Name is read as often as a screen reader would on
  // an event.
  std::string shown = "\x01";
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[1]));
  for (; std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(kReadEvery)) {
    if (std::string now = text(label1, UIA_NamePropertyId); now != shown)
      printLine("label1 \"" + (shown = now) + "\"");
  }
  return 0;
}
