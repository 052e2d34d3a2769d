// The footer links: a click opens the site in the browser; the pointer lights a link, and the
// neighbouring footer texts and the background put it back to white.
#include "board/form.h"
#include "media/link_settings.h"

namespace {

constexpr TColor kLitLink = 0x0080FFFF;

}  // namespace

void TForm1::Label2Click(TObject* /*Sender*/) {
  LinkUrl = kPublisherUrl;
  services_.urls.open(LinkUrl);
}

void TForm1::Label4Click(TObject* /*Sender*/) {
  LinkUrl = kDeveloperUrl;
  services_.urls.open(LinkUrl);
}

void TForm1::Label2MouseMove(TObject* /*Sender*/) { Label2.Font.Color = kLitLink; }
void TForm1::Label4MouseMove(TObject* /*Sender*/) { Label4.Font.Color = kLitLink; }
void TForm1::Label1MouseMove(TObject* /*Sender*/) { Label2.Font.Color = clWhite; }
void TForm1::Label3MouseMove(TObject* /*Sender*/) { Label4.Font.Color = clWhite; }
void TForm1::Label5MouseMove(TObject* /*Sender*/) { Label4.Font.Color = clWhite; }

void TForm1::Image2MouseMove(TObject* /*Sender*/) {
  Label2.Font.Color = clWhite;
  Label4.Font.Color = clWhite;
}
