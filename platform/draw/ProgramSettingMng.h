// CProgramSettingMng: the configuration library's program settings; the
// drawings use only its number text.
#pragma once

#include "platform/afx/AfxString.h"

class CProgramSettingMng {
 public:
  // v with thousands separators and one decimal, the decimal dropped when
  // it is 0: 60 -> "60", 1234.5 -> "1,234.5", -0.04 -> "0". An exact half
  // at the decimal rounds away from zero (57.25 -> "57.3"), as the sheets
  // print; a value that is not finite, or not below 10^15 in size, gives
  // "0".
  static CString Comma(double v);
};
