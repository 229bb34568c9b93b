// Time of the beam sheets: the design sheet of a singly and of a doubly
// reinforced beam with its shear sections, the deep-beam and the crack
// sheet, each written into a file that keeps nothing, and the cell
// worksheet of the design sheet.
//   build/bench/bench_beam_sheet --benchmark_min_time=0.5
#include <benchmark/benchmark.h>

#include <string>

#include "beam/RectBeam.h"
#include "model/ConcBasic.h"
#include "platform/report/XLControl.h"
#include "samples/beams.h"

namespace {

// A text file that counts the bytes written and keeps none.
class CCountingFile : public CStdioFile {
 public:
  void WriteString(const char* psz) override { m_nBytes += std::char_traits<char>::length(psz); }
  size_t m_nBytes = 0;
};

enum Sheet { kDesign, kDeepBeam, kCrack };

template <void (*Make)(CConcBasic&), Sheet kSheet>
void TextSheet(benchmark::State& state) {
  CConcBasic r;
  Make(r);
  CRectBeam beam(&r, TRUE);
  CCountingFile file;
  for (auto _ : state) {
    if (kSheet == kDesign) beam.MakeOutputDesignTextFile(&file, TRUE);
    if (kSheet == kDeepBeam) beam.MakeOutputDeepBeamTextFile(&file);
    if (kSheet == kCrack) beam.MakeOutputCrackDesign(&file, TRUE, TRUE);
  }
  benchmark::DoNotOptimize(file.m_nBytes);
}

BENCHMARK_TEMPLATE(TextSheet, beam_sections::MakeSingly, kDesign)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(TextSheet, beam_sections::MakeDoubleYield, kDesign)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(TextSheet, beam_sections::MakeDeep, kDeepBeam)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(TextSheet, beam_sections::MakeSingly, kCrack)->Unit(benchmark::kMicrosecond);

void CellWorksheet(benchmark::State& state) {
  CConcBasic r;
  beam_sections::MakeSingly(r);
  CRectBeam beam(&r, TRUE);
  for (auto _ : state) {
    CXLControl xl;
    benchmark::DoNotOptimize(beam.MakeOutputDesignExcelFile(&xl, 0, 0, TRUE, TRUE));
  }
}

BENCHMARK(CellWorksheet)->Unit(benchmark::kMicrosecond);

}  // namespace
