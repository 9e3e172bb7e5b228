// A UI Automation client, as a Windows screen reader is one: it finds the window titled
// TRAMELA, listens to the events a screen reader speaks from (a notification, a live region's
// change, the focus), and reads Label1's Name. It prints a line for each event and for each
// new Name of Label1, the time first, in milliseconds since 1970:
//   <time> event <event id> <sender's automation id> "<notification's text, or sender's Name>"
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
#include <cwchar>
#include <mutex>
#include <string>
#include <thread>

namespace {

// The core API's arguments of a notification event (Windows 10 1709), which MinGW's headers
// do not declare.
struct NotificationEventArgs {
  EventArgsType Type;
  int EventId;
  NotificationKind Kind;
  NotificationProcessing Processing;
  BSTR DisplayString;
  BSTR ActivityId;
};

constexpr auto kWindowWait = std::chrono::seconds(30);
constexpr auto kReadEvery = std::chrono::milliseconds(20);
constexpr EVENTID kEvents[] = {UIA_NotificationEventId, UIA_LiveRegionChangedEventId,
                               UIA_AutomationFocusChangedEventId};

std::mutex output;
HUIANODE label1 = nullptr;

long long unixMilliseconds() {
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  const auto ticks = (static_cast<long long>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
  constexpr long long kUnixEpochTicks = 116444736000000000LL;  // 1601 to 1970, in 100 ns
  return (ticks - kUnixEpochTicks) / 10000;
}

std::string utf8(const wchar_t* text) {
  if (text == nullptr) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string bytes(size > 0 ? size - 1 : 0, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
  return bytes;
}

std::string stringProperty(HUIANODE node, PROPERTYID property) {
  VARIANT value;
  VariantInit(&value);
  std::string text;
  if (node != nullptr && SUCCEEDED(UiaGetPropertyValue(node, property, &value)) &&
      value.vt == VT_BSTR)
    text = utf8(value.bstrVal);
  VariantClear(&value);
  return text;
}

bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The first element under node, depth first, whose automation id ends with ".Label1".
HUIANODE findLabel1(HUIANODE node) {
  HUIANODE child = nullptr;
  UiaCondition trueCondition{ConditionType_True};
  UiaCacheRequest request{&trueCondition, TreeScope_Element, nullptr, 0, nullptr, 0,
                          AutomationElementMode_Full};
  SAFEARRAY* found = nullptr;
  BSTR tree = nullptr;
  auto step = [&](HUIANODE from, NavigateDirection direction) -> HUIANODE {
    found = nullptr;
    tree = nullptr;
    HUIANODE next = nullptr;
    if (SUCCEEDED(UiaNavigate(from, direction, &trueCondition, &request, &found, &tree)) &&
        found != nullptr) {
      LONG index[2] = {0, 0};
      VARIANT element;
      VariantInit(&element);
      if (SUCCEEDED(SafeArrayGetElement(found, index, &element)))
        UiaHUiaNodeFromVariant(&element, &next);
      SafeArrayDestroy(found);
    }
    SysFreeString(tree);
    return next;
  };
  for (child = step(node, NavigateDirection_FirstChild); child != nullptr;) {
    if (endsWith(stringProperty(child, UIA_AutomationIdPropertyId), "Label1")) return child;
    if (HUIANODE inner = findLabel1(child)) return inner;
    HUIANODE next = step(child, NavigateDirection_NextSibling);
    UiaNodeRelease(child);
    child = next;
  }
  return nullptr;
}

void WINAPI onEvent(UiaEventArgs* args, SAFEARRAY* requested, BSTR /*tree*/) {
  HUIANODE sender = nullptr;
  if (requested != nullptr) {
    LONG index[2] = {0, 0};
    VARIANT element;
    VariantInit(&element);
    if (SUCCEEDED(SafeArrayGetElement(requested, index, &element)))
      UiaHUiaNodeFromVariant(&element, &sender);
  }
  std::string text;
  if (args->Type == EventArgsType_Notification)
    text = utf8(reinterpret_cast<NotificationEventArgs*>(args)->DisplayString);
  else
    text = stringProperty(sender, UIA_NamePropertyId);
  const std::lock_guard lock(output);
  std::printf("%lld event %d %s \"%s\"\n", unixMilliseconds(), args->EventId,
              stringProperty(sender, UIA_AutomationIdPropertyId).c_str(), text.c_str());
  std::fflush(stdout);
  if (sender != nullptr) UiaNodeRelease(sender);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: uia_events.exe SECONDS\n");
    return 2;
  }
  const auto listening = std::chrono::seconds(std::atoi(argv[1]));
  // Lines end as on the reading side, without a carriage return.
  _setmode(_fileno(stdout), _O_BINARY);
  CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  HWND window = nullptr;
  const auto deadline = std::chrono::steady_clock::now() + kWindowWait;
  while ((window = FindWindowW(nullptr, L"TRAMELA")) == nullptr) {
    if (std::chrono::steady_clock::now() > deadline) {
      std::fprintf(stderr, "uia_events: no window titled TRAMELA\n");
      return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  HUIANODE root = nullptr;
  if (FAILED(UiaNodeFromHandle(window, &root))) {
    std::fprintf(stderr, "uia_events: no UI Automation node for the window\n");
    return 1;
  }
  label1 = findLabel1(root);
  if (label1 == nullptr) {
    std::fprintf(stderr, "uia_events: no element Label1 under the window\n");
    return 1;
  }
  UiaCondition trueCondition{ConditionType_True};
  PROPERTYID cached[] = {UIA_NamePropertyId};
  UiaCacheRequest request{&trueCondition, TreeScope_Element, cached, 1, nullptr, 0,
                          AutomationElementMode_Full};
  for (EVENTID id : kEvents) {
    HUIAEVENT handle = nullptr;
    const HRESULT result =
        UiaAddEvent(root, id, &onEvent, TreeScope_Subtree, nullptr, 0, &request, &handle);
    if (FAILED(result)) {
      std::fprintf(stderr, "uia_events: event %d not registered (0x%08lx)\n", id, result);
      return 1;
    }
  }
  {
    const std::lock_guard lock(output);
    std::printf("listening\n");
    std::fflush(stdout);
  }
  // Label1 raises no event of its own: its Name is read as often as a screen reader would
  // read it on an event.
  std::string shown = "\x01";
  for (auto end = std::chrono::steady_clock::now() + listening;
       std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(kReadEvery)) {
    std::string name = stringProperty(label1, UIA_NamePropertyId);
    if (name == shown) continue;
    shown = name;
    const std::lock_guard lock(output);
    std::printf("%lld label1 \"%s\"\n", unixMilliseconds(), shown.c_str());
    std::fflush(stdout);
  }
  return 0;
}
