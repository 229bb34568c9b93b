#include "platform/afx/Exception.h"

namespace {

const char* ArchiveCause(int cause) {
  switch (cause) {
    case CArchiveException::generic:
      return "generic failure";
    case CArchiveException::readOnly:
      return "store on a loading archive";
    case CArchiveException::endOfFile:
      return "unexpected end of file";
    case CArchiveException::writeOnly:
      return "load from a storing archive";
    case CArchiveException::badIndex:
      return "invalid count or length";
    case CArchiveException::badClass:
      return "bad class";
    case CArchiveException::badSchema:
      return "unknown format version";
    default:
      return "no failure";
  }
}

const char* FileCause(int cause) {
  switch (cause) {
    case CFileException::generic:
      return "generic failure";
    case CFileException::fileNotFound:
      return "cannot open";
    case CFileException::badPath:
      return "cannot seek";
    case CFileException::accessDenied:
      return "access denied";
    case CFileException::endOfFile:
      return "end of file";
    case CFileException::diskFull:
      return "cannot write (disk full)";
    default:
      return "no failure";
  }
}

// "<kind> <file>: <cause>: <detail>", the file and the detail left out
// where empty.
std::string WhatText(const char* pszKind, const CString& strFile, const char* pszCause, const CString& strDetail) {
  std::string s = pszKind;
  if (!strFile.IsEmpty()) s += std::string(" ") + strFile.GetString();
  s += std::string(": ") + pszCause;
  if (!strDetail.IsEmpty()) s += std::string(": ") + strDetail.GetString();
  return s;
}

}  // namespace

// "archive data.rcd: invalid count or length: string length 300: 300 bytes
// wanted, 12 left"; without a file "archive: ...".
CArchiveException::CArchiveException(int cause, const CString& strFileName, const CString& strDetail)
    : m_cause(cause),
      m_strFileName(strFileName),
      m_strWhat(WhatText("archive", strFileName, ArchiveCause(cause), strDetail)) {}

// "file data.rcd: cannot open: No such file or directory"; a file without a
// name is "file: ...".
CFileException::CFileException(int cause, const CString& fileName, const CString& strDetail)
    : m_cause(cause), m_strFileName(fileName), m_strWhat(WhatText("file", fileName, FileCause(cause), strDetail)) {}
