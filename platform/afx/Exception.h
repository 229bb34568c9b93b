// Exceptions of the platform layer's class library. They are thrown by value and
// caught by reference (catch (CArchiveException& e)).
#pragma once

#include "platform/afx/AfxString.h"
#include "platform/afx/Object.h"

class CException : public CObject {
 public:
  virtual const char* What() const { return "class library exception"; }
};

class CArchiveException : public CException {
 public:
  enum { none, generic, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };

  explicit CArchiveException(int cause = none) : m_cause(cause) {}
  const char* What() const override;

  int m_cause;
};

class CFileException : public CException {
 public:
  enum { none, generic, fileNotFound, badPath, accessDenied, endOfFile, diskFull };

  CFileException(int cause, const CString& fileName) : m_cause(cause), m_strFileName(fileName) {}
  const char* What() const override { return "file exception"; }

  int m_cause;
  CString m_strFileName;
};
