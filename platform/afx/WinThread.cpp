/*
 * Runs a caller's procedure on a detached thread and keeps one count of the threads still running,
 * so that a caller can wait until none is left. AfxBeginThread raises the count, the new thread
 * enters at RunThread and lowers it as its last step, and AfxWaitForAllThreads sleeps until the
 * count reads 0.
 */
#include "platform/afx/WinThread.h"

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/TestHooks.h"

namespace {

struct RunningThreads {
  std::mutex mutex;
  std::condition_variable ended;
  int nCount = 0;
};

// Never destroyed: a thread may end while the process exits.
RunningThreads& Running() {
  static RunningThreads* running = new RunningThreads;
  return *running;
}

void ThreadEnded() {
  RunningThreads& r = Running();
  std::lock_guard<std::mutex> lock(r.mutex);
  --r.nCount;
  r.ended.notify_all();
}

void RunThread(CWinThread* pThread) {
  pThread->m_pfnThreadProc(pThread->m_pThreadParams);
  delete pThread;
  // Last, so that a waiter that sees 0 finds the CWinThread already deleted.
  ThreadEnded();
}

}  // namespace

CWinThread::CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam)
    : m_pfnThreadProc(pfnThreadProc), m_pThreadParams(pParam) {}

CWinThread* AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam, int nPriority, UINT nStackSize,
                           DWORD dwCreateFlags, LPSECURITY_ATTRIBUTES lpSecurityAttrs) {
  (void)nPriority;
  (void)nStackSize;
  (void)lpSecurityAttrs;
  if (!pfnThreadProc || dwCreateFlags != 0) return nullptr;
  CWinThread* pThread = new CWinThread(pfnThreadProc, pParam);
  {
    // Counted before the start: a thread that ended at once would otherwise take the count to -1.
    std::lock_guard<std::mutex> lock(Running().mutex);
    ++Running().nCount;
  }
  try {
    std::thread(RunThread, pThread).detach();
  } catch (const std::system_error&) {
    delete pThread;
    // No thread runs that could give the count back, so it is done here.
    ThreadEnded();
    return nullptr;
  }
  return pThread;
}

void AfxWaitForAllThreads() {
  RunningThreads& r = Running();
  std::unique_lock<std::mutex> lock(r.mutex);
  r.ended.wait(lock, [&] { return r.nCount == 0; });
}
