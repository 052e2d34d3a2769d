// The IAccessible of one node, answering from its tree: names, roles, states, values, places,
// the children of the client area, the focus and the default action.
#include "windows/accessible_object.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "windows/system_library.h"

namespace {

// From oleaut32, loaded with the first text a screen reader asks for: the reader frees it.
BSTR textFor(const std::wstring& text) {
  // Looked up once, at the first call, and kept for the life of the process; a failed lookup is
  // kept as null too, so each later text then comes back null.
  static const auto allocate =
      systemFunction<BSTR(WINAPI*)(const OLECHAR*, UINT)>(L"oleaut32.dll", "SysAllocStringLen");
  // The length is passed explicitly, so the text need not end in a null character.
  return allocate != nullptr ? allocate(text.data(), static_cast<UINT>(text.size())) : nullptr;
}

// An empty text is answered with S_FALSE and a null string, MSAA's way of saying the node has no
// such property. E_OUTOFMEMORY also covers the allocator not having been found.
HRESULT giveText(const std::wstring& text, BSTR* out) {
  if (out == nullptr) return E_POINTER;
  *out = nullptr;
  if (text.empty()) return S_FALSE;
  *out = textFor(text);
  return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

// Lives by its reference count, so a screen reader may hold it longer than the window lasts.
// Methods that answer through an out pointer clear it before they ask the tree, so a failed call
// leaves nothing stale behind.
class AccessibleObject final : public IAccessible {
 public:
  AccessibleObject(std::shared_ptr<TreeLink> link, int node) : link_(std::move(link)), node_(node) {}

  // IUnknown
  STDMETHODIMP QueryInterface(REFIID id, void** out) override {
    if (out == nullptr) return E_POINTER;
    // One pointer serves all three ids, since IAccessible derives from IDispatch and that from
    // IUnknown.
    if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
      *out = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }
  STDMETHODIMP_(ULONG) Release() override {
    // The count is kept in a local because no member may be read once the object has deleted
    // itself.
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  // IDispatch: screen readers use the interface's own methods, never its type library.
  STDMETHODIMP GetTypeInfoCount(UINT* count) override {
    if (count == nullptr) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return E_NOTIMPL;
  }

  // IAccessible
  STDMETHODIMP get_accParent(IDispatch** parent) override {
    if (parent == nullptr) return E_POINTER;
    *parent = nullptr;
    AccessibleTree* tree = this->tree();
    if (tree == nullptr) return CO_E_OBJNOTCONNECTED;
    *parent = node_ == AccessibleTree::kClient ? tree->windowObject() : tree->object(AccessibleTree::kClient);
    return *parent != nullptr ? S_OK : S_FALSE;
  }
  STDMETHODIMP get_accChildCount(long* count) override {
    if (count == nullptr) return E_POINTER;
    *count = 0;
    AccessibleTree* tree = this->tree();
    if (tree == nullptr) return CO_E_OBJNOTCONNECTED;
    // Counts what is read out at this moment, so the number changes as controls show and hide. A
    // control has no children and keeps the 0.
    if (node_ == AccessibleTree::kClient) *count = static_cast<long>(tree->readOut().size());
    return S_OK;
  }
  STDMETHODIMP get_accChild(VARIANT child, IDispatch** object) override {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    int node = 0;
    if (const HRESULT found = resolve(child, node); found != S_OK) return found;
    // CHILDID_SELF resolves to this node, which is not its own child. A control resolves nothing
    // else, so on a control this call always fails.
    if (node == node_) return E_INVALIDARG;
    *object = tree()->object(node);
    return S_OK;
  }
  STDMETHODIMP get_accName(VARIANT child, BSTR* name) override {
    return say(child, name, [](const MsaaSpoken& s) { return s.name; });
  }
  STDMETHODIMP get_accValue(VARIANT child, BSTR* value) override {
    return say(child, value, [](const MsaaSpoken& s) { return s.value; });
  }
  STDMETHODIMP get_accDescription(VARIANT child, BSTR* description) override {
    return say(child, description, [](const MsaaSpoken& s) { return s.description; });
  }
  STDMETHODIMP get_accDefaultAction(VARIANT child, BSTR* action) override {
    return say(child, action, [](const MsaaSpoken& s) { return s.defaultAction; });
  }
  STDMETHODIMP get_accHelp(VARIANT child, BSTR* help) override {
    // No node has help or a shortcut, yet the child is still resolved: a bad id gets its error, a
    // good one S_FALSE.
    return say(child, help, [](const MsaaSpoken&) { return std::wstring(); });
  }
  STDMETHODIMP get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return say(child, shortcut, [](const MsaaSpoken&) { return std::wstring(); });
  }
  STDMETHODIMP get_accRole(VARIANT child, VARIANT* role) override {
    return number(child, role, [](const MsaaSpoken& s) { return s.role; });
  }
  STDMETHODIMP get_accState(VARIANT child, VARIANT* state) override {
    return number(child, state, [](const MsaaSpoken& s) { return s.state; });
  }
  STDMETHODIMP get_accHelpTopic(BSTR* file, VARIANT, long* topic) override {
    if (file != nullptr) *file = nullptr;
    if (topic != nullptr) *topic = 0;
    return S_FALSE;
  }
  STDMETHODIMP get_accFocus(VARIANT* focus) override {
    if (focus == nullptr) return E_POINTER;
    focus->vt = VT_EMPTY;
    AccessibleTree* tree = this->tree();
    if (tree == nullptr) return CO_E_OBJNOTCONNECTED;
    const int focused = tree->focusedNode();
    // The client area reports the focus wherever it lies in the window; a control speaks only for
    // itself.
    if (focused == AccessibleTree::kNone || (node_ != AccessibleTree::kClient && focused != node_))
      return S_FALSE;
    give(focused, focus);
    return S_OK;
  }
  STDMETHODIMP get_accSelection(VARIANT* selection) override {
    if (selection == nullptr) return E_POINTER;
    selection->vt = VT_EMPTY;
    return S_FALSE;
  }
  STDMETHODIMP accSelect(long flags, VARIANT child) override {
    int node = 0;
    if (const HRESULT found = resolve(child, node); found != S_OK) return found;
    // Compared whole, not as a bit: taking the focus combined with any selection flag is refused
    // too.
    if (flags != SELFLAG_TAKEFOCUS) return E_INVALIDARG;
    return tree()->focus(node) ? S_OK : S_FALSE;
  }
  STDMETHODIMP accLocation(long* left, long* top, long* width, long* height, VARIANT child) override {
    if (left == nullptr || top == nullptr || width == nullptr || height == nullptr) return E_POINTER;
    *left = *top = *width = *height = 0;
    int node = 0;
    if (const HRESULT found = resolve(child, node); found != S_OK) return found;
    RECT place{};
    if (!tree()->screenPlace(node, place)) return S_FALSE;
    *left = place.left;
    *top = place.top;
    *width = place.right - place.left;
    *height = place.bottom - place.top;
    return S_OK;
  }
  STDMETHODIMP accNavigate(long direction, VARIANT start, VARIANT* end) override {
    if (end == nullptr) return E_POINTER;
    end->vt = VT_EMPTY;
    int from = 0;
    if (const HRESULT found = resolve(start, from); found != S_OK) return found;
    // Not null here, as resolve has just checked it.
    AccessibleTree* tree = this->tree();
    const std::vector<int> children = tree->readOut();
    int to = AccessibleTree::kNone;
    // Only the client area has a first and last child; next and previous work among the controls,
    // in reading order and not by position on the screen. With children 0, 2 and 5, next from 2 is
    // 5, previous is 0, and next from 5 gives S_FALSE. A control not read out now is not found and
    // also gives S_FALSE.
    if (from == AccessibleTree::kClient) {
      if (!children.empty() && direction == NAVDIR_FIRSTCHILD) to = children.front();
      if (!children.empty() && direction == NAVDIR_LASTCHILD) to = children.back();
    } else if (const auto at = std::find(children.begin(), children.end(), from); at != children.end()) {
      if ((direction == NAVDIR_NEXT || direction == NAVDIR_DOWN) && at + 1 != children.end()) to = at[1];
      if ((direction == NAVDIR_PREVIOUS || direction == NAVDIR_UP) && at != children.begin()) to = at[-1];
    }
    if (to == AccessibleTree::kNone) return S_FALSE;
    give(to, end);
    return S_OK;
  }
  STDMETHODIMP accHitTest(long x, long y, VARIANT* child) override {
    if (child == nullptr) return E_POINTER;
    child->vt = VT_EMPTY;
    AccessibleTree* tree = this->tree();
    if (tree == nullptr) return CO_E_OBJNOTCONNECTED;
    const int at = tree->nodeAt(POINT{x, y});
    // A control confirms only a point that is its own; the client area names whichever control is
    // there, or itself.
    if (at == AccessibleTree::kNone || (node_ != AccessibleTree::kClient && at != node_)) return S_FALSE;
    give(at, child);
    return S_OK;
  }
  STDMETHODIMP accDoDefaultAction(VARIANT child) override {
    int node = 0;
    if (const HRESULT found = resolve(child, node); found != S_OK) return found;
    // S_OK means the press was accepted, not that it has been carried out.
    return tree()->press(node) ? S_OK : DISP_E_MEMBERNOTFOUND;
  }
  STDMETHODIMP put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  STDMETHODIMP put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 private:
  // Read afresh at each call, since the link is cut when the window goes. The methods that use it
  // unchecked do so only after resolve has returned S_OK.
  AccessibleTree* tree() const { return link_->tree; }

  // The node a VARIANT names: this one (CHILDID_SELF), or, of the client area, its n-th child.
  HRESULT resolve(const VARIANT& child, int& node) const {
    AccessibleTree* tree = this->tree();
    if (tree == nullptr) return CO_E_OBJNOTCONNECTED;
    if (child.vt != VT_I4) return E_INVALIDARG;
    if (child.lVal == CHILDID_SELF) {
      node = node_;
      return S_OK;
    }
    if (node_ != AccessibleTree::kClient) return E_INVALIDARG;
    const std::vector<int> children = tree->readOut();
    // Child ids count from 1 through the controls read out now. With nodes 0, 2 and 5 read out, id
    // 2 is node 2 and id 4 is refused. The same id can name another node after a control hides,
    // whereas an object keeps its node.
    if (child.lVal < 1 || child.lVal > static_cast<long>(children.size())) return E_INVALIDARG;
    node = children[static_cast<std::size_t>(child.lVal - 1)];
    return S_OK;
  }

  // This node as CHILDID_SELF, another as its object.
  void give(int node, VARIANT* out) const {
    if (node == node_) {
      out->vt = VT_I4;
      out->lVal = CHILDID_SELF;
    } else {
      out->vt = VT_DISPATCH;
      // The tree adds a reference for the caller, who releases it by clearing the VARIANT.
      out->pdispVal = tree()->object(node);
    }
  }

  // Shared by the text getters: the tree builds the node's whole description and `part` picks one
  // field from it.
  template <class Part>
  HRESULT say(const VARIANT& child, BSTR* out, Part part) const {
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    int node = 0;
    if (const HRESULT found = resolve(child, node); found != S_OK) return found;
    return giveText(part(tree()->spoken(node)), out);
  }

  template <class Part>
  HRESULT number(const VARIANT& child, VARIANT* out, Part part) const {
    if (out == nullptr) return E_POINTER;
    // Stays empty unless the child resolves, so an error never comes with a number.
    out->vt = VT_EMPTY;
    int node = 0;
    if (const HRESULT found = resolve(child, node); found != S_OK) return found;
    out->vt = VT_I4;
    out->lVal = part(tree()->spoken(node));
    return S_OK;
  }

  // Starts at 1, the reference that makeAccessibleObject hands to its caller.
  std::atomic<ULONG> references_{1};
  // Shared with the tree, so the link itself outlasts the window and can still be asked whether
  // the tree is there.
  std::shared_ptr<TreeLink> link_;
  int node_;
};

}  // namespace

IAccessible* makeAccessibleObject(std::shared_ptr<TreeLink> link, int node) {
  return new AccessibleObject(std::move(link), node);
}
