// The Windows view's seams, together: files beside the program, WIC pictures, winmm sound, the
// shell's links, the message box, and the random source.
#pragma once

#include "core/random.h"
#include "core/view.h"
#include "windows/message_box.h"
#include "windows/shell_links.h"
#include "windows/wic_pictures.h"
#include "windows/windows_files.h"
#include "windows/winmm_sound.h"

struct WindowsServices {
  WindowsFiles files;
  SystemRandom random;
  WicPictureLoader pictures;
  WinmmSoundDevice sound;
  ShellUrlOpener urls;
  MessageBoxErrorBox errorBox;

  ViewServices all() { return {files, random, pictures, sound, urls, errorBox}; }
};
