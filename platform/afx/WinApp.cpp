/*
 * Tracks the current application object and keeps its settings in memory. Each constructor
 * remembers the object it replaces, and the destructor of the current one puts that object back.
 */
#include "platform/afx/WinApp.h"

namespace {
CWinApp* g_pApp = nullptr;
}

CWinApp::CWinApp() : m_pPrevious(g_pApp) { g_pApp = this; }

CWinApp::~CWinApp() {
  if (g_pApp == this) g_pApp = m_pPrevious;
}

CString CWinApp::GetProfileString(const char* pszSection, const char* pszEntry, const char* pszDefault) const {
  const auto it = m_profile.find({pszSection ? pszSection : "", pszEntry ? pszEntry : ""});
  // An entry stored with empty text counts as set, so the default is not used.
  if (it != m_profile.end()) return CString(it->second);
  return CString(pszDefault ? pszDefault : "");
}

BOOL CWinApp::WriteProfileString(const char* pszSection, const char* pszEntry, const char* pszValue) {
  if (!pszSection || !pszEntry) return FALSE;
  // A null value removes the entry, and the call succeeds even if there was none.
  if (pszValue)
    m_profile[{pszSection, pszEntry}] = pszValue;
  else
    m_profile.erase({pszSection, pszEntry});
  return TRUE;
}

CWinApp* AfxGetApp() {
  if (g_pApp) return g_pApp;
  static CWinApp* const pEmpty = [] {
    CWinApp* p = new CWinApp;  // lives as long as the process
    // The constructor has just registered p; clearing the pointer keeps p from becoming the
    // m_pPrevious of a later host object.
    g_pApp = nullptr;          // a host's application object still takes precedence
    return p;
  }();
  return pEmpty;
}
