/*
 * Tests CThreadWork, whose DoWork runs on a worker thread started by Begin and which reports to a
 * window through posted messages. Job wraps a lambda as the work, and Gate objects hold the test
 * and the worker at known points, so that the orders under test do not hang on timing. A typical
 * test calls Begin, waits for a gate that the worker opens, acts on the job, and calls Wait before
 * it reads results. Two further job classes cover deletion by the worker itself and deletion by an
 * owner while DoWork still runs.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/TestHooks.h"
#include "util/ThreadWork.h"

namespace {

// A one-way signal between the test and a worker.
class Gate {
 public:
  void Open() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bOpen = true;
    // Notifying under the lock keeps a waiter from leaving WaitOpen, and perhaps destroying the
    // Gate, before notify_all has returned.
    m_cv.notify_all();
  }
  void WaitOpen() {
    std::unique_lock<std::mutex> lock(m_mutex);
    // The predicate covers spurious wake-ups and a gate opened before the wait began, which
    // returns at once.
    m_cv.wait(lock, [this] { return m_bOpen; });
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_cv;
  bool m_bOpen = false;
};

// A job that runs the test's function.
class Job : public CThreadWork {
 public:
  explicit Job(std::function<UINT(Job&)> work) : m_work(std::move(work)) {}
  // Handing over the job itself lets a lambda call PostNotify and PostNotifyText, made public
  // below for that purpose.
  UINT DoWork() override { return m_work(*this); }
  using CThreadWork::PostNotify;
  using CThreadWork::PostNotifyText;

 private:
  std::function<UINT(Job&)> m_work;
};

const UINT kNotifyMsg = WM_USER + 1;

// Drains the queue without blocking, so call it only after Wait; messages posted later would be
// missed.
std::vector<MSG> TakeAll(HWND hWnd) {
  std::vector<MSG> msgs;
  MSG msg;
  while (PeekMessage(&msg, hWnd, 0, 0, PM_REMOVE)) msgs.push_back(msg);
  return msgs;
}

// No worker may outlive its test.
class ThreadWork : public ::testing::Test {
 protected:
  // This runs after the locals of the test body are gone, so a job that captures them by reference
  // must be waited for inside the body as well.
  void TearDown() override { AfxWaitForAllThreads(); }
};

TEST_F(ThreadWork, ResultAndIdleAfterEachRun) {
  UINT nNext = 0;
  Job job([&](Job&) { return nNext; });
  EXPECT_EQ(job.m_pThread.load(), nullptr);
  EXPECT_EQ(job.m_nResult, 0u);
  // Most of these jobs end before Begin has returned.
  for (UINT i = 1; i <= 100; ++i) {
    // The previous worker has ended by now, so this plain write cannot race with the read in the
    // lambda.
    nNext = i;
    ASSERT_TRUE(job.Begin(nullptr, 0));
    AfxWaitForAllThreads();
    EXPECT_EQ(job.m_pThread.load(), nullptr);
    EXPECT_EQ(job.m_nResult, i);
  }
}

TEST_F(ThreadWork, NotifiesOnlyAWindowWithAMessage) {
  // A post needs both a window and a nonzero message; the job must still run and return 7 without
  // them.
  const struct {
    bool bWindow;
    UINT nMsg;
    bool bPosts;
  } cases[] = {{true, kNotifyMsg, true}, {true, 0, false}, {false, kNotifyMsg, false}};
  for (const auto& c : cases) {
    CWnd wnd;
    wnd.m_hWnd = StubCreateWindow(0, 0, 100, 100, nullptr);
    Job job([](Job& j) {
      j.PostNotify(1, 2);
      j.PostNotifyText(3, "진행 50%");
      return 7u;
    });
    ASSERT_TRUE(job.Begin(c.bWindow ? &wnd : nullptr, c.nMsg));
    job.Wait();
    EXPECT_EQ(job.m_nResult, 7u);
    const std::vector<MSG> msgs = TakeAll(wnd.m_hWnd);
    if (!c.bPosts) {
      EXPECT_TRUE(msgs.empty()) << c.bWindow << " " << c.nMsg;
      continue;
    }
    ASSERT_EQ(msgs.size(), 2u);
    EXPECT_EQ(msgs[0].message, kNotifyMsg);
    EXPECT_EQ(msgs[0].wParam, 1u);
    EXPECT_EQ(msgs[0].lParam, 2);
    EXPECT_EQ(msgs[1].message, kNotifyMsg);
    EXPECT_EQ(msgs[1].wParam, 3u);
    // The message carries a pointer into the job's own m_strMessage, so the text can be read only
    // while the job lives and has not stored another one.
    EXPECT_EQ(msgs[1].lParam, reinterpret_cast<LPARAM>(job.m_strMessage.GetString()));
    EXPECT_STREQ(reinterpret_cast<LPCTSTR>(msgs[1].lParam), "\xC1\xF8\xC7\xE0 50%");
  }
}

// The window reads each text before the worker posts the next.
TEST_F(ThreadWork, ProgressTextsReachTheWindowInOrder) {
  CWnd wnd;
  wnd.m_hWnd = StubCreateWindow(0, 0, 100, 100, nullptr);
  Gate read;
  Job job([&](Job& j) {
    j.PostNotifyText(1, "단면 계산");
    read.WaitOpen();
    j.PostNotifyText(2, "작도");
    return 0u;
  });
  ASSERT_TRUE(job.Begin(&wnd, kNotifyMsg));
  std::vector<std::string> texts;
  MSG msg;
  // GetMessage blocks until the first text arrives, so no second gate is needed. Comparing with
  // TRUE also rejects the -1 of an error.
  ASSERT_EQ(GetMessage(&msg, wnd.m_hWnd, 0, 0), TRUE);
  texts.push_back(reinterpret_cast<LPCTSTR>(msg.lParam));
  // The text must be copied into texts before this, because the worker is then free to post the
  // second one.
  read.Open();
  ASSERT_EQ(GetMessage(&msg, wnd.m_hWnd, 0, 0), TRUE);
  texts.push_back(reinterpret_cast<LPCTSTR>(msg.lParam));
  job.Wait();
  EXPECT_EQ(texts, (std::vector<std::string>{"단면 계산", "작도"}));
}

// The owner's way to end a running job: Abort, Wait, then delete.
TEST_F(ThreadWork, AbortStopsAPollingJob) {
  Gate started;
  int nRun = 0;
  // Neither TRUE nor FALSE, so the final check fails if the second run never stored its reading.
  BOOL bAbortAtStart = -1;
  auto job = std::make_unique<Job>([&](Job& j) -> UINT {
    if (++nRun == 2) {
      bAbortAtStart = j.IsAbort();
      return 0;
    }
    started.Open();
    while (!j.IsAbort()) std::this_thread::yield();
    return 3;
  });
  ASSERT_TRUE(job->Begin(nullptr, 0));
  // The abort has to reach a job that is already running, since Begin clears an earlier request.
  started.WaitOpen();
  EXPECT_FALSE(job->IsAbort());
  job->Abort(TRUE);
  job->Wait();
  EXPECT_EQ(job->m_pThread.load(), nullptr);
  EXPECT_EQ(job->m_nResult, 3u);
  EXPECT_TRUE(job->IsAbort());

  // The request stays until withdrawn or until the next Begin.
  job->Abort(FALSE);
  EXPECT_FALSE(job->IsAbort());
  // Set on purpose before Begin: the second run records FALSE only if Begin withdrew the request.
  job->Abort(TRUE);
  ASSERT_TRUE(job->Begin(nullptr, 0));
  job->Wait();
  EXPECT_EQ(bAbortAtStart, FALSE);
  job.reset();
}

TEST_F(ThreadWork, BeginWhileRunningStartsNothing) {
  Gate started, release;
  std::atomic<int> nRuns{0};
  CWnd wnd;
  wnd.m_hWnd = StubCreateWindow(0, 0, 100, 100, nullptr);
  Job job([&](Job& j) {
    ++nRuns;
    started.Open();
    release.WaitOpen();
    j.PostNotify(0, 0);
    return 4u;
  });
  ASSERT_TRUE(job.Begin(&wnd, kNotifyMsg));
  started.WaitOpen();
  job.Abort(TRUE);
  // The null window differs from the running job's, so a Begin that stored its arguments before
  // refusing would show in m_hNotifyWnd and lose the message counted below.
  EXPECT_FALSE(job.Begin(nullptr, 0));
  // The failed Begin left the running job as it was.
  EXPECT_TRUE(job.IsAbort());
  EXPECT_EQ(job.m_hNotifyWnd, wnd.m_hWnd);
  release.Open();
  job.Wait();
  EXPECT_EQ(nRuns.load(), 1);
  EXPECT_EQ(job.m_nResult, 4u);
  EXPECT_EQ(TakeAll(wnd.m_hWnd).size(), 1u);

  // Both gates stay open after the first run, so this one passes straight through them.
  ASSERT_TRUE(job.Begin(nullptr, 0));
  job.Wait();
  EXPECT_EQ(nRuns.load(), 2);
}

// Lives outside the job so that the thread ids can still be read once the job has deleted itself.
struct AutoDeleteLog {
  Gate deleted;
  std::thread::id workThread;
  std::thread::id deleteThread;
};

class AutoDeleteJob : public CThreadWork {
 public:
  explicit AutoDeleteJob(AutoDeleteLog* pLog) : m_pLog(pLog) { m_bAutoDelete = TRUE; }
  ~AutoDeleteJob() override {
    m_pLog->deleteThread = std::this_thread::get_id();
    // Opened after the id is stored; the gate's mutex makes that write visible to the waiting
    // test.
    m_pLog->deleted.Open();
  }
  UINT DoWork() override {
    m_pLog->workThread = std::this_thread::get_id();
    return 0;
  }

 private:
  AutoDeleteLog* m_pLog;
};

// A leak or a second deletion shows under the sanitizers; a destructor that
// waited for its own worker would never return.
TEST_F(ThreadWork, AutoDeleteJobDeletesItselfOnTheWorker) {
  for (int i = 0; i < 20; ++i) {
    AutoDeleteLog log;
    // The pointer is not kept, because the object may already be gone when Begin returns.
    ASSERT_TRUE((new AutoDeleteJob(&log))->Begin(nullptr, 0));
    log.deleted.WaitOpen();
    // The gate opens inside the destructor, with the worker still finishing the deletion, so log
    // has to stay until that thread ends.
    AfxWaitForAllThreads();
    EXPECT_EQ(log.deleteThread, log.workThread);
    EXPECT_NE(log.deleteThread, std::this_thread::get_id());
  }
}

struct Rendezvous {
  Gate entered, destroying, release;
  std::mutex mutex;
  std::vector<std::string> events;
  void Record(const char* psz) {
    std::lock_guard<std::mutex> lock(mutex);
    events.push_back(psz);
  }
};

// DoWork uses nothing of the derived object once it has signalled, so the
// owner may destroy the object while it runs.
class BlockingJob : public CThreadWork {
 public:
  explicit BlockingJob(Rendezvous* p) : m_p(p) {}
  ~BlockingJob() override { m_p->destroying.Open(); }
  UINT DoWork() override {
    // Copied first, because the member may no longer exist once entered is open.
    Rendezvous* p = m_p;
    p->entered.Open();
    p->release.WaitOpen();
    p->Record("work ended");
    return 5;
  }

 private:
  Rendezvous* m_p;
};

TEST_F(ThreadWork, DestructorWaitsForTheWorker) {
  Rendezvous r;
  BlockingJob* pJob = new BlockingJob(&r);
  ASSERT_TRUE(pJob->Begin(nullptr, 0));
  r.entered.WaitOpen();
  // The delete blocks until DoWork returns, so it needs its own thread while the test opens
  // release.
  std::thread owner([&] {
    delete pJob;
    r.Record("deleted");
  });
  r.destroying.WaitOpen();
  r.release.Open();
  owner.join();
  EXPECT_EQ(r.events, (std::vector<std::string>{"work ended", "deleted"}));
}

}  // namespace
