// The conformance build of a session (board/build.h), and nothing a player's build has: the same
// draws on every view for the same seed, KELMORA_SEED in the environment or on the page the global
// kelmoraSeed (1 when none is given), so that every view deals the same game; and the form's state
// after every event, in the file KELMORA_REPORT names, or on the page what kelmoraReport() returns.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "board/build.h"
#include "board/game_session.h"
#include "tests/conformance/state_report.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace {

std::uint32_t givenSeed() {
#ifdef __EMSCRIPTEN__
  const long seed = EM_ASM_INT({ return globalThis.kelmoraSeed | 0; });
#else
  const char* text = std::getenv("KELMORA_SEED");
  const long seed = text != nullptr ? std::strtol(text, nullptr, 10) : 0;
#endif
  return seed > 0 ? static_cast<std::uint32_t>(seed) : 1u;
}

std::string lastReport;

// xorshift32: the same numbers from every compiler and library.
class ConformanceRandom : public RandomSource {
 public:
  void Randomize() override { state_ = givenSeed(); }
  int Random(int n) override {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return n > 0 ? static_cast<int>(state_ % static_cast<std::uint32_t>(n)) : 0;
  }

 private:
  std::uint32_t state_ = 1;
};

}  // namespace

RandomSource& dealingRandom(RandomSource&) {
  static ConformanceRandom fixed;
  return fixed;
}

void sessionAttached(GameSession& session, FormView& view) {
  session.dispatcher.afterEach([&session, &view] {
    lastReport = stateReport(session, [&view](const TControl& c) { return view.drawnText(c); });
#ifndef __EMSCRIPTEN__
    static const char* const path = std::getenv("KELMORA_REPORT");
    if (path == nullptr) return;
    // Written beside and renamed over the last, so that a reader never sees half a report.
    const std::string next = std::string(path) + ".next";
    if (std::FILE* file = std::fopen(next.c_str(), "wb")) {
      std::fwrite(lastReport.data(), 1, lastReport.size(), file);
      std::fclose(file);
      std::remove(path);
      std::rename(next.c_str(), path);
    }
#endif
  });
}

#ifdef __EMSCRIPTEN__
extern "C" EMSCRIPTEN_KEEPALIVE const char* kelmoraReport() { return lastReport.c_str(); }
#endif
