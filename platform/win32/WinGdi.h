// Windows graphics services: logical fonts.
#pragma once

#include "platform/afx/WinTypes.h"

struct HFONT__;
typedef HFONT__* HFONT;
typedef void* HGDIOBJ;

#define LF_FACESIZE 32

struct LOGFONT {
  LONG lfHeight;
  LONG lfWidth;
  LONG lfEscapement;
  LONG lfOrientation;
  LONG lfWeight;
  BYTE lfItalic;
  BYTE lfUnderline;
  BYTE lfStrikeOut;
  BYTE lfCharSet;
  BYTE lfOutPrecision;
  BYTE lfClipPrecision;
  BYTE lfQuality;
  BYTE lfPitchAndFamily;
  char lfFaceName[LF_FACESIZE];  // code-page-949 bytes, zero-terminated
};
typedef LOGFONT* LPLOGFONT;

#define FW_THIN 100
#define DEFAULT_CHARSET 1
#define OUT_DEVICE_PRECIS 5
#define CLIP_LH_ANGLES 0x10
#define DEFAULT_QUALITY 0

// A font made from *lpLogFont; NULL for a null pointer.
HFONT CreateFontIndirect(const LOGFONT* lpLogFont);
// FALSE when hObject is not a live object.
BOOL DeleteObject(HGDIOBJ hObject);
// Copies the LOGFONT of font hObject into lpObject when nCount is
// sizeof(LOGFONT); returns the bytes copied, 0 for anything else.
int GetObject(HGDIOBJ hObject, int nCount, void* lpObject);
