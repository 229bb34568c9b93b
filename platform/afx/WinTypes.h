// Win32 scalar types as the class library and the records use them.
//
// In memory these are this platform's types; in every stored form the archive
// writes Win32's sizes (a LONG or a long is 4 bytes), see Archive.h.
#pragma once

#include <cstddef>
#include <cstdint>

typedef int BOOL;
typedef unsigned char BYTE;
typedef unsigned short WORD;
typedef long LONG;              // 4 bytes in an archive, whatever long is here
typedef std::uint32_t DWORD;
typedef unsigned int UINT;
typedef std::uintptr_t WPARAM;  // pointer-sized, as on Win32
typedef std::intptr_t LPARAM;   // pointer-sized, as on Win32
typedef std::intptr_t LRESULT;
typedef void* LPVOID;
typedef const void* LPCVOID;
typedef char TCHAR;
typedef char* LPTSTR;
typedef const char* LPCTSTR;
typedef const char* LPCSTR;
typedef std::uint64_t ULONGLONG;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
