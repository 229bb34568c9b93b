// CVelkorOptionStd: the host's drawing options of the configuration
// library. SetEnvType gives a drawing the layer colour, line type and text
// style of an environment code:
//   40  curves, frames and tables: continuous, foreground colour
//   41  axis values and titles: continuous, blue
//    5  balanced, tension, eccentricity and limit lines: dashed, green
// Any other code draws continuous in the foreground colour. The text style
// of every code: angle 0, left alignment, the code's colour.
#pragma once

#include "platform/draw/Plandor.h"

enum VelkorEnvCode {
  VELKOR_ENV_AUXILIARY = 5,
  VELKOR_ENV_MAIN = 40,
  VELKOR_ENV_AXIS_TEXT = 41,
};

class CVelkorOptionStd {
 public:
  CVelkorOptionStd() = default;
  virtual ~CVelkorOptionStd() = default;

  // The environment nEnv on the drawing; nColor other than -1 replaces its
  // colour index. nOption is not used. A null drawing is left alone.
  void SetEnvType(CPlandor* pDrawing, long nEnv, long nOption, long nColor);
  static CPlandorEnv GetEnv(long nEnv);
};
