// The language menu: only the first choice of a run takes effect; it sets the fixed texts and
// marks its item as the default, which is how the rest of the game knows the language.
#include "board/form.h"
#include "lang/texts.h"

namespace {

void setTexts(TForm1& form, const LanguageTexts& t) {
  form.Caption = t.windowCaption;
  form.Label1.Caption = t.label1;
  form.Label3.Caption = t.label3;
  form.Label5.Caption = t.label5;
  form.xpButton[kGoButton].Caption = t.goButton;
  form.Panel[10].Caption = t.finalPanel;
  form.Gauge1.Hint = form.Label6.Hint = t.wrongAnswers;
  form.Gauge2.Hint = form.Label7.Hint = t.rightAnswers;
}

}  // namespace

void TForm1::ApplyLanguage(TMenuItem& chosen) {
  ++LanguagePicks;
  if (LanguagePicks != 1) return;
  const LanguageTexts& t = &chosen == &UA1   ? kUkrainianTexts
                           : &chosen == &EN1 ? kEnglishTexts
                                             : kRussianTexts;
  setTexts(*this, t);
  UA1.Default = &chosen == &UA1;
  EN1.Default = &chosen == &EN1;
  RU1.Default = &chosen == &RU1;
}

void TForm1::RU1Click(TObject* /*Sender*/) { ApplyLanguage(RU1); }
void TForm1::UA1Click(TObject* /*Sender*/) { ApplyLanguage(UA1); }
void TForm1::EN1Click(TObject* /*Sender*/) { ApplyLanguage(EN1); }
