// The base of every control's widget: it follows one control's data and hands its input to the input rules.
#pragma once

#include <QAccessible>
#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>
#include <optional>

#include "board/input_rules.h"
#include "core/controls.h"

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
  ControlWidget(TControl& control, InputRules& input, QWidget* parent);

  // Brings place, visibility and cursor in line with the data; kinds add their own looks.
  virtual void sync();

  TControl& control() const { return control_; }

  // What a screen reader is told; by default the control is decoration, not read out.
  virtual Spoken spoken() const { return {}; }
  // The colour its text is painted in, for a control that shows a text.
  virtual std::optional<QColor> textColour() const { return std::nullopt; }
  // A screen reader's press action: a click, for the controls that take one.
  void press() { input_.activate(control_); }

 protected:
  // Where the control lies in the window; AutoSize labels widen to their caption.
  virtual QRect placement() const;
  // Keeps `value` as the look last drawn and repaints when it differs; tells whether it did.
  template <class T>
  bool follow(T& drawn, const T& value) {
    if (drawn == value) return false;
    drawn = value;
    update();
    return true;
  }

  // The pointer as the input rules take it: the primary button's press, double click and release,
  // every move, and the pointer coming and going, also while the button is held.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  // Tells screen readers what changed in what they are told.
  void announce();

  TControl& control_;
  Spoken spoken_;  // as last announced
  InputRules& input_;
  bool inside_ = false;  // the pointer is over the control, as last told to the input rules
};
