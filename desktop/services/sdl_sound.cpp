// Sounds through SDL2's audio: one device opened at the first sound, fed the decoded sound through an
// SDL audio stream that converts it to the device's rate a little at a time.
#include "desktop/services/sdl_sound.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include "core/errors.h"
#include "core/file_errors.h"
#include "core/sound_limit.h"
#include "core/wave_reader.h"

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kDeviceSamples = 1024;       // frames the device asks for at a time
constexpr std::size_t kFeedFrames = 4096;  // frames handed to the converter at a time

// SDL, loaded when the first sound is opened rather than at start-up: the window does not need it
// before the child's first answer. Loaded once and kept to the end.
struct Sdl {
  decltype(&SDL_GetError) GetError;
  decltype(&SDL_InitSubSystem) InitSubSystem;
  decltype(&SDL_QuitSubSystem) QuitSubSystem;
  decltype(&SDL_SetHintWithPriority) SetHintWithPriority;
  decltype(&SDL_OpenAudioDevice) OpenAudioDevice;
  decltype(&SDL_CloseAudioDevice) CloseAudioDevice;
  decltype(&SDL_PauseAudioDevice) PauseAudioDevice;
  decltype(&SDL_LockAudioDevice) LockAudioDevice;
  decltype(&SDL_UnlockAudioDevice) UnlockAudioDevice;
  decltype(&SDL_NewAudioStream) NewAudioStream;
  decltype(&SDL_AudioStreamPut) AudioStreamPut;
  decltype(&SDL_AudioStreamGet) AudioStreamGet;
  decltype(&SDL_AudioStreamFlush) AudioStreamFlush;
  decltype(&SDL_FreeAudioStream) FreeAudioStream;
};

template <typename Function>
void resolve(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  if (function == nullptr) throw SoundError(std::string("SDL2 has no ") + name);
}

Sdl loadSdl() {
  void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* reason = dlerror();
    throw SoundError(reason != nullptr ? reason : "SDL2 cannot be loaded");
  }
  Sdl s{};
  resolve(library, "SDL_GetError", s.GetError);
  resolve(library, "SDL_InitSubSystem", s.InitSubSystem);
  resolve(library, "SDL_QuitSubSystem", s.QuitSubSystem);
  resolve(library, "SDL_SetHintWithPriority", s.SetHintWithPriority);
  resolve(library, "SDL_OpenAudioDevice", s.OpenAudioDevice);
  resolve(library, "SDL_CloseAudioDevice", s.CloseAudioDevice);
  resolve(library, "SDL_PauseAudioDevice", s.PauseAudioDevice);
  resolve(library, "SDL_LockAudioDevice", s.LockAudioDevice);
  resolve(library, "SDL_UnlockAudioDevice", s.UnlockAudioDevice);
  resolve(library, "SDL_NewAudioStream", s.NewAudioStream);
  resolve(library, "SDL_AudioStreamPut", s.AudioStreamPut);
  resolve(library, "SDL_AudioStreamGet", s.AudioStreamGet);
  resolve(library, "SDL_AudioStreamFlush", s.AudioStreamFlush);
  resolve(library, "SDL_FreeAudioStream", s.FreeAudioStream);
  return s;
}

// A missing library is reported at every sound, as a missing device would be, and looked for again.
const Sdl& sdl() {
  static std::unique_ptr<const Sdl> loaded;
  if (!loaded) loaded = std::make_unique<const Sdl>(loadSdl());
  return *loaded;
}

std::string sdlError() {
  const char* text = sdl().GetError();
  return text != nullptr && *text != '\0' ? text : "Unknown error code";
}

[[noreturn]] void cannotOpen(const std::string& path, int error) {
  throw SoundError(cannotOpenFile(path, std::generic_category().message(error)));
}
[[noreturn]] void cannotRead(const std::string& path, int error) {
  throw SoundError(cannotReadFile(path, std::generic_category().message(error)));
}

// The whole file, refused before it is read when it is larger than any melody needs (an hour of CD
// sound is 600 MiB).
std::vector<unsigned char> readSoundFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) cannotOpen(path, errno);
  const std::unique_ptr<const int, void (*)(const int*)> closer(&fd, [](const int* f) { ::close(*f); });
  struct stat status {};
  if (::fstat(fd, &status) != 0) cannotRead(path, errno);
  if (status.st_size > kMaxSoundBytes) throw SoundError(soundTooLargeMessage(path));
  std::vector<unsigned char> bytes(static_cast<std::size_t>(status.st_size));
  std::size_t have = 0;
  while (have < bytes.size()) {
    const ssize_t got = ::read(fd, bytes.data() + have, bytes.size() - have);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) cannotRead(path, errno);
    if (got == 0) break;  // shorter than it was a moment ago
    have += static_cast<std::size_t>(got);
  }
  bytes.resize(have);
  return bytes;
}

bool openDevice(SDL_AudioDeviceID& device, void* self, SDL_AudioCallback fill) {
  const Sdl& s = sdl();
  // SDL would catch SIGINT and SIGTERM and turn them into quit events nobody reads: the game must
  // end on them as any program does.
  s.SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
  if (s.InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec wanted{};
  wanted.freq = kFrequency;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = kOutputChannels;
  wanted.samples = kDeviceSamples;
  wanted.callback = fill;
  wanted.userdata = self;
  // Whatever the device really takes, SDL converts to it from this.
  device = s.OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device != 0) return true;
  s.QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

// A decoded sound and how far the device has taken it.
struct SdlSoundDevice::Playback {
  PcmSound sound;
  SDL_AudioStream* stream = nullptr;
  std::size_t fed = 0;  // frames handed to the stream
  bool flushed = false;
  bool ended = false;

  ~Playback() {
    if (stream != nullptr) sdl().FreeAudioStream(stream);
  }

  // Writes up to `bytes` bytes of the converted sound; gives how many it wrote.
  int take(std::uint8_t* out, int bytes) {
    const Sdl& s = sdl();
    int written = 0;
    while (written < bytes && !ended) {
      const int got = s.AudioStreamGet(stream, out + written, bytes - written);
      if (got < 0) {
        ended = true;
      } else if (got > 0) {
        written += got;
      } else if (fed < sound.frames()) {
        const std::size_t frames = std::min(kFeedFrames, sound.frames() - fed);
        s.AudioStreamPut(stream, sound.samples.data() + fed * sound.channels,
                         static_cast<int>(frames * sound.channels * sizeof(std::int16_t)));
        fed += frames;
      } else if (!flushed) {
        s.AudioStreamFlush(stream);
        flushed = true;
      } else {
        ended = true;
      }
    }
    return written;
  }
};

SdlSoundDevice::SdlSoundDevice() = default;

SdlSoundDevice::~SdlSoundDevice() {
  close();
  if (device_ != 0) {
    sdl().CloseAudioDevice(device_);
    sdl().QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void SdlSoundDevice::fill(void* self, std::uint8_t* out, int bytes) {
  Playback* heard = static_cast<SdlSoundDevice*>(self)->heard_.get();
  const int written = heard != nullptr ? heard->take(out, bytes) : 0;
  std::memset(out + written, 0, static_cast<std::size_t>(bytes - written));
}

void SdlSoundDevice::startAudio() {
  if (device_ != 0) return;
  SDL_AudioDeviceID device = 0;
  if (!openDevice(device, this, fill)) {
    // No sound card (a build machine, a classroom PC without one): the dummy driver stays silent.
    sdl().SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!openDevice(device, this, fill)) throw SoundError(sdlError());
  }
  device_ = device;
  sdl().PauseAudioDevice(device_, 0);
}

void SdlSoundDevice::close() {
  opened_.reset();
  if (!heard_) return;
  std::unique_ptr<Playback> stopped;
  sdl().LockAudioDevice(device_);
  stopped = std::move(heard_);
  sdl().UnlockAudioDevice(device_);
}

void SdlSoundDevice::open(const std::string& path) {
  close();
  auto playback = std::make_unique<Playback>();
  playback->sound = decodeWave(readSoundFile(path), path);
  startAudio();
  playback->stream =
      sdl().NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(playback->sound.channels),
                           playback->sound.sampleRate, AUDIO_S16SYS, kOutputChannels, kFrequency);
  if (playback->stream == nullptr) throw SoundError(sdlError());
  opened_ = std::move(playback);
}

void SdlSoundDevice::play() {
  if (!opened_) return;
  sdl().LockAudioDevice(device_);
  heard_ = std::move(opened_);
  sdl().UnlockAudioDevice(device_);
}

bool SdlSoundDevice::playing() const {
  if (!heard_) return false;
  sdl().LockAudioDevice(device_);
  const bool playing = !heard_->ended;
  sdl().UnlockAudioDevice(device_);
  return playing;
}
