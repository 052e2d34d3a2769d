// Sounds through SDL2_mixer: the audio subsystem only, one channel, one sound at a time.
#include "platform/sdl_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>

#include "platform/errors.h"

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkSize = 1024;  // samples per mixing pass
constexpr int kChannel = 0;       // every sound plays here, so a new one cuts the old

std::string sdlError() {
  const char* text = SDL_GetError();
  return text != nullptr && *text != '\0' ? text : "Unknown error code";
}

bool openMixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSize) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

struct SourceCloser {
  void operator()(SDL_RWops* source) const { SDL_RWclose(source); }
};

}  // namespace

SdlSoundDevice::~SdlSoundDevice() {
  close();
  if (audioStarted_) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void SdlSoundDevice::startAudio() {
  if (audioStarted_) return;
  if (!openMixer()) {
    // No sound card (a build machine, a classroom PC without one): the dummy driver stays silent.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!openMixer()) throw EMCIDeviceError(sdlError());
  }
  audioStarted_ = true;
}

void SdlSoundDevice::close() {
  if (chunk_ == nullptr) return;
  Mix_HaltChannel(kChannel);
  Mix_FreeChunk(chunk_);
  chunk_ = nullptr;
}

void SdlSoundDevice::open(const std::string& path) { openFrom(SDL_RWFromFile(path.c_str(), "rb")); }

void SdlSoundDevice::openFrom(SDL_RWops* source) {
  // Closed here whatever happens: SDL_mixer leaves some sources open when it rejects them.
  const std::unique_ptr<SDL_RWops, SourceCloser> owned(source);
  close();
  if (!owned) throw EMCIDeviceError(sdlError());
  startAudio();
  SDL_ClearError();
  chunk_ = Mix_LoadWAV_RW(owned.get(), 0);
  if (chunk_ == nullptr) throw EMCIDeviceError(sdlError());
}

void SdlSoundDevice::play() {
  if (chunk_ != nullptr) Mix_PlayChannel(kChannel, chunk_, 0);
}
