// Exceptions of the platform layer's class library. They are thrown by value
// and caught by reference (catch (CArchiveException& e)). Each is also a
// std::exception, so that a host's catch (const std::exception&) sees it;
// what() and What() give the same text, which names the cause, the file
// when there is one, and what was found (a count, a length, a version).
#pragma once

#include <exception>
#include <string>

#include "platform/afx/AfxString.h"
#include "platform/afx/Object.h"

class CException : public CObject, public std::exception {
 public:
  const char* what() const noexcept override { return What(); }
  virtual const char* What() const { return "class library exception"; }
};

class CArchiveException : public CException {
 public:
  enum { none, generic, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };

  // strFileName: the archive's file, empty for a memory file; strDetail:
  // what was found ("version 9, this build reads 0 to 5").
  explicit CArchiveException(int cause = none, const CString& strFileName = CString(),
                             const CString& strDetail = CString());
  const char* What() const override { return m_strWhat.c_str(); }

  int m_cause;
  CString m_strFileName;

 private:
  std::string m_strWhat;
};

class CFileException : public CException {
 public:
  enum { none, generic, fileNotFound, badPath, accessDenied, endOfFile, diskFull };

  // strDetail: what the system reported ("No such file or directory").
  CFileException(int cause, const CString& fileName, const CString& strDetail = CString());
  const char* What() const override { return m_strWhat.c_str(); }

  int m_cause;
  CString m_strFileName;

 private:
  std::string m_strWhat;
};
