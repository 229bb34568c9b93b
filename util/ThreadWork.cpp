#include "util/ThreadWork.h"

#include "platform/afx/Trace.h"

CThreadWork::CThreadWork()
    : m_pThread(nullptr), m_bAutoDelete(FALSE), m_hNotifyWnd(nullptr), m_nNotifyMsg(0), m_nResult(0), m_bAbort(FALSE) {}

// The test takes the lock even when no worker runs: a worker that has just
// cleared m_pThread may still be notifying under it.
CThreadWork::~CThreadWork() {
  std::unique_lock<std::mutex> lock(m_mtxRun);
  if (m_pThread.load() != nullptr) {
    TRACE("CThreadWork: *** Warning:deleteing active thread! ***\n");
    WaitEnded(lock);
  }
}

BOOL CThreadWork::Begin(CWnd* pNotifyWnd, UINT nNotifyMsg) {
  std::lock_guard<std::mutex> lock(m_mtxRun);
  if (m_pThread.load() != nullptr) return FALSE;
  m_hNotifyWnd = pNotifyWnd ? pNotifyWnd->GetSafeHwnd() : nullptr;
  m_nNotifyMsg = nNotifyMsg;
  m_bAbort = FALSE;
  m_nResult = 0;
  CWinThread* pThread = AfxBeginThread(ThreadProc, this, THREAD_PRIORITY_NORMAL, 0, 0, nullptr);
  m_pThread.store(pThread);
  // Releasing the lock is the last touch of the object: from then on the
  // worker may end and, with m_bAutoDelete, delete it.
  return pThread != nullptr;
}

void CThreadWork::Abort(BOOL bAbort) { m_bAbort.store(bAbort); }

BOOL CThreadWork::IsAbort() const { return m_bAbort.load(); }

void CThreadWork::Wait() {
  std::unique_lock<std::mutex> lock(m_mtxRun);
  WaitEnded(lock);
}

void CThreadWork::WaitEnded(std::unique_lock<std::mutex>& lock) {
  m_cvEnded.wait(lock, [this] { return m_pThread.load() == nullptr; });
}

UINT CThreadWork::ThreadProc(LPVOID pParam) {
  CThreadWork* pWork = static_cast<CThreadWork*>(pParam);
  pWork->m_nResult = pWork->DoWork();
  const UINT nResult = pWork->m_nResult;
  const BOOL bAutoDelete = pWork->m_bAutoDelete;
  {
    // Waits for Begin to have stored the thread. The notification goes out
    // under the lock: once it is released the owner may destroy the object.
    std::lock_guard<std::mutex> lock(pWork->m_mtxRun);
    pWork->m_pThread.store(nullptr);
    pWork->m_cvEnded.notify_all();
  }
  if (bAutoDelete) delete pWork;
  return nResult;
}

void CThreadWork::PostNotify(WPARAM wParam, LPARAM lParam) {
  if (m_hNotifyWnd && m_nNotifyMsg) ::PostMessage(m_hNotifyWnd, m_nNotifyMsg, wParam, lParam);
}

void CThreadWork::PostNotifyText(WPARAM wParam, LPCTSTR pszText) {
  m_strMessage = pszText;
  PostNotify(wParam, reinterpret_cast<LPARAM>(m_strMessage.GetString()));
}
