// What a screen reader is told about each control: its role, its name, a description beside what
// it shows, its value, whether it is read out at all, and whether a change of its name is read out
// unasked. Every view reads this one table and only maps it to its platform's accessibility API.
#pragma once

#include <string>

#include "board/control_order.h"

enum class SpokenRole {
  Decoration,   // drawn only: the pictures and the frame
  Text,         // a caption or the message
  Link,         // a text that opens a site when pressed
  Button,       // a tile or Go, pressed to answer or go on
  ProgressBar,  // a gauge, counting answers
};

struct Spoken {
  SpokenRole role = SpokenRole::Decoration;
  std::string name;                         // UTF-8; lines apart by '\n'
  std::string description;                  // what a counter counts; empty for none
  bool readOut = false;                     // false for decoration, blank tiles and controls not on show
  bool live = false;                        // a new name is read out as it comes, wherever the focus is
  bool enabled = true;                      // false for a tile that takes no press
  bool focusable = false;                   // the keyboard may bring the focus to it
  int value = 0, minimum = 0, maximum = 0;  // a progress bar's

  // A screen reader's press action does what a click does.
  bool pressable() const { return role == SpokenRole::Button || role == SpokenRole::Link; }
  bool operator==(const Spoken&) const = default;
};

// What a screen reader is told about one of the form's controls as it stands now.
Spoken spokenOf(const Form& form, const PlacedControl& placed);

// The message as it is read out: both lines without the blanks that only place them, apart by '\n'.
std::string messageAsRead(const TMemo& message);
