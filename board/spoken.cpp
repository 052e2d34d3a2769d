// The table of what a screen reader is told about each kind of control, and which control speaks up.
#include "board/spoken.h"

namespace {

// A line without the blanks that only place it.
std::string trimmed(const std::string& line) {
  const auto first = line.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string messageAsRead(const TMemo& message) {
  std::string read;
  for (const std::string& line : message.Lines) {
    const std::string words = trimmed(line);
    if (words.empty()) continue;
    read += (read.empty() ? "" : "\n") + words;
  }
  return read;
}

Spoken spokenOf(const Form& form, const PlacedControl& placed) {
  const TControl& c = *placed.control;
  Spoken s;
  switch (placed.kind) {
    // A push button named by its caption; a blank tile stands for nothing.
    case ControlKind::Button: {
      const auto& tile = static_cast<const TxpButton&>(c);
      s.role = SpokenRole::Button;
      s.name = tile.Caption;
      s.readOut = !tile.Caption.empty();
      s.enabled = tile.Enabled;
      s.focusable = true;
      break;
    }
    // A text, or a link where a click opens something; the counters say what they count.
    case ControlKind::Label: {
      const auto& label = static_cast<const TLabel&>(c);
      s.role = label.OnClick ? SpokenRole::Link : SpokenRole::Text;
      s.name = label.Caption;
      s.description = label.Hint;
      s.readOut = true;
      break;
    }
    // The problem line tells the next problem as it is dealt.
    case ControlKind::Panel:
      s.role = SpokenRole::Text;
      s.name = static_cast<const TPanel&>(c).Caption;
      s.readOut = true;
      s.live = &c == &form.problemLine;
      break;
    case ControlKind::Memo: {
      const auto& memo = static_cast<const TMemo&>(c);
      s.role = SpokenRole::Text;
      s.name = messageAsRead(memo);
      s.readOut = true;
      s.focusable = memo.TabStop;
      break;
    }
    // A progress bar named by what it counts.
    case ControlKind::Gauge: {
      const auto& gauge = static_cast<const TGauge&>(c);
      s.role = SpokenRole::ProgressBar;
      s.name = gauge.Hint;
      s.readOut = true;
      s.value = gauge.Progress();
      s.minimum = gauge.MinValue;
      s.maximum = gauge.MaxValue;
      break;
    }
    case ControlKind::Image:
    case ControlKind::Bevel: break;
  }
  s.readOut = s.readOut && c.Visible;
  return s;
}
