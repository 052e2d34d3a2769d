// One sound at a time through Web Audio, played from the PCM the game's own reader decodes. The
// browser lets it be heard only after the first tap or key; a sound started before that is heard
// from then on.

// Short sounds the game plays again and again (the answers', the Go button's) are kept decoded,
// a few of them; a melody, played once a round, is not.
const kKeptSoundBytes = 1 << 20;
const kKeptSounds = 4;

// The sounds of the page's window `view`.
export function createSound(view) {
  const sound = {
    context: null,
    buffer: null,
    playing: null,
    kept: new Map(),  // decoded short sounds by path, the last used last
    audio() {
      if (!sound.context) sound.context = new (view.AudioContext || view.webkitAudioContext)();
      return sound.context;
    },
    stop() {
      if (sound.playing) {
        try {
          sound.playing.stop();
        } catch (error) {
          // it had ended
        }
      }
      sound.playing = null;
      sound.buffer = null;
    },
    // Stops the sound playing; true when the sound at `path` is kept decoded, and is now the one to play.
    openKept(path) {
      sound.stop();
      const kept = sound.kept.get(path);
      if (!kept) return false;
      sound.kept.delete(path);
      sound.kept.set(path, kept);
      sound.buffer = kept;
      return true;
    },
    // The sound at `path`, decoded: 16-bit samples, channels interleaved. Every rate the game's reader
    // takes (8 to 192 kHz) is one every browser plays.
    openPcm(path, samples, channels, rate) {
      const frames = samples.length / channels;
      const buffer = sound.audio().createBuffer(channels, Math.max(frames, 1), rate);
      for (let c = 0; c < channels; ++c) {
        const out = buffer.getChannelData(c);
        for (let f = 0, at = c; f < frames; ++f, at += channels) out[f] = samples[at] / 32768;
      }
      sound.buffer = buffer;
      sound.keep(path, buffer);
    },
    keep(path, buffer) {
      if (buffer.length * buffer.numberOfChannels * 4 > kKeptSoundBytes) return;
      sound.kept.set(path, buffer);
      if (sound.kept.size > kKeptSounds) sound.kept.delete(sound.kept.keys().next().value);
    },
    play() {
      if (!sound.buffer) return;
      const source = sound.audio().createBufferSource();
      source.buffer = sound.buffer;
      source.connect(sound.context.destination);
      source.start();
      sound.playing = source;
    },
    unlock() {
      const context = sound.audio();
      if (context.state !== 'running') context.resume();
    },
  };
  return sound;
}
