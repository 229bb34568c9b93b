// CWinApp: the host's application object, here only as the keeper of the
// host's profile settings (section, entry, text). The library reads one
// setting: the installation directory ("Afx Directory", "Fixed Directory").
#pragma once

#include <map>
#include <string>

#include "platform/afx/AfxString.h"

class CWinApp {
 public:
  // The newest application object alive is the one AfxGetApp returns.
  CWinApp();
  virtual ~CWinApp();
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  // The entry's text, or pszDefault (empty for NULL) when it is not set.
  CString GetProfileString(const char* pszSection, const char* pszEntry, const char* pszDefault = NULL) const;
  BOOL WriteProfileString(const char* pszSection, const char* pszEntry, const char* pszValue);

 private:
  std::map<std::pair<std::string, std::string>, std::string> m_profile;
  CWinApp* m_pPrevious;
};

// The host's application object; without one, an application object of
// the library that holds no settings.
CWinApp* AfxGetApp();
