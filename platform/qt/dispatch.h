// Hands one event of the view (a click, a menu choice, a tick) to the dispatcher.
#pragma once

#include "platform/controls.h"
#include "platform/dispatcher.h"

// Runs `event` for `sender` through the dispatcher; nothing happens when no handler is set.
inline void dispatch(Dispatcher& dispatcher, const TNotifyEvent& event, TObject& sender) {
  if (!event) return;
  // A copy: the handler may assign a new handler to the very event it runs from.
  const TNotifyEvent handler = event;
  dispatcher.run([&] { handler(&sender); });
}
