// Each control's look as one line of fields, compared with the last one sent: the page redraws an
// element only when its line changed.
#include "web/wasm/web_view.h"

#include <emscripten.h>

#include "board/spoken.h"
#include "core/theme.h"
#include "web/wasm/web_pictures.h"

namespace {

// The page lays the window out before the game starts, at the size the protocol gives it.
static_assert(look::window_size::clientWidth == Form::ClientWidth &&
                  look::window_size::clientHeight == Form::ClientHeight &&
                  look::window_size::menuBarHeight == Form::MenuBarHeight,
              "web/protocol.json gives the page another window size than the game's");

EM_JS(void, pageCreate, (int index, int kind, const char* name),
      { Module.view.create(index, kind, UTF8ToString(name)); });
EM_JS(void, pageCreateMenuItem, (int index, const char* name),
      { Module.view.createMenuItem(index, UTF8ToString(name)); });
EM_JS(void, pageLook, (int index, const char* look), { Module.view.look(index, UTF8ToString(look)); });
EM_JS(void, pageFocus, (int index), { Module.view.focus(index); });
EM_JS(void, pageWindow, (const char* look), { Module.view.window(UTF8ToString(look)); });

// Writes a look's fields, each ended by a separator the page splits them at again.
class Line {
 public:
  // The separator follows every field, even an empty one, so a field's place in the line tells
  // which it is. A text of "Ab", the number 3 and a true flag give "Ab", "3" and "1", each with
  // the separator behind it. A field must not contain the separator itself, or those after it
  // would shift.
  void text(const std::string& field) {
    text_ += field;
    text_ += '\x1f';
  }
  void number(int field) { text(std::to_string(field)); }
  void flag(bool field) { text(field ? "1" : "0"); }
  void picture(int id) { number(id); }
  // The form's colours as the page writes them.
  void colour(TColor c) { text(hexColour(c)); }
  // A font takes five fields in this order; the page has to read them back in the same one.
  void font(const TFont& f) {
    text(faceWithoutWindowsFonts(f.Name));
    number(f.Height);
    flag(f.Bold);
    flag(f.Underline);
    colour(f.Color);
  }
  // look::write puts the look's fields on this line. Returning the line lets several looks follow
  // one another, with nothing between them but the field separators.
  template <class Look>
  Line& operator<<(const Look& look) {
    look::write(*this, look);
    return *this;
  }
  std::string str() const { return text_; }

 private:
  std::string text_;
};

look::Kind kindOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::Image: return look::Kind::image;
    case ControlKind::Label: return look::Kind::label;
    case ControlKind::Gauge: return look::Kind::gauge;
    case ControlKind::Bevel: return look::Kind::bevel;
    case ControlKind::Button: return look::Kind::button;
    case ControlKind::Panel: return look::Kind::panel;
    case ControlKind::Memo: return look::Kind::memo;
  }
  // Reached only by a value outside the cases above. A bevel is the harmless choice in look(),
  // which casts the control to no other type for it.
  return look::Kind::bevel;
}

bool centred(TAlignment alignment) { return alignment == TAlignment::taCenter; }

// The board's roles as the page names them.
const char* roleName(SpokenRole role) {
  switch (role) {
    case SpokenRole::Decoration: return "decoration";
    case SpokenRole::Text: return "text";
    case SpokenRole::Link: return "link";
    case SpokenRole::Button: return "button";
    case SpokenRole::ProgressBar: return "progressbar";
  }
  return "decoration";
}

}  // namespace

// Makes the page's elements in creation order. A control's place in entries_ is its number on the
// page, used for its looks, its focus and the events that come back, so entries must not be
// reordered or removed afterwards. The form and the input rules are held by reference and must
// outlive the view.
WebView::WebView(Form& form, InputRules& input) : form_(form), input_(input) {
  for (const PlacedControl& placed : controlsInCreationOrder(form)) {
    const look::Kind kind = kindOf(placed.kind);
    // The size before push_back is the index the new entry is about to get. Its last sent line
    // starts empty, so the first sync sends every control's look.
    pageCreate(static_cast<int>(entries_.size()), static_cast<int>(kind), placed.control->Name.c_str());
    entries_.push_back({placed, kind, {}});
  }
  const auto items = menuBarItems(form);
  menu_.assign(items.begin(), items.end());
  // Menu items have numbers of their own, again from 0: item 0 and control 0 are different things.
  for (std::size_t i = 0; i < menu_.size(); ++i)
    pageCreateMenuItem(static_cast<int>(i), menu_[i]->Name.c_str());
}

// Numbers come from the page, so one out of range gives null instead of reading past the entries.
// The page's -1 for "no control" takes this way too, and pointerUp and focusIn are handed that
// null.
TControl* WebView::control(int index) {
  return index >= 0 && index < static_cast<int>(entries_.size()) ? entries_[index].placed.control : nullptr;
}

TMenuItem* WebView::menuItem(int index) {
  return index >= 0 && index < static_cast<int>(menu_.size()) ? menu_[index] : nullptr;
}

// Builds the control's whole line from its present state and sends nothing. Whatever the page
// should react to has to be in this line, since sync() notices a change by comparing lines.
std::string WebView::look(const Entry& entry) const {
  const TControl& c = *entry.placed.control;
  const Spoken spoken = spokenOf(form_, entry.placed);
  Line line;
  // These fields come first for every kind, and those of the kind follow. What is spoken is part
  // of the line, so a change in it alone is sent as well.
  line << look::Every{.left = c.Left,
                      .top = c.Top,
                      .width = c.Width,
                      .height = c.Height,
                      .visible = c.Visible,
                      .hand = c.Cursor == TCursor::crHandPoint,
                      .role = std::string(roleName(spoken.role)),
                      .name = spoken.name,
                      .description = spoken.description,
                      .readOut = spoken.readOut,
                      .live = spoken.live,
                      .value = spoken.value,
                      .minimum = spoken.minimum,
                      .maximum = spoken.maximum};
  // The kind was derived from the placed control's own kind when the entry was made; the casts
  // below rely on the two agreeing with the control's real type.
  switch (entry.kind) {
    case look::Kind::image:
      // Only the page's number for the picture is written, so another picture shows as a change
      // through its number. It is 0 when there is no picture or it has pixels of its own.
      line << look::Image{.picture = pagePictureId(static_cast<const TImage&>(c).Picture)};
      break;
    case look::Kind::label: {
      const auto& l = static_cast<const TLabel&>(c);
      line << look::Label{
          .caption = l.Caption, .font = l.Font, .centred = centred(l.Alignment), .autoSize = l.AutoSize};
      break;
    }
    case look::Kind::gauge: {
      const auto& g = static_cast<const TGauge&>(c);
      line << look::Gauge{.percent = g.PercentDone(), .fore = g.ForeColor};
      break;
    }
    case look::Kind::bevel: line << look::Bevel{}; break;
    case look::Kind::button: {
      const auto& b = static_cast<const TxpButton&>(c);
      // Whether Tab stops here is asked of the input rules, not read from the button, so the line
      // can change while the button's own fields stay the same.
      line << look::Button{.caption = b.Caption,
                           .font = b.Font,
                           .enabled = b.Enabled,
                           .tabStop = input_.isTabStop(b),
                           .pressed = b.Pressed,
                           .hovered = b.Hovered,
                           .focused = b.Focused};
      break;
    }
    case look::Kind::panel: {
      const auto& p = static_cast<const TPanel&>(c);
      line << look::Panel{.caption = p.Caption,
                          .font = p.Font,
                          .colour = p.Color,
                          .bevelOuter = static_cast<int>(p.BevelOuter)};
      break;
    }
    case look::Kind::memo: {
      const auto& m = static_cast<const TMemo&>(c);
      line << look::Memo{.line1 = m.Lines[0],
                         .line2 = m.Lines[1],
                         .font = m.Font,
                         .colour = m.Color,
                         .centred = centred(m.Alignment),
                         .tabStop = input_.isTabStop(m)};
      break;
    }
  }
  return line.str();
}

// Sends the page what differs from the last sync: the window first, then the controls, then the
// focus. A second call with nothing changed sends no looks.
void WebView::sync() {
  Line window;
  window << look::Window{.caption = form_.Caption, .colour = form_.Color};
  // The caption, colour and all menu items share one line, so a change to one item sends the whole
  // window line again.
  for (const TMenuItem* item : menu_) {
    window << look::MenuItem{.caption = item->Caption, .isDefault = item->Default, .lang = item->Lang};
  }
  if (window.str() != windowDrawn_) {
    windowDrawn_ = window.str();
    pageWindow(windowDrawn_.c_str());
  }
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = entries_[i];
    std::string now = look(entry);
    if (now == entry.drawn) continue;
    // The line is kept before it is sent, and the pointer handed to the page is into the kept
    // copy, as `now` has been moved from.
    entry.drawn = std::move(now);
    pageLook(static_cast<int>(i), entry.drawn.c_str());
  }
  // The input rules or a handler made another control active: the focus moves there.
  if (const TControl* target = input_.focusToShow()) {
    // This comes after the looks because a browser does not focus a hidden or disabled element,
    // and the target may have been shown or enabled by a look just sent. The search turns the
    // control into its page number; a control that is not among the entries moves no focus.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i].placed.control == target) pageFocus(static_cast<int>(i));
    }
  }
}
