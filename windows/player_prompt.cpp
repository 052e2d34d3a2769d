// The who-is-playing dialog box, laid out in a template made here (dialog units of the system's
// dialog face), filled and answered through the dialog manager, which gives it Tab, Enter, Escape and
// what screen readers read: each field is named by the text before it.
#include "windows/player_prompt.h"

#include <vector>

#include "windows/wide_text.h"

namespace {

enum Control : WORD { kQuestion = 101, kNames = 102, kNewNameLabel = 103, kNewName = 104 };
// The dialog manager's own window classes, by their atoms.
enum ControlClass : WORD { kButton = 0x80, kEdit = 0x81, kStatic = 0x82, kListBox = 0x83 };

// A dialog template in memory: the box, then each control on a four-byte boundary.
class DialogTemplate {
 public:
  DialogTemplate(short width, short height) {
    dword(DS_MODALFRAME | DS_CENTER | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU);
    dword(0);
    count_ = words_.size();
    words_.insert(words_.end(), {0, 0, 0, static_cast<WORD>(width), static_cast<WORD>(height), 0, 0, 0, 8});
    for (const wchar_t c : std::wstring(L"MS Shell Dlg")) words_.push_back(c);
    words_.push_back(0);
  }
  void add(ControlClass kind, WORD id, DWORD style, short x, short y, short width, short height) {
    if (words_.size() % 2) words_.push_back(0);
    dword(WS_CHILD | WS_VISIBLE | style);
    dword(0);
    words_.insert(words_.end(), {static_cast<WORD>(x), static_cast<WORD>(y), static_cast<WORD>(width),
                                 static_cast<WORD>(height), id, 0xffff, kind, 0, 0});
    ++words_[count_];
  }
  const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

 private:
  void dword(DWORD value) { words_.insert(words_.end(), {LOWORD(value), HIWORD(value)}); }
  std::vector<WORD> words_;
  std::size_t count_ = 0;  // the place of the controls' count
};

const DLGTEMPLATE* whoIsPlayingTemplate() {
  static const DialogTemplate made = [] {
    DialogTemplate box(200, 156);
    box.add(kStatic, kQuestion, SS_LEFT, 7, 7, 186, 10);
    box.add(kListBox, kNames, LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 7, 20, 186, 64);
    box.add(kStatic, kNewNameLabel, SS_LEFT, 7, 90, 186, 10);
    box.add(kEdit, kNewName, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 7, 102, 186, 14);
    box.add(kButton, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 21, 132, 84, 16);
    box.add(kButton, IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 109, 132, 84, 16);
    return box;
  }();
  return made.get();
}

// The one prompt asking, for the timer that opens its box.
DialogPlayerPrompt* asking = nullptr;

std::wstring textOf(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace

void DialogPlayerPrompt::askWhoIsPlaying(const WhoIsPlayingQuestion& question) {
  question_ = question;
  asking = this;
  SetTimer(nullptr, 0, 0, &DialogPlayerPrompt::openNow);
}

void CALLBACK DialogPlayerPrompt::openNow(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  DialogPlayerPrompt* self = asking;
  asking = nullptr;
  if (!self) return;
  self->answer_.reset();
  DialogBoxIndirectParamW(GetModuleHandleW(nullptr), whoIsPlayingTemplate(), self->owner_,
                          &DialogPlayerPrompt::dialogProc, reinterpret_cast<LPARAM>(self));
  self->answered_(self->answer_);
}

void DialogPlayerPrompt::filled(HWND dialog) {
  SetWindowTextW(dialog, widen(question_.title).c_str());
  SetDlgItemTextW(dialog, kQuestion, widen(question_.question).c_str());
  SetDlgItemTextW(dialog, kNewNameLabel, widen(question_.newNameLabel).c_str());
  SetDlgItemTextW(dialog, IDOK, widen(question_.playButton).c_str());
  SetDlgItemTextW(dialog, IDCANCEL, widen(question_.noNameButton).c_str());
  HWND names = GetDlgItem(dialog, kNames);
  for (const std::string& name : question_.names)
    SendMessageW(names, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(widen(name).c_str()));
  SendDlgItemMessageW(dialog, kNewName, EM_LIMITTEXT, 40, 0);
  if (question_.names.empty()) {
    EnableWindow(names, FALSE);
    SetFocus(GetDlgItem(dialog, kNewName));
  } else {
    SendMessageW(names, LB_SETCURSEL, 0, 0);
    SetFocus(names);
  }
}

void DialogPlayerPrompt::command(HWND dialog, int control, int code) {
  HWND names = GetDlgItem(dialog, kNames), field = GetDlgItem(dialog, kNewName);
  // A name typed is chosen over one in the list; one chosen in the list empties the field.
  if (control == kNewName && code == EN_CHANGE && GetWindowTextLengthW(field) > 0)
    SendMessageW(names, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
  if (control == kNames && code == LBN_SELCHANGE) SetWindowTextW(field, L"");
  const bool play = control == IDOK || (control == kNames && code == LBN_DBLCLK);
  if (play) {
    std::wstring name = textOf(field);
    const LRESULT chosen = SendMessageW(names, LB_GETCURSEL, 0, 0);
    if (name.find_first_not_of(L" \t") == std::wstring::npos && chosen != LB_ERR) {
      name.assign(static_cast<std::size_t>(SendMessageW(names, LB_GETTEXTLEN, chosen, 0)) + 1, L'\0');
      name.resize(static_cast<std::size_t>(SendMessageW(names, LB_GETTEXT, chosen, reinterpret_cast<LPARAM>(name.data()))));
    }
    if (name.find_first_not_of(L" \t") != std::wstring::npos) answer_ = narrow(name);
  }
  if (play || control == IDCANCEL) EndDialog(dialog, play ? IDOK : IDCANCEL);
}

INT_PTR CALLBACK DialogPlayerPrompt::dialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrW(dialog, DWLP_USER, lParam);
    reinterpret_cast<DialogPlayerPrompt*>(lParam)->filled(dialog);
    return FALSE;  // the focus is set
  }
  auto* self = reinterpret_cast<DialogPlayerPrompt*>(GetWindowLongPtrW(dialog, DWLP_USER));
  if (message == WM_COMMAND && self) {
    self->command(dialog, LOWORD(wParam), HIWORD(wParam));
    return TRUE;
  }
  return FALSE;
}
