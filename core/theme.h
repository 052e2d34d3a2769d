// The game's one look: the colours every view draws the controls with beyond what the form's data
// gives them, the colours of what a view draws around the form when it draws that itself, and the
// faces that stand in for the fonts the form names. The page's style sheet is written from here at
// build time (kelmora-theme); nothing else writes a colour or a face of its own.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/colors.h"

// Every colour of the theme, by what it paints.
enum class Shade {
  // The tiles' button: a pale rounded face in a dark frame, a soft gradient inside it (light above,
  // darker below, the reverse while pressed), an orange frame under the pointer, a dotted frame
  // while it has the keyboard focus, a grey caption and frame while disabled.
  TileFrame,
  TileFrameDisabled,
  TileFace,
  TileLight,
  TileDark,
  HoverFrame,
  FocusDots,
  CaptionDisabled,
  // The one-pixel 3D edge of panels and bevels.
  EdgeShadow,
  EdgeLight,
  // The score bars: a white well in a black frame.
  GaugeFrame,
  GaugeWell,
  // A picture that could not be decoded.
  NoPicture,
  // Around the form, where a view draws these itself rather than the system: the menu bar with its
  // lit item, the error box (the system's face, shade and text), the sky on a screen larger than the
  // window, and the buttons a page puts on the sky.
  SystemFace,
  SystemText,
  MenuLit,
  MenuLitText,
  SystemShade,
  BoxFrame,
  ErrorSign,
  ErrorSignMark,
  Sky,
  SkyText,
  SkyButton,
  SkyButtonLit,
  SkyButtonFrame,
  Count
};

struct ThemeColour {
  Shade shade;
  std::string_view name;  // its name outside the program: the page's style sheet calls it so
  TColor colour;
};

inline constexpr std::array<ThemeColour, static_cast<std::size_t>(Shade::Count)> kTheme = {{
    {Shade::TileFrame, "tileFrame", 0x006E3F1C},  // dark slate blue
    {Shade::TileFrameDisabled, "tileFrameDisabled", 0x00BAC7C9},
    {Shade::TileFace, "tileFace", 0x00EEF3F4},  // pale warm white
    {Shade::TileLight, "tileLight", clWhite},
    {Shade::TileDark, "tileDark", 0x00D5E0E3},
    {Shade::HoverFrame, "hoverFrame", 0x0030B3F8},  // warm orange
    {Shade::FocusDots, "focusDots", clBlack},
    {Shade::CaptionDisabled, "captionDisabled", 0x00A0A0A0},
    {Shade::EdgeShadow, "edgeShadow", 0x00808080},
    {Shade::EdgeLight, "edgeLight", clWhite},
    {Shade::GaugeFrame, "gaugeFrame", clBlack},
    {Shade::GaugeWell, "gaugeWell", clWhite},
    {Shade::NoPicture, "noPicture", 0x00808080},
    {Shade::SystemFace, "systemFace", 0x00EFEFEF},  // the menu bar, the error box
    {Shade::SystemText, "systemText", clBlack},
    // The desktop's blue, a shade darker, so that white letters on it read as easily as black on grey.
    {Shade::MenuLit, "menuLit", 0x00A97425},
    {Shade::MenuLitText, "menuLitText", clWhite},
    {Shade::SystemShade, "systemShade", 0x00D6D6D6},  // the menu bar's edge, the error box's title
    {Shade::BoxFrame, "boxFrame", 0x00555555},
    {Shade::ErrorSign, "errorSign", 0x002222DD},
    {Shade::ErrorSignMark, "errorSignMark", clWhite},
    {Shade::Sky, "sky", 0x00380E14},  // the night sky of the background picture
    {Shade::SkyText, "skyText", clWhite},
    {Shade::SkyButton, "skyButton", 0x0070212B},
    {Shade::SkyButtonLit, "skyButtonLit", 0x008C2E3A},
    {Shade::SkyButtonFrame, "skyButtonFrame", 0x00D8868F},
}};

// Each shade at its own place, so that a shade left out or listed twice does not build.
consteval bool everyShadeInPlace() {
  for (std::size_t i = 0; i < kTheme.size(); ++i) {
    if (kTheme[i].shade != static_cast<Shade>(i) || kTheme[i].name.empty()) return false;
  }
  return true;
}
static_assert(everyShadeInPlace(), "kTheme lists the shades in another order than Shade");

constexpr TColor themeColour(Shade shade) { return kTheme[static_cast<std::size_t>(shade)].colour; }

// The one system colour the window uses, clWindowText, is black; every other colour is itself.
constexpr TColor plainColour(TColor c) { return c == clWindowText ? clBlack : c; }

// A colour as the web writes it: "#rrggbb".
inline std::string hexColour(TColor c) {
  c = plainColour(c);
  constexpr char kDigits[] = "0123456789abcdef";
  std::string hex = "#";
  for (const unsigned byte : {redOf(c), greenOf(c), blueOf(c)}) {
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0xF];
  }
  return hex;
}

// A face the form names and the face that shows it where the form's own is missing.
struct FaceStandIn {
  std::string_view named;
  std::string_view standIn;
};
// Without Windows' faces: Liberation Sans has Arial's metrics and is close enough to MS Sans Serif's
// widths for the captions to fit their controls.
inline constexpr FaceStandIn kFaceStandIns[] = {{"Arial", "Liberation Sans"},
                                                {"MS Sans Serif", "Liberation Sans"}};
// On Windows: MS Sans Serif, a bitmap font without Cyrillic letters on most machines, is drawn
// with its TrueType successor.
inline constexpr FaceStandIn kWindowsFaceStandIns[] = {{"MS Sans Serif", "Microsoft Sans Serif"}};

// The face that shows a font named `name`, by the table of stand-ins given.
template <std::size_t N>
std::string standInFace(const FaceStandIn (&standIns)[N], std::string_view name) {
  for (const FaceStandIn& s : standIns) {
    if (s.named == name) return std::string(s.standIn);
  }
  return std::string(name);
}

// The face that shows a font named `name` where Windows' own faces are missing.
inline std::string faceWithoutWindowsFonts(std::string_view name) { return standInFace(kFaceStandIns, name); }
// The face Windows draws a font named `name` with.
inline std::string faceOnWindows(std::string_view name) { return standInFace(kWindowsFaceStandIns, name); }
