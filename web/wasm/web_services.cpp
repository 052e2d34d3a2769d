// The browser's clock, random draws, links and error box: each hands its work to the page.
#include "web/wasm/web_services.h"

#include <emscripten.h>

namespace {

EM_JS(void, pageStartTimer, (int index, int intervalMs), { Module.timers.start(index, intervalMs); });
EM_JS(void, pageStopTimer, (int index), { Module.timers.stop(index); });
EM_JS(int, pageRandom, (int n), { return Module.random.below(n); });
EM_JS(void, pageOpenUrl, (const char* url), { Module.urls.open(UTF8ToString(url)); });
EM_JS(void, pageShowError, (const char* title, const char* message),
      { Module.errorBox.show(UTF8ToString(title), UTF8ToString(message)); });

}  // namespace

void WebClock::startTimer(int index, int intervalMs) { pageStartTimer(index, intervalMs); }
void WebClock::stopTimer(int index) { pageStopTimer(index); }
// The browser has seeded the page's generator already.
void WebRandom::Randomize() {}
int WebRandom::Random(int n) { return n > 0 ? pageRandom(n) : 0; }
void WebUrlOpener::open(const std::string& url) { pageOpenUrl(url.c_str()); }
void WebErrorBox::show(const std::string& title, const std::string& message) {
  pageShowError(title.c_str(), message.c_str());
}
