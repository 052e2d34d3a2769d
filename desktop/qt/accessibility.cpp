// Each control widget as a screen reader sees it: the board's table of what is spoken, told through
// Qt's accessibility (role, name, description, value, the press action). Qt has no live region: a
// new problem is heard by the name change every control sends.
#include "desktop/qt/accessibility.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

#include "desktop/qt/control_widget.h"

namespace {

// The return after the switch catches a value outside the listed roles, which is then told as a
// graphic.
QAccessible::Role qtRole(SpokenRole role) {
  switch (role) {
    case SpokenRole::Decoration: return QAccessible::Graphic;
    case SpokenRole::Text: return QAccessible::StaticText;
    case SpokenRole::Link: return QAccessible::Link;
    case SpokenRole::Button: return QAccessible::Button;
    case SpokenRole::ProgressBar: return QAccessible::ProgressBar;
  }
  return QAccessible::Graphic;
}

// Keeps no copy of what is spoken: every query asks the widget for a fresh Spoken, so answers
// follow the form's data even between two syncs. ControlWidget::announce sends the events that
// make a reader ask again.
class ControlAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit ControlAccessible(ControlWidget* widget)
      : QAccessibleWidget(widget, qtRole(widget->spoken().role)) {}

  // The base keeps the role given at construction; this override reads the current one.
  QAccessible::Role role() const override { return qtRole(spoken().role); }

  QString text(QAccessible::Text t) const override {
    const Spoken s = spoken();
    switch (t) {
      case QAccessible::Name: return QString::fromStdString(s.name);
      case QAccessible::Description: return QString::fromStdString(s.description);
      case QAccessible::Value:
        return s.role == SpokenRole::ProgressBar ? QString::number(s.value) : QString();
      default: return QAccessibleWidget::text(t);
    }
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    // Only ever adds invisibility, so a widget Qt already reports as invisible stays so even when
    // readOut is true.
    if (!spoken().readOut) state.invisible = true;
    return state;
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (spoken().pressable()) names.prepend(pressAction());
    return names;
  }

  void doAction(const QString& name) override {
    // Asked again here, since the control may have stopped being pressable after the reader
    // fetched the action names.
    if (name == pressAction() && spoken().pressable()) {
      control()->press();
      return;
    }
    QAccessibleWidget::doAction(name);
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface && spoken().role == SpokenRole::ProgressBar) {
      // The cast matters: the value interface is the second base, at its own address, and a void*
      // made from plain `this` would not point to it.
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
};

// The class name is no help, as the control widgets declare no Q_OBJECT, hence the cast. Null
// leaves other objects to Qt's own handling; a returned interface belongs to Qt.
QAccessibleInterface* controlAccessible(const QString& /*className*/, QObject* object) {
  auto* widget = dynamic_cast<ControlWidget*>(object);
  return widget != nullptr ? new ControlAccessible(widget) : nullptr;
}

}  // namespace

void installControlAccessibility() {
  // The static's initialiser runs once, so a second window would not install the factory again.
  static const bool installed = [] {
    QAccessible::installFactory(controlAccessible);
    return true;
  }();
  (void)installed;
}
