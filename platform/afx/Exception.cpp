#include "platform/afx/Exception.h"

const char* CArchiveException::What() const {
  switch (m_cause) {
    case generic: return "archive: generic failure";
    case readOnly: return "archive: store on a loading archive";
    case endOfFile: return "archive: unexpected end of file";
    case writeOnly: return "archive: load from a storing archive";
    case badIndex: return "archive: invalid count or length";
    case badClass: return "archive: bad class";
    case badSchema: return "archive: unknown format version";
    default: return "archive: no failure";
  }
}
