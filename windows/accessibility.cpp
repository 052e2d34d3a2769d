// What a screen reader is told of each control, and the WM_GETOBJECT answers that hand it over.
#include "windows/accessibility.h"

#include "windows/com_apartment.h"
#include "windows/system_library.h"
#include "windows/wide_text.h"

namespace {

// Screen readers find a gauge that changed by its own object id on the window.
constexpr LONG kFirstNodeObject = 1;
// EVENT_OBJECT_LIVEREGIONCHANGED, which Windows 8 brought; the older systems the game also runs on
// pass it by.
constexpr DWORD kLiveRegionChanged = 0x8019;

// Looks the function up by name at run time. Callers must check for null before they call it.
template <class Function>
Function oleacc(const char* name) {
  return systemFunction<Function>(L"oleacc.dll", name);
}

LRESULT handOver(IAccessible* object, WPARAM wParam) {
  // The static keeps the lookup to the first call. A result of 0 means there is nothing to hand
  // over, and answer() then reports false.
  static const auto lresult = oleacc<decltype(&LresultFromObject)>("LresultFromObject");
  return lresult != nullptr ? lresult(__uuidof(IAccessible), wParam, object) : 0;
}

}  // namespace

WindowAccessibility::~WindowAccessibility() {
  // A screen reader may still hold references to these objects, so the releases below need not
  // destroy them. Clearing the shared link first leaves them no pointer to a tree that is going
  // away.
  link_->tree = nullptr;
  for (Node& node : nodes_) {
    if (node.object != nullptr) node.object->Release();
  }
  if (client_ != nullptr) client_->Release();
}

void WindowAccessibility::makeNodes() {
  if (!nodes_.empty()) return;
  for (const PlacedControl& placed : controlsInCreationOrder(form_))
    nodes_.push_back(Node{placed, children_.childShowing(placed.control), nullptr, {}});
  for (Node& node : nodes_) node.told = spokenNow(node);
}

bool WindowAccessibility::answer(HWND asked, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  makeNodes();
  // Object ids are 32-bit and OBJID_CLIENT is negative as a LONG. The cast makes the comparison
  // hold however the id was widened to a 64-bit LPARAM.
  const auto id = static_cast<LONG>(lParam);
  int node = kNone;
  if (asked == window_) {
    if (id == static_cast<LONG>(OBJID_CLIENT)) {
      node = kClient;
    } else if (id >= kFirstNodeObject) {
      // Undoes the numbering sync() uses for its events: the node at index 4 is announced as
      // object 5, and a request for object 5 leads back to index 4.
      node = id - kFirstNodeObject;
    }
  } else if (id == static_cast<LONG>(OBJID_CLIENT)) {
    // A child window asked for its client object is answered with the node of the control it
    // shows.
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
      if (nodes_[i].child != nullptr && nodes_[i].child->hwnd == asked) node = static_cast<int>(i);
    }
  }
  if (node == kNone || (node != kClient && !valid(node))) return false;
  // Handing an object over marshals it, which wants the thread in a COM apartment.
  useComApartment();
  // object() returns a reference for this call, released below once the hand-over is done. The
  // tree's own reference keeps the object cached.
  IDispatch* object = this->object(node);
  result = handOver(static_cast<IAccessible*>(object), wParam);
  object->Release();
  return result != 0;
}

IDispatch* WindowAccessibility::object(int node) {
  makeNodes();
  // A reference to the cached pointer, so that the object made below is stored in place. The cache
  // owns one reference until the destructor, and each caller must release the one added here.
  IAccessible*& made = node == kClient ? client_ : nodes_[static_cast<std::size_t>(node)].object;
  if (made == nullptr) made = makeAccessibleObject(link_, node);
  made->AddRef();
  return made;
}

// The window itself, as the system's own object for it tells of it: its frame, title and menu.
IDispatch* WindowAccessibility::windowObject() {
  static const auto standard = oleacc<decltype(&CreateStdAccessibleObject)>("CreateStdAccessibleObject");
  IDispatch* window = nullptr;
  // Null when the function is missing or fails; otherwise the caller owns the reference.
  if (standard == nullptr ||
      FAILED(standard(window_, OBJID_WINDOW, __uuidof(IDispatch), reinterpret_cast<void**>(&window))))
    return nullptr;
  return window;
}

bool WindowAccessibility::isReadOut(const Node& node) const { return spokenNow(node).readOut; }

Spoken WindowAccessibility::spokenNow(const Node& node) const { return spokenOf(form_, node.placed); }

std::vector<int> WindowAccessibility::readOut() {
  makeNodes();
  std::vector<int> shown;
  // The indexes stay in creation order, which nodeAt() relies on when it searches from the back.
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    if (isReadOut(nodes_[i])) shown.push_back(static_cast<int>(i));
  }
  return shown;
}

// The board's table told through MSAA: roles, states and default actions as Windows' own
// controls of the kind give them; a text reads only, a link is linked, a button presses.
MsaaSpoken WindowAccessibility::spoken(int node) {
  MsaaSpoken s;
  if (node == kClient) {
    s.name = widen(form_.Caption);
    if (GetFocus() == window_) s.state |= STATE_SYSTEM_FOCUSED;
    return s;
  }
  const Node& n = nodes_[static_cast<std::size_t>(node)];
  const Spoken said = spokenNow(n);
  s.name = widenLines(said.name);
  s.description = widen(said.description);
  switch (said.role) {
    case SpokenRole::Button:
      s.role = ROLE_SYSTEM_PUSHBUTTON;
      s.defaultAction = L"Press";
      s.state = said.enabled ? 0 : STATE_SYSTEM_UNAVAILABLE;
      break;
    case SpokenRole::Link:
      s.role = ROLE_SYSTEM_LINK;
      s.defaultAction = L"Jump";
      s.state = STATE_SYSTEM_LINKED;
      break;
    case SpokenRole::Text:
      s.role = ROLE_SYSTEM_STATICTEXT;
      s.state = STATE_SYSTEM_READONLY;
      break;
    case SpokenRole::ProgressBar:
      s.role = ROLE_SYSTEM_PROGRESSBAR;
      s.state = STATE_SYSTEM_READONLY;
      s.value = std::to_wstring(said.value);
      break;
    case SpokenRole::Decoration:
      s.role = ROLE_SYSTEM_GRAPHIC;
      s.state = STATE_SYSTEM_READONLY;
      break;
  }
  if (said.focusable) s.state |= STATE_SYSTEM_FOCUSABLE;
  if (!said.readOut) s.state |= STATE_SYSTEM_INVISIBLE;
  if (n.child != nullptr && n.child->hwnd != nullptr && GetFocus() == n.child->hwnd)
    s.state |= STATE_SYSTEM_FOCUSED;
  return s;
}

bool WindowAccessibility::screenPlace(int node, RECT& place) {
  if (node == kClient) {
    GetClientRect(window_, &place);
  } else {
    place = density_.scaled(*nodes_[static_cast<std::size_t>(node)].placed.control);
  }
  // Both branches leave client coordinates. The rectangle is mapped to the screen as two points:
  // with the client area's corner at (100, 50), a left edge of 10 becomes 110.
  MapWindowPoints(window_, nullptr, reinterpret_cast<POINT*>(&place), 2);
  return true;
}

// The topmost control read out under the point: the last made of those that hold it.
int WindowAccessibility::nodeAt(POINT screen) {
  POINT at = screen;
  RECT client;
  GetClientRect(window_, &client);
  // A point outside the client area belongs to no node, while one inside it that hits no control
  // gives the client itself.
  if (!ScreenToClient(window_, &at) || !PtInRect(&client, at)) return kNone;
  const std::vector<int> shown = readOut();
  for (auto node = shown.rbegin(); node != shown.rend(); ++node) {
    const RECT place = density_.scaled(*nodes_[static_cast<std::size_t>(*node)].placed.control);
    if (PtInRect(&place, at)) return *node;
  }
  return kClient;
}

int WindowAccessibility::focusedNode() {
  const HWND focused = GetFocus();
  if (focused == nullptr) return kNone;
  if (focused == window_) return kClient;
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    const ChildWindow* child = nodes_[i].child;
    // When the focused child is one that is not read out, such as a blank tile, the focus is
    // reported on the client instead.
    if (child != nullptr && child->hwnd == focused)
      return isReadOut(nodes_[i]) ? static_cast<int>(i) : kClient;
  }
  return kNone;
}

bool WindowAccessibility::press(int node) {
  if (node == kClient || spoken(node).defaultAction.empty()) return false;
  // The press is posted, not carried out here, so the call returns without waiting for the
  // control's handler. The node's index travels in the message, and pressed() turns it back into
  // the child window.
  PostMessageW(window_, kPressMessage, static_cast<WPARAM>(node), 0);
  return true;
}

ChildWindow* WindowAccessibility::pressed(WPARAM node) {
  // The index comes from a message, so it is checked first. A negative one has become a huge
  // WPARAM and fails the same test.
  return node < nodes_.size() ? nodes_[node].child : nullptr;
}

bool WindowAccessibility::focus(int node) {
  // SetFocus returns the window that had the focus before, which can be null even on success, so
  // GetFocus settles it.
  if (node == kClient) return SetFocus(window_) != nullptr || GetFocus() == window_;
  const Node& n = nodes_[static_cast<std::size_t>(node)];
  if (n.child == nullptr || (spoken(node).state & STATE_SYSTEM_FOCUSABLE) == 0 || !isReadOut(n)) return false;
  SetFocus(n.child->hwnd);
  return GetFocus() == n.child->hwnd;
}

// Gauges are painted, so no window of theirs tells of a change: the window does. A live node's new
// name is told as a live region's change, for the screen readers that read those unasked.
void WindowAccessibility::sync() {
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    Node& node = nodes_[i];
    const Spoken now = spokenNow(node);
    const LONG object = kFirstNodeObject + static_cast<LONG>(i);
    if (node.placed.kind == ControlKind::Gauge) {
      if (now.value != node.told.value)
        NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, window_, object, CHILDID_SELF);
      if (now.name != node.told.name) NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window_, object, CHILDID_SELF);
    }
    if (now.live && now.name != node.told.name)
      NotifyWinEvent(kLiveRegionChanged, window_, object, CHILDID_SELF);
    node.told = now;
  }
}
