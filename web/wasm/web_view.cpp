// Each control's look as one line of fields, compared with the last one sent: the page redraws an
// element only when its line changed.
#include "web/wasm/web_view.h"

#include <emscripten.h>

#include <cstdio>

#include "core/look.h"
#include "web/wasm/web_pictures.h"

namespace {

EM_JS(void, pageCreate, (int index, int kind, const char* name),
      { Module.view.create(index, String.fromCharCode(kind), UTF8ToString(name)); });
EM_JS(void, pageLook, (int index, const char* look), { Module.view.look(index, UTF8ToString(look)); });
EM_JS(void, pageFocus, (int index), { Module.view.focus(index); });
EM_JS(void, pageWindow, (const char* look), { Module.view.window(UTF8ToString(look)); });

constexpr char kField = '\x1f';

// The form's colours as the page writes them.
std::string css(TColor c) {
  c = plainColour(c);
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", redOf(c), greenOf(c), blueOf(c));
  return text;
}

// Collects fields; the page splits them again.
class Line {
 public:
  Line& operator<<(const std::string& field) {
    text_ += field;
    text_ += kField;
    return *this;
  }
  Line& operator<<(int field) { return *this << std::to_string(field); }
  Line& operator<<(const TFont& f) {
    return *this << faceWithoutWindowsFonts(f.Name) << f.Height << f.Bold << f.Underline << css(f.Color);
  }
  std::string str() const { return text_; }

 private:
  std::string text_;
};

}  // namespace

// The page's one-letter name of each kind of control.
static char kindLetter(ControlKind kind) {
  switch (kind) {
    case ControlKind::Image: return 'i';
    case ControlKind::Label: return 'l';
    case ControlKind::Gauge: return 'g';
    case ControlKind::Bevel: return 'b';
    case ControlKind::Button: return 'x';
    case ControlKind::Panel: return 'p';
    case ControlKind::Memo: return 'm';
  }
  return '?';
}

WebView::WebView(TForm1& form) : form_(form), focus_(form) {
  for (const PlacedControl& placed : controlsInCreationOrder(form)) {
    const char kind = kindLetter(placed.kind);
    pageCreate(static_cast<int>(entries_.size()), kind, placed.control->Name.c_str());
    entries_.push_back({placed.control, kind, {}});
  }
  const auto items = menuBarItems(form);
  menu_.assign(items.begin(), items.end());
  for (std::size_t i = 0; i < menu_.size(); ++i) pageCreate(static_cast<int>(i), 'u', menu_[i]->Name.c_str());
}

TControl* WebView::control(int index) {
  return index >= 0 && index < static_cast<int>(entries_.size()) ? entries_[index].control : nullptr;
}

TControl* WebView::takingInput(int index) {
  TControl* c = control(index);
  if (!c || !c->Visible) return nullptr;
  return entries_[index].kind != 'x' || static_cast<const TxpButton*>(c)->Enabled ? c : nullptr;
}

void WebView::focused(int index) { focus_.viewFocused(control(index)); }

TMenuItem* WebView::menuItem(int index) {
  return index >= 0 && index < static_cast<int>(menu_.size()) ? menu_[index] : nullptr;
}

std::string WebView::look(const Entry& entry) const {
  const TControl& c = *entry.control;
  Line line;
  line << c.Left << c.Top << c.Width << c.Height << c.Visible << (c.Cursor == TCursor::crHandPoint);
  switch (entry.kind) {
    case 'i': line << pagePictureId(static_cast<const TImage&>(c).Picture); break;
    case 'l': {
      const auto& l = static_cast<const TLabel&>(c);
      line << l.Caption << l.Font << (l.Alignment == TAlignment::taCenter) << l.AutoSize << l.Hint
           << static_cast<bool>(l.OnClick);
      break;
    }
    case 'g': {
      const auto& g = static_cast<const TGauge&>(c);
      line << g.PercentDone() << css(g.ForeColor) << g.Progress() << g.MinValue << g.MaxValue << g.Hint;
      break;
    }
    case 'x': {
      const auto& b = static_cast<const TxpButton&>(c);
      line << b.Caption << b.Font << b.Enabled << b.TabStop;
      break;
    }
    case 'p': {
      const auto& p = static_cast<const TPanel&>(c);
      line << p.Caption << p.Font << css(p.Color) << static_cast<int>(p.BevelOuter);
      break;
    }
    case 'm': {
      const auto& m = static_cast<const TMemo&>(c);
      line << m.Lines[0] << m.Lines[1] << m.Font << css(m.Color) << (m.Alignment == TAlignment::taCenter)
           << m.TabStop;
      break;
    }
    default: break;
  }
  return line.str();
}

void WebView::sync() {
  Line window;
  window << form_.Caption << css(form_.Color);
  for (const TMenuItem* item : menu_) window << item->Caption << item->Default;
  for (const TMenuItem* item : menu_) window << item->Lang;
  if (window.str() != windowDrawn_) {
    windowDrawn_ = window.str();
    pageWindow(windowDrawn_.c_str());
  }
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = entries_[i];
    std::string now = look(entry);
    if (now == entry.drawn) continue;
    entry.drawn = std::move(now);
    pageLook(static_cast<int>(i), entry.drawn.c_str());
  }
  // A handler that made another control active moves the focus there.
  if (const TControl* target = focus_.focusToShow()) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i].control == target) pageFocus(static_cast<int>(i));
    }
  }
}
