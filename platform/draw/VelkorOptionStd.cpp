/*
 * Turns an environment code into a colour and dash setting, then hands that setting to a drawing,
 * with the caller's colour on top where one is given.
 */
#include "platform/draw/VelkorOptionStd.h"

CPlandorEnv CVelkorOptionStd::GetEnv(long nEnv) {
  CPlandorEnv env;
  // The code is kept as given, even one that falls to the default case.
  env.nCode = nEnv;
  switch (nEnv) {
    case VELKOR_ENV_AXIS_TEXT:
      env.nColor = PLANDOR_COLOR_BLUE;
      break;
    case VELKOR_ENV_AUXILIARY:
      env.nColor = PLANDOR_COLOR_GREEN;
      env.bDashed = true;
      break;
    default:
      env.nColor = PLANDOR_COLOR_FOREGROUND;
      break;
  }
  return env;
}

void CVelkorOptionStd::SetEnvType(CPlandor* pDrawing, long nEnv, long /*nOption*/, long nColor) {
  if (!pDrawing) return;
  CPlandorEnv env = GetEnv(nEnv);
  if (nColor != -1) env.nColor = nColor;
  pDrawing->SetEnvironment(env);
}
