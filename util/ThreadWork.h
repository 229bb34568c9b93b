// CThreadWork: the base class of a job that runs on a worker thread of its
// own and reports progress as messages posted to a window.
//
// The owner's thread calls Begin, Abort, Wait and the destructor; the worker
// runs DoWork and the notifications. The drawing library derives its worker
// classes from this one, so the virtual operations keep their order.
//
// Ending a job: an owner calls Abort(TRUE) and then Wait() before it deletes
// a running job, because a derived class is destroyed before this base waits
// for the worker. A job with m_bAutoDelete deletes itself on the worker
// thread after DoWork returns; its owner touches it no more after Begin.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "platform/afx/AfxString.h"
#include "platform/afx/WinThread.h"
#include "platform/afx/Wnd.h"

class CThreadWork {
 public:
  CThreadWork();
  CThreadWork(const CThreadWork&) = delete;
  CThreadWork& operator=(const CThreadWork&) = delete;
  // Waits for a worker that still runs.
  virtual ~CThreadWork();

  // The job, on the worker thread; a long job reads IsAbort now and then and
  // returns early when it is TRUE. Its result goes to m_nResult.
  virtual UINT DoWork() = 0;
  // Starts DoWork on a new thread; notifications go to pNotifyWnd as message
  // nNotifyMsg (none when either is 0). Clears the abort request and the
  // result first. FALSE, starting nothing, while a worker still runs or when
  // no thread can be made.
  virtual BOOL Begin(CWnd* pNotifyWnd, UINT nNotifyMsg);
  // TRUE asks the worker to stop, FALSE withdraws the request.
  virtual void Abort(BOOL bAbort);
  virtual BOOL IsAbort() const;

  // Blocks until no worker runs. Never call it from DoWork.
  void Wait();

 protected:
  static UINT ThreadProc(LPVOID pParam);

  // Posts m_nNotifyMsg to m_hNotifyWnd when both are set.
  void PostNotify(WPARAM wParam, LPARAM lParam);
  // Posts the address of m_strMessage, now pszText; the window reads it
  // before the worker posts the next text.
  void PostNotifyText(WPARAM wParam, LPCTSTR pszText);

 public:
  // The running worker's thread; null while none runs. The worker clears it
  // as its last act on the object; Wait and the destructor synchronise with
  // that act, a plain read of the pointer does not.
  std::atomic<CWinThread*> m_pThread;
  // Set before Begin: the worker deletes the object after DoWork returns.
  BOOL m_bAutoDelete;
  HWND m_hNotifyWnd;
  UINT m_nNotifyMsg;
  // What DoWork returned; 0 until it returns. Read it once Wait has returned.
  UINT m_nResult;
  CString m_strMessage;
  std::atomic<BOOL> m_bAbort;

 private:
  void WaitEnded(std::unique_lock<std::mutex>& lock);

  // Guard the end of a run: Begin stores m_pThread under the lock, so the
  // worker's clear of it under the same lock always comes after the store.
  std::mutex m_mtxRun;
  std::condition_variable m_cvEnded;
};
