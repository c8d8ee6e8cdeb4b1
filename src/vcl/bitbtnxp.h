#pragma once
// TBitBtnXP: the maker's bitmap button, a bitmap button with nothing of its own.
#include "vcl/buttons.h"

class TBitBtnXP : public vcl::TBitBtn {
 public:
  using vcl::TBitBtn::TBitBtn;
};
