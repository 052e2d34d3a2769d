// The children's texts in a record store: found by their game-given names, read, begun and erased.
#include "board/progress_book.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

constexpr std::string_view kPrefix = "player-";
constexpr std::string_view kSuffix = ".txt";
const std::string kNoNameText = "player-0.txt";

// The number in a child's text's name; none for a text that is not a child's.
std::optional<int> numberOf(std::string_view text) {
  if (!text.starts_with(kPrefix) || !text.ends_with(kSuffix)) return std::nullopt;
  const std::string_view digits = text.substr(kPrefix.size(), text.size() - kPrefix.size() - kSuffix.size());
  int n = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (error != std::errc{} || end != digits.data() + digits.size() || digits.empty() || n < 0)
    return std::nullopt;
  if (std::to_string(n) != digits) return std::nullopt;  // one spelling per number: no "01"
  return n;
}

std::string textNamed(int n) { return std::string(kPrefix) + std::to_string(n) + std::string(kSuffix); }

struct KeptText {
  int number;
  std::string text;
  ChildRecord record;
};

// Every child's text that reads as a record, by number: the order they were first kept, play with
// no name (number 0) last.
std::vector<KeptText> keptTexts(RecordStore& store) {
  std::vector<KeptText> kept;
  for (const std::string& text : store.list()) {
    const std::optional<int> n = numberOf(text);
    if (!n) continue;
    const std::optional<std::string> content = store.read(text);
    if (!content) continue;
    if (std::optional<ChildRecord> record = readRecord(*content))
      kept.push_back({*n, text, std::move(*record)});
  }
  const auto order = [](const KeptText& k) {
    return k.number == 0 ? std::numeric_limits<int>::max() : k.number;
  };
  std::sort(kept.begin(), kept.end(),
            [&](const KeptText& a, const KeptText& b) { return order(a) < order(b); });
  return kept;
}

}  // namespace

std::vector<std::string> ProgressBook::names() {
  std::vector<std::string> names;
  for (const KeptText& k : keptTexts(store_))
    if (k.number != 0) names.push_back(k.record.name);
  return names;
}

std::vector<ChildRecord> ProgressBook::records() {
  std::vector<ChildRecord> records;
  for (KeptText& k : keptTexts(store_)) records.push_back(std::move(k.record));
  return records;
}

std::string ProgressBook::textOf(const std::optional<std::string>& name) {
  const std::string kept = name ? keptName(*name) : std::string();
  int highest = 0;
  for (const std::string& text : store_.list()) highest = std::max(highest, numberOf(text).value_or(0));
  for (const KeptText& k : keptTexts(store_))
    if (k.record.name == kept && (k.number == 0) == kept.empty()) return k.text;
  const std::string text = kept.empty() ? kNoNameText : textNamed(highest + 1);
  store_.erase(text);  // a text that is there but no record is begun again
  store_.append(text, recordHeader(kept));
  return text;
}

bool ProgressBook::eraseChild(std::string_view name) {
  const std::string kept = keptName(name);
  bool found = false;
  for (const KeptText& k : keptTexts(store_)) {
    if (k.record.name != kept) continue;
    store_.erase(k.text);
    found = true;
  }
  return found;
}

void ProgressBook::eraseAll() {
  for (const std::string& text : store_.list())
    if (numberOf(text)) store_.erase(text);
}
