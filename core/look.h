// How the form's colours and font names become what a view can show: its one system colour as a
// plain colour, and the Windows faces it names as faces a machine without them has.
#pragma once

#include <string>
#include <string_view>

#include "core/colors.h"

// The one system colour the window uses, clWindowText, is black; every other colour is itself.
constexpr TColor plainColour(TColor c) { return c == clWindowText ? clBlack : c; }

// The faces the form names that only Windows has, and the face with their metrics that stands in
// for them elsewhere: Liberation Sans has Arial's metrics and is close enough to MS Sans Serif's
// widths for the captions to fit their controls.
struct FaceStandIn {
  std::string_view windowsFace;
  std::string_view standIn;
};
inline constexpr FaceStandIn kFaceStandIns[] = {{"Arial", "Liberation Sans"},
                                                {"MS Sans Serif", "Liberation Sans"}};
// The face that shows a font named `name` where Windows' own faces are missing.
inline std::string faceWithoutWindowsFonts(std::string_view name) {
  for (const FaceStandIn& s : kFaceStandIns) {
    if (s.windowsFace == name) return std::string(s.standIn);
  }
  return std::string(name);
}
