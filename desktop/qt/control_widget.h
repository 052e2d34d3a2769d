// The base of every control's widget: it follows one control's data and hands its input to the input rules.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>
#include <optional>

#include "board/input_rules.h"
#include "board/spoken.h"
#include "core/controls.h"

class ControlWidget : public QWidget {
 public:
  ControlWidget(TControl& control, InputRules& input, QWidget* parent);

  // Brings place, visibility and cursor in line with the data; kinds add their own looks.
  virtual void sync();

  TControl& control() const { return control_; }

  // Screen readers are told what the board's table says of the control, as `kind` of `form`.
  void speakFor(const Form& form, ControlKind kind) {
    form_ = &form;
    kind_ = kind;
  }
  // What a screen reader is told; nothing before speakFor.
  Spoken spoken() const { return form_ != nullptr ? spokenOf(*form_, {&control_, kind_}) : Spoken{}; }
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
  const Form* form_ = nullptr;
  ControlKind kind_ = ControlKind::Image;
  Spoken spoken_;  // as last announced
  InputRules& input_;
  bool inside_ = false;  // the pointer is over the control, as last told to the input rules
};
