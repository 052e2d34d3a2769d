// One sound at a time through Web Audio. The browser lets it be heard only after the first tap or
// key; a sound started before that is heard from then on.

import { files } from './files.js';

const kMaxSoundMiB = 64;

export const sound = {
  context: null,
  buffer: null,
  playing: null,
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
  // Null when the sound is ready to play, else the reason it cannot be.
  async open(path) {
    sound.stop();
    const file = await files.get(path);
    if (!file.bytes) return `Cannot open file "${path}". ${file.reason || 'Not found'}`;
    // As on the desktop: larger than any melody needs, it would stall the game while it decodes.
    if (file.bytes.length > kMaxSoundMiB * 1024 * 1024) {
      return `Cannot play file "${path}". It is larger than ${kMaxSoundMiB} MiB.`;
    }
    try {
      sound.buffer = await sound.audio().decodeAudioData(file.bytes.slice().buffer);
      return null;
    } catch (error) {
      return `Cannot play file "${path}". Unsupported audio format`;
    }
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
