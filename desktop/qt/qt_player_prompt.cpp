// Builds the who-is-playing dialog from the game's question and hands its answer back once.
#include "desktop/qt/qt_player_prompt.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace {

// askWhoIsPlaying queues open, which builds the dialog, connects its signals and returns while the
// dialog is still on screen. The handlers therefore hold copies of pointers and shared state, not
// references to open's locals. Buttons, list and closing all lead to one answer function, which
// calls answered_ the first time and ignores later calls.
QString text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// The dialog deletes itself on closing, which clears dialog_, so this deletes only one that still
// exists.
QtPlayerPrompt::~QtPlayerPrompt() { delete dialog_; }

void QtPlayerPrompt::askWhoIsPlaying(const WhoIsPlayingQuestion& question) {
  // The question is copied, since the caller's may be gone when the timer fires.
  QTimer::singleShot(0, [this, question] { open(question); });
}

void QtPlayerPrompt::open(const WhoIsPlayingQuestion& question) {
  auto* dialog = new QDialog(owner_);
  dialog_ = dialog;
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowTitle(text(question.title));
  dialog->setObjectName(QStringLiteral("whoIsPlaying"));
  dialog->setMinimumWidth(320);
  auto* layout = new QVBoxLayout(dialog);

  auto* asked = new QLabel(text(question.question), dialog);
  QFont large = asked->font();
  // A font sized in points reports a pixel size of -1, so the size is scaled in the unit it was
  // set in: 16 pixels become 24, 10 points become 15.
  if (large.pixelSize() > 0)
    large.setPixelSize(large.pixelSize() * 3 / 2);
  else
    large.setPointSizeF(large.pointSizeF() * 1.5);
  large.setBold(true);
  asked->setFont(large);
  layout->addWidget(asked);

  auto* names = new QListWidget(dialog);
  names->setAccessibleName(text(question.question));
  for (const std::string& name : question.names) names->addItem(text(name));
  names->setVisible(!question.names.empty());
  // As tall as its names, up to eight of them; more scroll.
  if (!question.names.empty())
    names->setFixedHeight(names->sizeHintForRow(0) *
                              std::min<int>(static_cast<int>(question.names.size()), 8) +
                          2 * names->frameWidth());
  layout->addWidget(names);

  auto* newName = new QLabel(text(question.newNameLabel), dialog);
  auto* field = new QLineEdit(dialog);
  field->setMaxLength(80);
  newName->setBuddy(field);
  layout->addWidget(newName);
  layout->addWidget(field);

  auto* buttons = new QDialogButtonBox(dialog);
  QPushButton* play = buttons->addButton(text(question.playButton), QDialogButtonBox::AcceptRole);
  buttons->addButton(text(question.noNameButton), QDialogButtonBox::RejectRole);
  play->setDefault(true);
  layout->addWidget(buttons);

  // A name typed is the one played as; else the one chosen in the list.
  const auto chosen = [names, field]() -> std::optional<std::string> {
    // Spaces alone do not count as a typed name, so the list's choice still holds then.
    if (!field->text().trimmed().isEmpty()) return field->text().toStdString();
    // A list can have a current item that is not selected; that one is not a choice.
    if (names->currentItem() != nullptr && names->currentItem()->isSelected())
      return names->currentItem()->text().toStdString();
    return std::nullopt;
  };
  const auto refresh = [play, chosen] { play->setEnabled(chosen().has_value()); };
  QObject::connect(field, &QLineEdit::textChanged, dialog, refresh);
  QObject::connect(names, &QListWidget::itemSelectionChanged, dialog, refresh);
  // The signals come only with a change, so the button's first state is set by hand.
  refresh();

  // Answered once: by a button, a name's double click, or closing the dialog (no name).
  auto answered = std::make_shared<bool>(false);
  const auto answer = [this, answered](const std::optional<std::string>& name) {
    if (*answered) return;
    *answered = true;
    answered_(name);
  };
  QObject::connect(names, &QListWidget::itemActivated, dialog, [dialog, answer](QListWidgetItem* item) {
    answer(item->text().toStdString());
    dialog->done(QDialog::Accepted);
  });
  QObject::connect(play, &QPushButton::clicked, dialog, [dialog, chosen, answer] {
    const std::optional<std::string> name = chosen();
    if (!name) return;
    answer(name);
    dialog->done(QDialog::Accepted);
  });
  // Escape, the window's close button and the no-name button all arrive here through reject;
  // done(Accepted) does not emit rejected.
  QObject::connect(dialog, &QDialog::rejected, dialog, [answer] { answer(std::nullopt); });
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);

  if (question.names.empty())
    field->setFocus();
  else
    names->setFocus();
  dialog->open();  // window-modal: the game waits behind it
}
