// Writes the form's state as JSON, in the order the window creates its controls.
#include "tests/conformance/state_report.h"

#include <cstdio>
#include <string>

#include "board/control_order.h"
#include "board/game_session.h"

namespace {

// Builds the report by joining strings, with no JSON library. stateReport walks the controls, the
// menu items and the timers, renders each as an object, joins the objects into arrays and sets
// these beside the form's own values and the game's counters. controlOf adds the fields that
// depend on a control's class and, when a callback is given, what the view drew of it. Strings
// pass through quoted and colours through colour, so the same state gives the same text.
std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (const unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      // Bytes from 0x80 up pass unchanged, so UTF-8 text stays UTF-8. As signed chars they would
      // be negative and fall into the control character branch.
      out += static_cast<char>(c);
    }
  }
  return out + '"';
}

std::string colour(TColor c) {
  char text[8];
  // The mask drops the top byte, so the text is six digits and fits the buffer. Red lies in the
  // lowest byte, so pure red is written 0000ff.
  std::snprintf(text, sizeof text, "%06x", static_cast<unsigned>(c) & 0xFFFFFF);
  return quoted(text);
}

// Builds one JSON object field by field.
class Fields {
 public:
  // The value goes in as it stands, so it must already be JSON; plain strings go through text().
  // An empty text_ marks the first field, which opens the brace, while later fields start with a
  // comma.
  Fields& add(const char* name, const std::string& json) {
    text_ += (text_.empty() ? "{" : ",") + quoted(name) + ":" + json;
    return *this;
  }
  Fields& text(const char* name, const std::string& value) { return add(name, quoted(value)); }
  Fields& number(const char* name, long long value) { return add(name, std::to_string(value)); }
  std::string done() const { return text_.empty() ? "{}" : text_ + "}"; }

 private:
  std::string text_;
};

std::string fontOf(const TFont& f) {
  return Fields()
      .text("name", f.Name)
      .number("height", f.Height)
      .number("bold", f.Bold)
      .number("underline", f.Underline)
      .add("color", colour(f.Color))
      .done();
}

std::string controlOf(const TControl& c, const Form& form, const DrawnTextOf& drawn) {
  Fields f;
  f.text("name", c.Name)
      .number("visible", c.Visible)
      .number("left", c.Left)
      .number("top", c.Top)
      .number("width", c.Width)
      .number("height", c.Height)
      .number("active", form.ActiveControl == &c)
      .number("pressed", c.Pressed)
      .number("hovered", c.Hovered)
      .number("focused", c.Focused);
  if (const auto* b = dynamic_cast<const TxpButton*>(&c)) {
    f.text("caption", b->Caption)
        .add("font", fontOf(b->Font))
        .number("enabled", b->Enabled)
        .number("tabStop", b->TabStop);
  } else if (const auto* l = dynamic_cast<const TLabel*>(&c)) {
    f.text("caption", l->Caption).add("font", fontOf(l->Font));
  } else if (const auto* p = dynamic_cast<const TPanel*>(&c)) {
    f.text("caption", p->Caption).add("font", fontOf(p->Font)).add("color", colour(p->Color));
  } else if (const auto* m = dynamic_cast<const TMemo*>(&c)) {
    f.text("line1", m->Lines[0])
        .text("line2", m->Lines[1])
        .add("font", fontOf(m->Font))
        .add("color", colour(m->Color));
  } else if (const auto* g = dynamic_cast<const TGauge*>(&c)) {
    f.number("progress", g->Progress())
        .number("max", g->MaxValue)
        .add("fore", colour(g->ForeColor))
        .text("hint", g->Hint);
  }
  // Calling an empty std::function throws, so it is tested first. A control with no drawn text
  // gets no "drawn" field at all.
  if (const std::optional<DrawnText> shown = drawn ? drawn(c) : std::nullopt) {
    f.add("drawn",
          Fields()
              .number("visible", shown->visible)
              .add("text", colour(static_cast<TColor>(shown->red | shown->green << 8 | shown->blue << 16)))
              .done());
  }
  return f.done();
}

}  // namespace

std::string stateReport(GameSession& session, const DrawnTextOf& drawn) {
  Form& form = session.form;
  const GameState& game = session.game();
  std::string controls;
  for (const PlacedControl& placed : controlsInCreationOrder(form))
    controls += (controls.empty() ? "[" : ",") + controlOf(*placed.control, form, drawn);
  std::string menu;
  for (const TMenuItem* item : menuBarItems(form))
    menu += (menu.empty() ? "[" : ",") + Fields()
                                             .text("name", item->Name)
                                             .text("caption", item->Caption)
                                             .number("default", item->Default)
                                             .done();
  std::string timers;
  for (const TTimer* t : session.timers)
    timers +=
        (timers.empty() ? "[" : ",") +
        Fields().text("name", t->Name).number("enabled", t->Enabled).number("interval", t->Interval).done();
  const TControl* active = form.ActiveControl;
  return Fields()
      .text("caption", form.Caption)
      .add("color", colour(form.Color))
      .text("focus", active != nullptr ? active->Name : "")
      .text("sound", form.soundPlayer.FileName)
      .number("level", game.roundReached + 1)
      .number("step", game.place)
      .number("rightCount", game.rightAnswers)
      .number("wrongCount", game.wrongAnswers)
      .number("errorCount", game.wrongAnswers)
      .number("pictureNo", game.picture)
      .add("controls", controls + "]")
      .add("menu", menu + "]")
      .add("timers", timers + "]")
      .done();
}
