#include "util/TextFont.h"

#include <cstring>

HFONT CreateTextFont(CString strFace, int nHeight, int nWidth, int nWeight) {
  LOGFONT lf;
  std::memset(&lf, 0, sizeof lf);
  lf.lfHeight = nHeight;
  lf.lfWidth = nWidth;
  lf.lfWeight = nWeight;
  lf.lfCharSet = DEFAULT_CHARSET;
  lf.lfOutPrecision = OUT_DEVICE_PRECIS;
  lf.lfClipPrecision = CLIP_LH_ANGLES;
  lf.lfQuality = DEFAULT_QUALITY;

  // Whole code-page-949 characters only: a double-byte character that would
  // end past the 31st byte is left out.
  int n = 0;
  while (n < strFace.GetLength() && strFace[n] != '\0' && n + strFace.CharLengthAt(n) <= LF_FACESIZE - 1) {
    n += strFace.CharLengthAt(n);
  }
  std::memcpy(lf.lfFaceName, strFace.GetString(), static_cast<size_t>(n));
  return ::CreateFontIndirect(&lf);
}

HFONT CreateTextFont(CString strFace, int nSize) { return CreateTextFont(strFace, nSize, nSize / 2, FW_THIN); }
