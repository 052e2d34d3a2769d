// The base of every control's widget: it follows one control's data and sends its events to the dispatcher.
#pragma once

#include <QAccessible>
#include <QRect>
#include <QString>
#include <QWidget>

#include "core/controls.h"
#include "core/dispatcher.h"

// What a screen reader is told about a control.
struct Spoken {
  QAccessible::Role role = QAccessible::Graphic;
  QString name;
  QString description;
  bool readOut = false;                     // drawn-only decoration and blank tiles are not read out
  int value = 0, minimum = 0, maximum = 0;  // a progress bar's
  bool operator==(const Spoken&) const = default;
};

class ControlWidget : public QWidget {
 public:
  ControlWidget(TControl& control, Dispatcher& dispatcher, QWidget* parent);

  // Brings place, visibility and cursor in line with the data; kinds add their own looks.
  virtual void sync();

  TControl& control() const { return control_; }

  // What a screen reader is told; by default the control is decoration, not read out.
  virtual Spoken spoken() const { return {}; }
  // A screen reader's press action: a click, for the controls that take one.
  virtual void press() {}

 protected:
  // Where the control lies in the window; AutoSize labels widen to their caption.
  virtual QRect placement() const;
  // Runs the handler for this control through the dispatcher; nothing when none is set.
  void fire(const TNotifyEvent& event);
  // Keeps `value` as the look last drawn and repaints when it differs; tells whether it did.
  template <class T>
  bool follow(T& drawn, const T& value) {
    if (drawn == value) return false;
    drawn = value;
    update();
    return true;
  }

  // A drawn-only control's mouse: OnMouseMove on every move, OnClick on a release over it.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // Tells screen readers what changed in what they are told.
  void announce();

  TControl& control_;
  Spoken spoken_;  // as last announced
  Dispatcher& dispatcher_;
  bool clicked_ = false;  // the left button went down on this control
};
