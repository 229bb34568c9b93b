// The drawing part of the demo host: how a host draws the interaction
// diagram and the section sketches into its own drawings.
#include "demo_drawings.h"

#include <cstdio>

#include <rcdesign.h>

#include "examples/demo_print.h"
#include "samples/beams.h"
#include "samples/columns.h"


namespace {

bool Save(const CPlandor& drawing, const std::string& folder, const char* pszName) {
  const std::string path = folder + "/" + pszName + ".svg";
  if (!drawing.SaveSvg(path.c_str())) {
    demo_print::CannotWrite(path);
    return false;
  }
  std::printf("   drawing %s\n", path.c_str());
  return true;
}

// The interaction diagram with its moment limit and the host's table rows,
// and the section with its axes, bars and check text to the right of it.
bool DrawColumn(const std::string& folder, void (*make)(CConcBasic&), const char* pszName, double dScale) {
  CConcBasic record;
  make(record);
  CColumn column(&record, TRUE, 0, 0);
  column.CalculateAll(TRUE);
  column.m_arrPMTableText.Add(record.m_strTitle);

  CVelkorOptionStd options;  // the host's drawing options
  CDrawPM pm(&options, 0);
  CPlandor diagram;
  pm.DrawPM(&diagram, &column, TRUE, TRUE);

  // Section coordinates in mm; texts 2.0 high at the host's scale.
  CPlandor section;
  section.SetScaleDim(dScale);
  CDrawSection ds;
  ds.DrawColumnSection(&section, &column);
  ds.DrawColumnAxis(&section, &column);
  ds.DrawColumnRebar(&section, &column);
  const double right = record.m_dB / 2 + record.m_dR + record.m_dChamferB;
  ds.TextInfoDesignCheck(&section, &column, CDPoint(right + 0.6 * (record.m_dB + 2 * record.m_dR), record.m_dH / 2));

  const std::string name(pszName);
  return Save(diagram, folder, (name + "-pm").c_str()) && Save(section, folder, (name + "-section").c_str());
}

// A beam section with its bars, dimensions and bar texts (centred over the
// bars), and the beam's check text beside it.
bool DrawBeam(const std::string& folder) {
  CConcBasic record;
  beam_sections::MakeDoubleYield(record);
  CPlandor drawing;
  drawing.SetScaleDim(10.0);
  drawing.SetTextAlignHorz(PLANDOR_ALIGN_CENTER);
  CDrawSection ds;
  ds.DrawRectBeamSection(&drawing, &record);
  ds.DrawRectBeamRebar(&drawing, &record);
  ds.DimRectBeam(&drawing, &record);
  ds.TextInfoRectBeam(&drawing, &record);
  ds.TextInfoRebarDistRectBeam(&drawing, &record);
  ds.TextInfoDesignCheck(&drawing, &record, CDPoint(record.m_dB + 200, record.m_dH));
  return Save(drawing, folder, "G2-doubly-section");
}

}  // namespace

bool DemoDrawings(const std::string& folder) {
  std::printf("Drawings (SVG):\n");
  return DrawColumn(folder, column_sections::MakeBiaxialRectangle, "C1-biaxial", 10.0) &&
         DrawColumn(folder, column_sections::MakeWall400, "W1-wall", 10.0) && DrawBeam(folder);
}
