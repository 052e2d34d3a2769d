// Sounds through SDL2_mixer: the audio subsystem only, one channel, one sound at a time.
#include "desktop/services/sdl_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <memory>
#include <string>

#include "core/errors.h"
#include "media/sound_limit.h"

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkSize = 1024;  // samples per mixing pass
constexpr int kChannel = 0;       // every sound plays here, so a new one cuts the old

// SDL2_mixer and SDL, loaded when the first sound is opened rather than at start-up: with the
// codec libraries they bring they are some forty libraries and a few MiB the window does not
// need before the child's first answer. Loaded once and kept to the end.
struct Mixer {
  decltype(&SDL_GetError) GetError;
  decltype(&SDL_ClearError) ClearError;
  decltype(&SDL_InitSubSystem) InitSubSystem;
  decltype(&SDL_QuitSubSystem) QuitSubSystem;
  decltype(&SDL_SetHintWithPriority) SetHintWithPriority;
  decltype(&SDL_RWFromFile) RWFromFile;
  decltype(&SDL_RWclose) RWclose;
  decltype(&SDL_RWsize) RWsize;
  decltype(&Mix_OpenAudio) OpenAudio;
  decltype(&Mix_CloseAudio) CloseAudio;
  decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
  decltype(&Mix_FreeChunk) FreeChunk;
  decltype(&Mix_PlayChannel) PlayChannel;
  decltype(&Mix_HaltChannel) HaltChannel;
};

template <typename Function>
void resolve(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  if (function == nullptr) throw EMCIDeviceError(std::string("SDL2_mixer has no ") + name);
}

Mixer loadMixer() {
  // The library's own dependencies (SDL itself) are searched too.
  void* library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* reason = dlerror();
    throw EMCIDeviceError(reason != nullptr ? reason : "SDL2_mixer cannot be loaded");
  }
  Mixer m{};
  resolve(library, "SDL_GetError", m.GetError);
  resolve(library, "SDL_ClearError", m.ClearError);
  resolve(library, "SDL_InitSubSystem", m.InitSubSystem);
  resolve(library, "SDL_QuitSubSystem", m.QuitSubSystem);
  resolve(library, "SDL_SetHintWithPriority", m.SetHintWithPriority);
  resolve(library, "SDL_RWFromFile", m.RWFromFile);
  resolve(library, "SDL_RWclose", m.RWclose);
  resolve(library, "SDL_RWsize", m.RWsize);
  resolve(library, "Mix_OpenAudio", m.OpenAudio);
  resolve(library, "Mix_CloseAudio", m.CloseAudio);
  resolve(library, "Mix_LoadWAV_RW", m.LoadWAV_RW);
  resolve(library, "Mix_FreeChunk", m.FreeChunk);
  resolve(library, "Mix_PlayChannel", m.PlayChannel);
  resolve(library, "Mix_HaltChannel", m.HaltChannel);
  return m;
}

// A missing library is reported at every sound, as a missing device would be, and looked for again.
const Mixer& mixer() {
  static std::unique_ptr<const Mixer> loaded;
  if (!loaded) loaded = std::make_unique<const Mixer>(loadMixer());
  return *loaded;
}

std::string sdlError() {
  const char* text = mixer().GetError();
  return text != nullptr && *text != '\0' ? text : "Unknown error code";
}

bool openMixer() {
  const Mixer& m = mixer();
  // SDL would catch SIGINT and SIGTERM and turn them into quit events nobody reads: the game must
  // end on them as any program does.
  m.SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
  if (m.InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (m.OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSize) == 0) return true;
  m.QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

struct SourceCloser {
  void operator()(SDL_RWops* source) const { mixer().RWclose(source); }
};

}  // namespace

SdlSoundDevice::~SdlSoundDevice() {
  close();
  if (audioStarted_) {
    mixer().CloseAudio();
    mixer().QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void SdlSoundDevice::startAudio() {
  if (audioStarted_) return;
  if (!openMixer()) {
    // No sound card (a build machine, a classroom PC without one): the dummy driver stays silent.
    mixer().SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!openMixer()) throw EMCIDeviceError(sdlError());
  }
  audioStarted_ = true;
}

void SdlSoundDevice::close() {
  if (chunk_ == nullptr) return;
  mixer().HaltChannel(kChannel);
  mixer().FreeChunk(chunk_);
  chunk_ = nullptr;
}

void SdlSoundDevice::open(const std::string& path) { openFrom(mixer().RWFromFile(path.c_str(), "rb"), path); }

void SdlSoundDevice::openFrom(SDL_RWops* source, const std::string& name) {
  // Closed here whatever happens: SDL_mixer leaves some sources open when it rejects them.
  const std::unique_ptr<SDL_RWops, SourceCloser> owned(source);
  close();
  if (!owned) throw EMCIDeviceError(sdlError());
  // SDL_mixer decodes a whole sound into memory before it plays: a file larger than any melody
  // needs (an hour of CD sound is 600 MiB) is refused rather than stall the game or exhaust its memory.
  if (mixer().RWsize(owned.get()) > kMaxSoundBytes) throw EMCIDeviceError(soundTooLargeMessage(name));
  startAudio();
  mixer().ClearError();
  chunk_ = mixer().LoadWAV_RW(owned.get(), 0);
  if (chunk_ == nullptr) throw EMCIDeviceError(sdlError());
}

void SdlSoundDevice::play() {
  if (chunk_ != nullptr) mixer().PlayChannel(kChannel, chunk_, 0);
}
