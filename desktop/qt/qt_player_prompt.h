// The desktop's dialog that asks who is playing: the names kept on this device to choose from, a
// field for a new name, and a button to play with no name; over the game's window, which waits.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "core/progress.h"

class QDialog;

class QtPlayerPrompt : public PlayerPrompt {
 public:
  // `answered` takes the name chosen or typed, or none for no name; it runs once per question.
  explicit QtPlayerPrompt(std::function<void(const std::optional<std::string>&)> answered)
      : answered_(std::move(answered)) {}
  ~QtPlayerPrompt() override;
  // The window the dialog belongs to; it is made after the session that asks.
  void setOwner(QWidget* owner) { owner_ = owner; }
  // Opens the dialog once the event loop runs, so that it comes over the window on show.
  void askWhoIsPlaying(const WhoIsPlayingQuestion& question) override;

 private:
  void open(const WhoIsPlayingQuestion& question);

  std::function<void(const std::optional<std::string>&)> answered_;
  QPointer<QWidget> owner_;
  QPointer<QDialog> dialog_;
};
