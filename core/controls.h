// The control kinds of our small component library, as plain data the handlers read and write.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "core/bitmap.h"
#include "core/colors.h"

class TObject {
 public:
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

enum class TCursor { crDefault, crHandPoint };
enum class TAlignment { taLeftJustify, taCenter };
enum class TBevelCut { bvNone, bvLowered, bvRaised };

struct TFont {
  std::string Name = "MS Sans Serif";
  int Height = 11;  // character height in pixels
  bool Bold = false;
  bool Underline = false;
  TColor Color = clWindowText;

  bool operator==(const TFont&) const = default;
};

class TControl : public TObject {
 public:
  std::string Name;
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool Visible = true;
  std::string Hint;  // what the control stands for, in words; screen readers read it out
  TCursor Cursor = TCursor::crDefault;
  // How the control is to be drawn because of the person's input; only the input rules set these.
  bool Pressed = false;  // held down: by the pointer while it is over it, or by Space or Enter
  bool Hovered = false;  // under the pointer
  bool Focused = false;  // holds the keyboard focus of the active window
  TNotifyEvent OnClick;
  TNotifyEvent OnMouseMove;
};

// The self-painted push button used for the tiles and the Go button.
class TxpButton : public TControl {
 public:
  std::string Caption;
  TFont Font;
  bool TabStop = true;
  bool Enabled = true;
};

class TLabel : public TControl {
 public:
  std::string Caption;
  TFont Font;
  bool AutoSize = true;  // the width follows the caption; the left edge stays
  bool Transparent = true;
  TAlignment Alignment = TAlignment::taLeftJustify;
};

class TPanel : public TControl {
 public:
  std::string Caption;
  TFont Font;
  TColor Color = clSilver;
  TBevelCut BevelOuter = TBevelCut::bvLowered;
};

class TMemo : public TControl {
 public:
  std::array<std::string, 2> Lines;  // Lines[0] is the first line
  TFont Font;
  TColor Color = clWhite;
  TAlignment Alignment = TAlignment::taLeftJustify;
  bool ReadOnly = true;
  bool TabStop = true;
};

class TBevel : public TControl {};

// A picture scaled to the control's area.
class TImage : public TControl {
 public:
  BitmapPtr Picture;
};

// A vertical bar gauge; Progress is always held within MinValue .. MaxValue.
class TGauge : public TControl {
 public:
  int MinValue = 0;
  int MaxValue = 100;
  TColor ForeColor = clBlack;
  TColor Color = clWhite;

  int Progress() const { return progress_; }
  void SetProgress(int value) { progress_ = std::clamp(value, MinValue, MaxValue); }
  // The filled share of the bar in whole percent, truncated.
  int PercentDone() const {
    return MaxValue == MinValue ? 0 : (progress_ - MinValue) * 100 / (MaxValue - MinValue);
  }

 private:
  int progress_ = 0;
};

class TTimer : public TObject {
 public:
  std::string Name;
  int Interval = 1000;  // milliseconds
  bool Enabled = false;
  TNotifyEvent OnTimer;
};

class TMenuItem : public TObject {
 public:
  std::string Name;
  std::string Caption;
  std::string Lang;  // the language the caption is written in, as an IETF tag ("ru"); for screen readers
  bool Default = false;
  TNotifyEvent OnClick;
};

// The window's player of wave files, never on show: the name of the sound last handed to the sound
// device.
class TMediaPlayer : public TControl {
 public:
  std::string FileName;
};
