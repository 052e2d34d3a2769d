// One sound at a time through Web Audio. The browser lets it be heard only after the first tap or
// key; a sound started before that is heard from then on.

import { files } from './files.js';

const kMaxSoundMiB = 64;
// Short sounds the game plays again and again (the answers', the Go button's) are kept decoded,
// a few of them; a melody, played once a round, is not.
const kKeptSoundBytes = 1 << 20;
const kKeptSounds = 4;

export const sound = {
  context: null,
  buffer: null,
  playing: null,
  kept: new Map(),  // decoded short sounds by path, the last used last
  audio() {
    if (!sound.context) sound.context = new (window.AudioContext || window.webkitAudioContext)();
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
  // Null when the sound is ready to play or is to be left out (it is still on its way, or has gone
  // since the game asked for it), else the reason it cannot be played.
  async open(path) {
    sound.stop();
    try {
      if (sound.kept.has(path)) {
        sound.buffer = sound.kept.get(path);
        sound.kept.delete(path);
        sound.kept.set(path, sound.buffer);
        return null;
      }
      const file = files.settled(path);
      if (!file || file.absent || file.kept) return null;
      files.used(path);
      if (!file.bytes) return `Cannot open file "${path}". ${file.reason}`;
      // As on the desktop: larger than any melody needs, it would stall the game while it decodes.
      if (file.bytes.length > kMaxSoundMiB * 1024 * 1024) {
        return `Cannot play file "${path}". It is larger than ${kMaxSoundMiB} MiB.`;
      }
      try {
        sound.buffer = await sound.audio().decodeAudioData(file.bytes.buffer);
      } catch (error) {
        return `Cannot play file "${path}". Unsupported audio format`;
      }
      sound.keep(path, sound.buffer);
      return null;
    } catch (error) {
      return `Cannot play file "${path}". ${error.message ?? error}`;
    }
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
