// The game state: plain variables every handler of the window reads and writes directly.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/short_string.h"

struct GameState {
  std::string LinkUrl;                    // the web address being opened
  std::array<ShortString9, 26> Problems;  // slots 1..25; [0] unused
  std::uint8_t Dividend = 0;
  std::uint8_t Divisor = 0;
  std::uint8_t RightBlinkTick = 0;
  std::uint8_t WrongBlinkTick = 0;
  std::uint8_t WrongCount = 0;
  std::uint8_t RightCount = 0;
  std::uint8_t Step = 0;  // number of the problem asked, from 1
  std::uint8_t ErrorCount = 0;
  std::uint8_t Level = 0;  // 1..8: division by Level + 1; 9: the final
  std::uint8_t PictureNo = 0;
  std::uint8_t FlashIndex = 0;
  std::uint8_t LanguagePicks = 0;
  std::uint8_t DealIndex = 0;
  std::uint8_t UsedCount = 0;
  std::array<std::uint8_t, 26> Order{};         // positions 1..25; [0] unused
  std::array<std::uint8_t, 26> UsedPictures{};  // slots 0..25; 26 marks a free slot
  std::uint8_t Found = 0;
  std::int32_t ScanIndex = 0;
  ShortString9 ProblemText;
  ShortString9 PictureName;
};
