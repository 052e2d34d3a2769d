// One sound at a time through Web Audio, played from the PCM the game's own reader decodes in the
// game's worker. The browser lets it be heard only after the first tap or key; a sound started
// before that is heard from then on.

// The sounds of the page's window `view`. Short sounds the game plays again and again (the
// answers', the Go button's) are kept decoded, a few of them, as the worker says (sound_keeping.js).
export function createSound(view) {
  const sound = {
    context: null,
    buffer: null,
    playing: null,
    kept: new Map(),  // decoded short sounds by path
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
    // Stops the sound playing; the sound at `path`, when it is kept decoded, is the one to play.
    openKept(path) {
      sound.stop();
      sound.buffer = sound.kept.get(path) ?? null;
    },
    // The sound at `path`, decoded: 16-bit samples, channels interleaved, kept when `keep`, and the
    // kept one at `forget` let go of. Every rate the game's reader takes (8 to 192 kHz) is one
    // every browser plays.
    openPcm(path, samples, channels, rate, keep, forget) {
      const frames = samples.length / channels;
      const buffer = sound.audio().createBuffer(channels, Math.max(frames, 1), rate);
      for (let c = 0; c < channels; ++c) {
        const out = buffer.getChannelData(c);
        for (let f = 0, at = c; f < frames; ++f, at += channels) out[f] = samples[at] / 32768;
      }
      sound.buffer = buffer;
      if (keep) sound.kept.set(path, buffer);
      if (forget !== null) sound.kept.delete(forget);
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
