// A seeded mutation loop over the archive forms of the records: random and
// mutated byte streams (truncations, flipped bytes, huge and negative counts
// and lengths, spliced valid streams) are loaded into a fresh record and into
// a filled one. A load either succeeds or throws CArchiveException and then
// leaves the record exactly as it was; a record that loaded stores a stream
// that loads back to the same bytes. The sanitizers catch what the loop
// cannot see: reads out of bounds, leaks, allocations from unchecked counts.
//
// RCDESIGN_FUZZ_ITERATIONS sets the number of streams per record (default
// 2000), RCDESIGN_FUZZ_SEED the seed (default 1); a failure names the seed
// and the iteration, and the same pair reproduces it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/afx/Archive.h"
#include "platform/afx/File.h"

namespace fuzz {

typedef std::vector<BYTE> Stream;

inline long EnvNumber(const char* name, long fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

template <class Record>
Stream Store(Record& r) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  r.Serialize(ar);
  return file.GetBytes();
}

template <class Record>
void Load(Record& r, const Stream& s) {
  CMemFile file(s.data(), static_cast<UINT>(s.size()));
  CArchive ar(&file, CArchive::load);
  r.Serialize(ar);
}

// The random draws of a seeded loop: one seed, one sequence.
class CDraws {
 public:
  explicit CDraws(std::uint64_t seed) : m_rng(seed) {}

  // A number from 0 to n - 1 (0 for n = 0).
  size_t Below(size_t n) { return n == 0 ? 0 : static_cast<size_t>(m_rng() % n); }
  double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(m_rng); }

 protected:
  std::mt19937_64 m_rng;
};

class Mutator : CDraws {
 public:
  explicit Mutator(std::uint64_t seed) : CDraws(seed) {}

  Stream Next(const std::vector<Stream>& corpus) {
    if (Chance(20)) return RandomBytes(Below(1500));
    Stream s = corpus[Below(corpus.size())];
    const size_t n = 1 + Below(4);
    for (size_t k = 0; k < n; ++k) Mutate(s, corpus);
    return s;
  }

 private:
  bool Chance(int oneIn) { return Below(static_cast<size_t>(oneIn)) == 0; }

  Stream RandomBytes(size_t n) {
    Stream s(n);
    for (BYTE& b : s) b = static_cast<BYTE>(m_rng());
    return s;
  }

  // Values that make counts, lengths and version words interesting.
  std::uint32_t Interesting() {
    static const std::uint32_t kValues[] = {0,          1,          2,          3,      4,       5,          6,
                                            7,          0xFF,       0xFFFE,     0xFFFF, 0x10000, 0x7FFFFFFF, 0x80000000,
                                            0xFFFFFFFF, 0xFFFFFFFE, 0x40000000, 1000,   100000};
    return kValues[Below(sizeof kValues / sizeof kValues[0])];
  }

  void Mutate(Stream& s, const std::vector<Stream>& corpus) {
    switch (Below(9)) {
      case 0:  // truncate
        s.resize(Below(s.size() + 1));
        break;
      case 1:  // flip a bit
        if (!s.empty()) s[Below(s.size())] ^= static_cast<BYTE>(1u << Below(8));
        break;
      case 2:  // set a byte
        if (!s.empty()) s[Below(s.size())] = static_cast<BYTE>(m_rng());
        break;
      case 3: {  // a 32-bit count, length or version word
        if (s.size() < 4) break;
        const size_t at = Chance(3) ? 0 : Below(s.size() - 3);
        const std::uint32_t v = Interesting();
        for (int i = 0; i < 4; ++i) s[at + static_cast<size_t>(i)] = static_cast<BYTE>(v >> (8 * i));
        break;
      }
      case 4: {  // a 16-bit count or string length prefix
        if (s.size() < 2) break;
        const size_t at = Below(s.size() - 1);
        s[at] = 0xFF;
        s[at + 1] = Chance(2) ? 0xFF : static_cast<BYTE>(m_rng());
        break;
      }
      case 5: {  // splice two streams
        const Stream& other = corpus[Below(corpus.size())];
        s.resize(Below(s.size() + 1));
        const size_t from = Below(other.size() + 1);
        s.insert(s.end(), other.begin() + static_cast<long>(from), other.end());
        break;
      }
      case 6: {  // insert random bytes
        const Stream extra = RandomBytes(1 + Below(16));
        s.insert(s.begin() + static_cast<long>(Below(s.size() + 1)), extra.begin(), extra.end());
        break;
      }
      case 7: {  // delete a range
        if (s.empty()) break;
        const size_t at = Below(s.size());
        s.erase(s.begin() + static_cast<long>(at), s.begin() + static_cast<long>(at + Below(s.size() - at) + 1));
        break;
      }
      default: {  // repeat a range
        if (s.empty()) break;
        const size_t at = Below(s.size());
        const size_t len = 1 + Below(std::min<size_t>(64, s.size() - at));
        const Stream piece(s.begin() + static_cast<long>(at), s.begin() + static_cast<long>(at + len));
        s.insert(s.begin() + static_cast<long>(at), piece.begin(), piece.end());
        break;
      }
    }
  }
};

// One load into r: either it succeeds, and the stored form round-trips, or
// it throws CArchiveException and r stores exactly as before.
template <class Record>
void CheckOneLoad(Record& r, const Stream& input, const std::string& where) {
  const Stream before = Store(r);
  try {
    Load(r, input);
  } catch (CArchiveException&) {
    ASSERT_EQ(Store(r), before) << where << ": a failed load changed the record";
    return;
  } catch (...) {
    FAIL() << where << ": a load threw something other than CArchiveException";
  }
  const Stream stored = Store(r);
  Record again;
  Load(again, stored);
  ASSERT_EQ(Store(again), stored) << where << ": the stored form of a loaded record does not load back";
}

// Runs the loop for one record type. populate fills a record with lists and
// values, so that a failed load has something to lose.
template <class Record>
void FuzzLoads(const std::vector<Stream>& corpus, const std::function<void(Record&)>& populate) {
  const long seed = EnvNumber("RCDESIGN_FUZZ_SEED", 1);
  const long iterations = EnvNumber("RCDESIGN_FUZZ_ITERATIONS", 2000);
  Mutator mutator(static_cast<std::uint64_t>(seed));
  for (long i = 0; i < iterations; ++i) {
    const Stream input = mutator.Next(corpus);
    const std::string where = "seed " + std::to_string(seed) + ", iteration " + std::to_string(i);
    Record fresh;
    CheckOneLoad(fresh, input, where + " (fresh record)");
    Record filled;
    populate(filled);
    CheckOneLoad(filled, input, where + " (filled record)");
    if (::testing::Test::HasFatalFailure()) return;
  }
}

}  // namespace fuzz
