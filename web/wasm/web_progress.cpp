// The browser's record store, who-is-playing dialog and clocks: each hands its work to the worker's
// script (web/page/script/record_store.js), which keeps the texts and talks to the page.
#include "web/wasm/web_progress.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace {

// A text of the worker's as a buffer of ours (freed by the caller), or null when it gives none.
EM_JS(char*, pageRecordText, (const char* name), {
  const text = name ? Module.records.read(UTF8ToString(name)) : Module.records.list().join('\n');
  if (text === undefined) return 0;
  const bytes = new TextEncoder().encode(text);
  const buffer = _malloc(bytes.length + 1);
  HEAPU8.set(bytes, buffer);
  HEAPU8[buffer + bytes.length] = 0;
  return buffer;
});
// The size goes along because a string_view need not end in a zero byte. UTF8ToString reads at
// most that many bytes and stops earlier at a zero byte, so the text must not contain one.
EM_JS(void, pageRecordAppend, (const char* name, const char* text, int size),
      { Module.records.append(UTF8ToString(name), UTF8ToString(text, size)); });
EM_JS(void, pageRecordErase, (const char* name), { Module.records.erase(UTF8ToString(name)); });
EM_JS(int, pageRecordKeptHere, (), { return Module.records.keptOnThisDevice() ? 1 : 0; });
// The names arrive as one string, a newline after each: "Ann\nBen\n" splits into "Ann", "Ben" and
// an empty piece, which the filter drops. With no names the list comes out empty.
EM_JS(void, pageAskWhoIsPlaying,
      (const char* title, const char* question, const char* names, const char* newNameLabel,
       const char* playButton, const char* noNameButton),
      {
        Module.records.askWhoIsPlaying({
          title: UTF8ToString(title),
          question: UTF8ToString(question),
          names: UTF8ToString(names).split('\n').filter((name) => name !== ''),
          newNameLabel: UTF8ToString(newNameLabel),
          playButton: UTF8ToString(playButton),
          noNameButton: UTF8ToString(noNameButton),
        });
      });
// Counts from a fixed start and does not follow changes to the system's clock, so differences
// between two readings hold. It crosses as a double because milliseconds in a 32-bit int would
// overflow after about 24 days.
EM_JS(double, pageSteadyMilliseconds, (), { return Math.floor(performance.now()); });
// getMonth counts from 0, so March gives 2 and is written "03". The text is plain ASCII, one byte
// a character, which is why its length plus one for the closing zero is enough room. The caller
// frees the buffer.
EM_JS(char*, pageLocalDateTime, (), {
  const now = new Date();
  const two = (n) => String(n).padStart(2, '0');
  const text = `${now.getFullYear()}-${two(now.getMonth() + 1)}-${two(now.getDate())} ${two(now.getHours())}:${two(now.getMinutes())}`;
  const buffer = _malloc(text.length + 1);
  stringToUTF8(text, buffer, text.length + 1);
  return buffer;
});

// Takes over a buffer allocated on the script's side: the owner frees it once the string is
// copied, also when the copy throws. Null becomes nullopt, which stays distinct from an empty
// text, a buffer holding just its closing zero.
std::optional<std::string> taken(char* text) {
  if (!text) return std::nullopt;
  std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
  return std::string(text);
}

}  // namespace

std::vector<std::string> WebRecordStore::list() {
  std::vector<std::string> names;
  // A null name asks for the list. An empty name is still a non-null pointer, so read("") asks for
  // a record and not for this.
  const std::string all = taken(pageRecordText(nullptr)).value_or("");
  // Splits at newlines and skips empty pieces. In "Ann\n\nBen" the ends are 3, 4 and 8: the second
  // piece is empty, and the last find gives npos, which min brings back to the size. The start
  // then becomes 9, past the end, and the loop stops.
  for (std::size_t start = 0; start < all.size();) {
    const std::size_t end = std::min(all.find('\n', start), all.size());
    if (end > start) names.push_back(all.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

std::optional<std::string> WebRecordStore::read(const std::string& name) { return taken(pageRecordText(name.c_str())); }

void WebRecordStore::append(const std::string& name, std::string_view text) {
  pageRecordAppend(name.c_str(), text.data(), static_cast<int>(text.size()));
}

void WebRecordStore::erase(const std::string& name) { pageRecordErase(name.c_str()); }

bool WebRecordStore::keptOnThisDevice() { return pageRecordKeptHere() != 0; }

void WebPlayerPrompt::askWhoIsPlaying(const WhoIsPlayingQuestion& question) {
  std::string names;
  // The newline is what the page splits at, so a name must not contain one.
  for (const std::string& name : question.names) names += name + '\n';
  pageAskWhoIsPlaying(question.title.c_str(), question.question.c_str(), names.c_str(),
                      question.newNameLabel.c_str(), question.playButton.c_str(), question.noNameButton.c_str());
}

std::int64_t WebProgressClock::steadyMilliseconds() { return static_cast<std::int64_t>(pageSteadyMilliseconds()); }

std::string WebProgressClock::localDateTime() { return taken(pageLocalDateTime()).value_or(""); }
