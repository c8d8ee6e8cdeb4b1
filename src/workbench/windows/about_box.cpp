#include "workbench/windows/about_box.h"

#include "platform/datetime.h"
#include "platform/shell.h"
#include "translation/message_table.h"
#include "vcl/image.h"
#include "vcl/jpeg.h"
#include "vcl/make_component.h"
#include "vcl/window_building.h"
#include "workbench/about_year.h"
#include "workbench/picture/about_picture.h"

// The one about box, reached through this pointer by the main window's menu; the destructor clears
// it.
TAboutBox* AboutBox = nullptr;

using vcl::Make;

TAboutBox::TAboutBox(vcl::TComponent* AOwner) : vcl::TForm(AOwner) {
  SetName(QStringLiteral("AboutBox"));
  SetCaption(QStringLiteral("Info"));
  SetFont(vcl::WindowFont());
  SetBorderStyle(vcl::TFormBorderStyle::bsDialog);
  SetPosition(vcl::TPosition::poScreenCenter);
  SetClientSize(664, 453);

  Panel1 = Make<vcl::TPanel>(this, this, "Panel1");
  Panel1->SetBounds(8, 8, 648, 392);
  Panel1->SetBevelOuter(vcl::TBevelCut::bvLowered);
  Panel1->SetBevelInner(vcl::TBevelCut::bvRaised);
  Panel1->SetColor(QColor(240, 202, 166));  // colour value 10930928
  Panel1->SetCaption(QString());

  ProgramIcon = Make<vcl::TImage>(this, Panel1, "ProgramIcon");
  ProgramIcon->SetBounds(12, 35, 306, 322);
  ProgramIcon->SetStretch(true);
  // Decoded when the box is first shown.
  ProgramIcon->SetPicture([] {
    vcl::TJPEGImage picture;
    picture.LoadFromData(workbench::AboutPicture());
    return picture.Image();
  });

  // Every text line sits in the panel's right half, at left 334 and 300 wide, so it clears the
  // picture, which ends at 12 + 306 = 318.
  auto text = [this](const char* name, const char* caption, int top, int height) {
    return vcl::MakeLabel(this, Panel1, name, caption, QRect(334, top, 300, height));
  };
  ProductName = text("ProductName", "Velmora Software", 40, 26);
  ProductName->SetFont(vcl::BoldFont(14));
  // FormCreate later passes this caption through PutYear with the current year.
  Copyright = text("Copyright", "Copyright © XXXX Mira Kestner", 74, 16);
  Comments = text("Comments", "Velmora Software, Hafenstraße 12, 20457 Hamburg, E-Mail: info@velmora.example", 100, 34);
  // Given 34 pixels instead of 16 and word wrap, so the long contact line can break onto a second
  // line.
  Comments->SetWordWrap(true);
  Label1 = text("Label1", "Die Werkbank für Optionshändler", 160, 16);
  Label1->SetFont(vcl::BoldFont(8));
  Label2 = text("Label2", "Calls und Puts nach Black-Scholes bewerten,", 184, 16);
  Label3 = text("Label3", "Gewinn und Verlust für jeden Tag ansehen.", 204, 16);

  BitBtnXP1 = Make<TBitBtnXP>(this, Panel1, "BitBtnXP1");
  // The address of message 3 as it stands: fetching it here would add it to the
  // dictionary before the messages are registered.
  BitBtnXP1->SetCaption(translation::MessageTable[translation::kMakerWebAddress].toString());
  BitBtnXP1->SetBounds(334, 310, 300, 30);
  BitBtnXP1->OnClick = [this](vcl::TComponent* Sender) { BitBtnXP1Click(Sender); };

  BitBtn1 = Make<TBitBtnXP>(this, this, "BitBtn1");
  BitBtn1->SetKind(vcl::TBitBtnKind::bkOK);
  BitBtn1->SetCaption(QStringLiteral("OK"));
  // Centred under the panel: (664 - 80) / 2 = 292, and 412 lies below the panel's bottom edge at 8
  // + 392 = 400.
  BitBtn1->SetBounds(292, 412, 80, 30);
  // OK has the focus, so Enter closes the box; the address button would take it first.
  SetActiveControl(BitBtn1);

  OnCreate = [this](vcl::TComponent* Sender) { FormCreate(Sender); };
}

// Clears the global only while it still points here, so destroying any other instance leaves it
// alone.
TAboutBox::~TAboutBox() {
  if (AboutBox == this) AboutBox = nullptr;
}

void TAboutBox::FormCreate(vcl::TComponent* /*Sender*/) {
  // Takes the year from today's date when the form is created, so the line shows the year the
  // program runs in.
  Copyright->SetCaption(workbench::PutYear(Copyright->Caption(), platform::DateOf(platform::Now()).year()));
}

// Fetches the address through GetMessageText at click time, when the messages are registered,
// unlike the caption set in the constructor.
void TAboutBox::BitBtnXP1Click(vcl::TComponent* /*Sender*/) {
  // Nothing is shown when no browser can be started.
  platform::ShellExecute(
      {QStringLiteral("open"), translation::GetMessageText(translation::kMakerWebAddress), QString(), QString()});
}
