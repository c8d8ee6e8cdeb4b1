#pragma once
// The about box: the maker, the year, a picture and the link to the web site.
#include "vcl/bitbtnxp.h"
#include "vcl/containers.h"
#include "vcl/form.h"
#include "vcl/textcontrols.h"

namespace vcl {
class TImage;
}  // namespace vcl

class TAboutBox : public vcl::TForm {
 public:
  explicit TAboutBox(vcl::TComponent* AOwner);
  ~TAboutBox() override;

  vcl::TPanel* Panel1;
  vcl::TImage* ProgramIcon;
  vcl::TLabel* ProductName;
  vcl::TLabel* Copyright;  // the year line: "XXXX" becomes the current year
  vcl::TLabel* Comments;
  vcl::TLabel* Label1;
  vcl::TLabel* Label2;
  vcl::TLabel* Label3;
  TBitBtnXP* BitBtnXP1;  // the web address
  TBitBtnXP* BitBtn1;    // OK

  void FormCreate(vcl::TComponent* Sender);
  void BitBtnXP1Click(vcl::TComponent* Sender);
};

extern TAboutBox* AboutBox;
