// Each control widget as a screen reader sees it: the role, name, description and value of what it
// shows, read out unless it is decoration; buttons and links with the press action.
#include "desktop/qt/accessibility.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

#include "desktop/qt/control_widget.h"

namespace {

// Qt asks the factory at the bottom for an interface to a widget, and a control widget gets this
// adapter. It keeps no copy of what it reports: role, name, value and range come from a fresh call
// to the widget's spoken(), so they follow the control's data even between syncs. Presses go the
// other way, through the widget's press() to the input rules.
class ControlAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit ControlAccessible(ControlWidget* widget) : QAccessibleWidget(widget, widget->spoken().role) {}

  // Overrides the role fixed at construction, because a label turns from static text into a link
  // once its OnClick is set.
  QAccessible::Role role() const override { return spoken().role; }

  QString text(QAccessible::Text t) const override {
    const Spoken s = spoken();
    switch (t) {
      case QAccessible::Name: return s.name;
      case QAccessible::Description: return s.description;
      case QAccessible::Value:
        return s.role == QAccessible::ProgressBar ? QString::number(s.value) : QString();
      default: return QAccessibleWidget::text(t);
    }
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (!spoken().readOut) state.invisible = true;
    return state;
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (pressable()) names.prepend(pressAction());
    return names;
  }

  void doAction(const QString& name) override {
    // The role is checked again here, since it may have changed after the action names were handed
    // out.
    if (name == pressAction() && pressable()) {
      control()->press();
      return;
    }
    QAccessibleWidget::doAction(name);
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface && spoken().role == QAccessible::ProgressBar) {
      // The cast matters: the value interface is the second base, so its address differs from
      // `this`, and a void* cannot correct that later.
      return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  // A gauge's value is shown, not set.
  QVariant currentValue() const override { return spoken().value; }
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return spoken().maximum; }
  QVariant minimumValue() const override { return spoken().minimum; }
  QVariant minimumStepSize() const override { return 1; }

 private:
  ControlWidget* control() const { return static_cast<ControlWidget*>(widget()); }
  Spoken spoken() const { return control()->spoken(); }
  bool pressable() const {
    const QAccessible::Role role = spoken().role;
    return role == QAccessible::Button || role == QAccessible::Link;
  }
};

QAccessibleInterface* controlAccessible(const QString& /*className*/, QObject* object) {
  auto* widget = dynamic_cast<ControlWidget*>(object);
  // Null leaves other objects, such as the menu bar, to Qt's remaining factories.
  return widget != nullptr ? new ControlAccessible(widget) : nullptr;
}

}  // namespace

void installControlAccessibility() {
  // The static's initialiser runs once, so further calls do not install the factory again.
  static const bool installed = [] {
    QAccessible::installFactory(controlAccessible);
    return true;
  }();
  (void)installed;
}
