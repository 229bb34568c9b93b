// CWinThread and AfxBeginThread: worker threads of the class library.
//
// A thread starts at once and runs its procedure; when the procedure returns,
// the thread deletes its CWinThread and ends. Threads are detached: nothing
// joins them.
#pragma once

#include "platform/afx/WinTypes.h"

typedef UINT (*AFX_THREADPROC)(LPVOID);

struct SECURITY_ATTRIBUTES;
typedef SECURITY_ATTRIBUTES* LPSECURITY_ATTRIBUTES;

#define THREAD_PRIORITY_NORMAL 0

class CWinThread {
 public:
  CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam);
  CWinThread(const CWinThread&) = delete;
  CWinThread& operator=(const CWinThread&) = delete;
  virtual ~CWinThread() = default;

  AFX_THREADPROC m_pfnThreadProc;
  LPVOID m_pThreadParams;
};

// Starts pfnThreadProc(pParam) on a new thread and returns its CWinThread,
// which the thread deletes when the procedure returns; NULL when no thread
// could be made. Priority, stack size and security attributes are taken as
// given; creation flags other than 0 are not supported and give NULL.
CWinThread* AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam, int nPriority = THREAD_PRIORITY_NORMAL,
                           UINT nStackSize = 0, DWORD dwCreateFlags = 0,
                           LPSECURITY_ATTRIBUTES lpSecurityAttrs = nullptr);
